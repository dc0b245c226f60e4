// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own materials in the window: read from their file at the first use of the
// material box, never while the window starts; shown in the box between the twenty built-in
// materials and "Other"; edited in their dialog.
#pragma once

#include "core/material_catalogue.h"

#include <QObject>
#include <QString>

class QComboBox;
class QWidget;

namespace pondrix {

class Session;
class TMaterialsDialog;

class TOwnMaterials : public QObject {
    Q_OBJECT
public:
    // The file is the user's own materials file (UserMaterialsFile).
    TOwnMaterials(QComboBox& box, Session& session, QWidget& window);

    // The box's materials, read first if they have not been yet; a file with faults then
    // gives one box naming the file, the rows and the reasons.
    const MaterialCatalogue& Catalogue();

    // Opens the dialog on the materials; OK writes the file and shows the materials in the
    // box, which keeps its text. Returns at once; the dialog is modal to the window.
    void Edit();
    // The open dialog, if any.
    TMaterialsDialog* Dialog() const { return dialog_; }
    // Closes the open dialog, if any, as Cancel does.
    void CloseDialog();

protected:
    // The first focus, click or wheel turn on the box reads the file.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Read();
    void Show(OwnMaterials materials);

    QComboBox& box_;
    Session& session_;
    QWidget& window_;
    QString file_;
    bool read_ = false;
    TMaterialsDialog* dialog_ = nullptr;
};

}  // namespace pondrix
