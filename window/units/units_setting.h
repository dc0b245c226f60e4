// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The units the window starts in, kept between runs in $XDG_CONFIG_HOME/pondrix/pondrix.conf
// (~/.config/pondrix/pondrix.conf where XDG_CONFIG_HOME is not set), an INI file that holds
// "units=mm" or "units=in".
#pragma once

#include "core/units.h"

#include <QString>

namespace pondrix {

// Empty where neither XDG_CONFIG_HOME nor HOME says where it is.
QString UnitsSettingPath();

// Millimetres where the file, or its units key, is missing or names no units.
Units ReadUnitsSetting();

// Keeps the choice for the next start; empty, or why it could not be kept.
QString KeepUnitsSetting(Units units);

}  // namespace pondrix
