// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own materials file as the window reads and writes it, and an edit of the
// materials applied to the file as it is when OK is pressed.
#pragma once

#include "core/own_materials.h"
#include "format/materials_file.h"

#include <QString>

#include <memory>
#include <string>

namespace pondrix {

// Where the file lives by the environment (format::UserMaterialsPath); empty where no folder
// is known.
QString UserMaterialsFile();

// Reads the file without ever waiting on it: a regular file within the size limit. No file
// at the path means no materials and no fault; one that cannot be read is a fault of the
// file as a whole.
format::TMaterialsFile ReadOwnMaterialsFile(const QString& path);

// Writes the materials whole (WriteWholeFile), over the form of the file as it was read, making
// the folder first where it is missing. Returns why not, empty once written.
QString WriteOwnMaterialsFile(const QString& path, const OwnMaterials& materials, const std::string& decimalSeparator,
                              const format::TMaterialsForm& over = {});

// What came of OK.
struct TMaterialsSaved {
    QString failure;        // why nothing could be written, with the system's reason
    std::string conflicts;  // the box's text when both this edit and the file changed a name
    OwnMaterials table;     // then: what the table shows, both versions beside each other
    OwnMaterials saved;     // once written: the materials the file holds
};

// An edit of the materials in the file: what the edit began with, and OK, which applies the
// edit to the file as it is then.
class TMaterialsEdit {
public:
    // Reads the file as the edit begins. A file that was not read at all is replaced whole by
    // the first OK, which the box (ReplaceText) says.
    TMaterialsEdit(QString path, std::string decimalSeparator);

    // The materials the table begins with.
    const OwnMaterials& Begun() const { return base_; }
    // The box that says what OK will do to a file that was not read; empty for a file that was.
    const std::string& ReplaceText() const { return replace_; }

    // Applies the edit to the file as it is now: the materials added, removed, changed and
    // moved since the edit began, by name, so that what another window changed meanwhile stays,
    // and so do the rows the reading skipped. Where both changed a name, nothing is written:
    // the table shows both versions, and the edit goes on from the file as it is now. A file
    // that cannot be read now is not replaced until a box has said so, and a second OK asks
    // it.
    TMaterialsSaved Save(const OwnMaterials& edited);

private:
    QString path_;
    std::string decimalSeparator_;
    OwnMaterials base_;
    std::string replace_;
    bool replaceTold_ = false;
};

}  // namespace pondrix
