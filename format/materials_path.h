// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the user's own materials file lives, for the window and pondrix-batch alike, and the
// window's settings beside it.
#pragma once

#include <string>
#include <string_view>

namespace pondrix::format {

// $XDG_CONFIG_HOME/pondrix/NAME where that variable holds an absolute path, else
// $HOME/.config/pondrix/NAME; empty where neither is known. The arguments are the two
// variables' values, null where unset.
std::string UserConfigPath(std::string_view fileName, const char* configHome, const char* home);

// UserConfigPath of materials.csv.
std::string UserMaterialsPath(const char* configHome, const char* home);

}  // namespace pondrix::format
