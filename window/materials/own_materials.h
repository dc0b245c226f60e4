// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own materials in the window: read from their file the first time they are asked
// for, never while the window starts; put among the session's materials; edited in their
// dialog.
#pragma once

#include "core/material_catalogue.h"

#include <QObject>
#include <QString>

class QWidget;

namespace pondrix {

class Session;
class TMaterialsDialog;

class TOwnMaterials : public QObject {
    Q_OBJECT
public:
    // The file is the user's own materials file (UserMaterialsFile); the dialog and the box
    // of faults show over the window.
    TOwnMaterials(Session& session, QWidget& window);

    // The session's materials, the own ones read first if they have not been yet; a file with
    // faults then gives one box naming the file, the rows and the reasons.
    const MaterialCatalogue& Catalogue();

    // Opens the dialog on the materials; OK writes the file and takes the materials.
    // Returns at once; the dialog is modal to the window.
    void Edit();
    // The open dialog, if any.
    TMaterialsDialog* Dialog() const { return dialog_; }
    // Closes the open dialog, if any, as Cancel does.
    void CloseDialog();

signals:
    // The session has new own materials, read from the file or kept by the dialog.
    void Changed(const MaterialCatalogue& materials);

private:
    void ReadFile();
    void Take(OwnMaterials materials);

    Session& session_;
    QWidget& window_;
    QString file_;
    bool read_ = false;
    TMaterialsDialog* dialog_ = nullptr;
};

}  // namespace pondrix
