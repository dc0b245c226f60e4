// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The material box with the user's own materials: its first focus, click or wheel turn asks
// for them, so that their file is read then and never while the window starts, and they are
// shown between the twenty built-in materials and "Other".
#pragma once

#include <QObject>

class QComboBox;

namespace pondrix {

class MaterialCatalogue;
class TOwnMaterials;

class TMaterialBox : public QObject {
public:
    TMaterialBox(QComboBox& box, TOwnMaterials& materials);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(const MaterialCatalogue& materials);

    QComboBox& box_;
    TOwnMaterials& materials_;
};

}  // namespace pondrix
