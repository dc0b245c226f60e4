// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/materials_path.h"

#include <string_view>

namespace pondrix::format {

namespace {

constexpr std::string_view FOLDER_IN_CONFIG = "/pondrix/";

}  // namespace

// A relative XDG_CONFIG_HOME is invalid and ignored, as the base directory rules say.
std::string UserConfigPath(std::string_view fileName, const char* configHome, const char* home)
{
    const std::string inConfig = std::string(FOLDER_IN_CONFIG) + std::string(fileName);
    if (configHome && configHome[0] == '/') return std::string(configHome) + inConfig;
    if (home && home[0] == '/') return std::string(home) + "/.config" + inConfig;
    return {};
}

std::string UserMaterialsPath(const char* configHome, const char* home)
{
    return UserConfigPath("materials.csv", configHome, home);
}

}  // namespace pondrix::format
