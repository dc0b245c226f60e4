// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its own files, and where it first suggests the user keep theirs.
#pragma once

#include <QString>

namespace pondrix {

// The program's state folder: $XDG_STATE_HOME/pondrix, or ~/.local/state/pondrix when
// XDG_STATE_HOME is unset or not an absolute path. Only named here; nothing is made.
QString StateFolder();

// Makes a folder and every missing folder above it, each readable by its owner alone (as the
// state folder must be). Empty when the folder is there, else the system's reason.
QString MakePrivateFolder(const QString& folder);

// The folder the first Save suggests: the documents folder when it exists, the home folder
// otherwise.
QString FirstSaveFolder();

}  // namespace pondrix
