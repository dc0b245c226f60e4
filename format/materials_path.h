// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the user's own materials file lives, for the window and pondrix-batch alike.
#pragma once

#include <string>

namespace pondrix::format {

// $XDG_CONFIG_HOME/pondrix/materials.csv where that variable holds an absolute path, else
// $HOME/.config/pondrix/materials.csv; empty where neither is known. The arguments are the
// two variables' values, null where unset.
std::string UserMaterialsPath(const char* configHome, const char* home);

}  // namespace pondrix::format
