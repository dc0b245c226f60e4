// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The "Units" submenu: "Millimetres and kilograms" and "Inches and pounds", the window's
// units checked each time it opens.
#pragma once

#include "core/units.h"

#include <functional>

class QMenu;

namespace pondrix {

// Adds the submenu to the menu; shown tells the units to check, and choosing the other item
// calls choose with its units.
QMenu* AddUnitsMenu(QMenu& menu, std::function<Units()> shown, std::function<void(Units units)> choose);

}  // namespace pondrix
