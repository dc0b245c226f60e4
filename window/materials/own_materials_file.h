// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own materials file as the window reads and writes it.
#pragma once

#include "core/own_materials.h"
#include "format/materials_file.h"

#include <QString>

#include <string>

namespace pondrix {

// Where the file lives by the environment (format::UserMaterialsPath); empty where no folder
// is known.
QString UserMaterialsFile();

// Reads the file without ever waiting on it: a regular file within the size limit. No file
// at the path means no materials and no fault; one that cannot be read is a fault of the
// file as a whole.
format::TMaterialsFile ReadOwnMaterialsFile(const QString& path);

// Writes the materials whole (WriteWholeFile), making the folder first where it is missing.
// Returns why not, empty once written.
QString WriteOwnMaterialsFile(const QString& path, const OwnMaterials& materials, const std::string& decimalSeparator);

}  // namespace pondrix
