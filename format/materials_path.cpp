// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/materials_path.h"

#include <string_view>

namespace pondrix::format {

namespace {

constexpr std::string_view FILE_IN_CONFIG = "/pondrix/materials.csv";

}  // namespace

// A relative XDG_CONFIG_HOME is invalid and ignored, as the base directory rules say.
std::string UserMaterialsPath(const char* configHome, const char* home)
{
    if (configHome && configHome[0] == '/') return std::string(configHome) + std::string(FILE_IN_CONFIG);
    if (home && home[0] == '/') return std::string(home) + "/.config" + std::string(FILE_IN_CONFIG);
    return {};
}

}  // namespace pondrix::format
