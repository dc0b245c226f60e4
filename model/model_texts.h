// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts a measured model is shown with, in the window's dialog and on the printed report.
#pragma once

#include "core/units.h"

#include <array>
#include <string>
#include <string_view>

namespace pondrix::model {

// The stock the model fits in, its bounding box's sides (in mm) along x, y and z as a pocket
// calculator shows them: "fits in 150 × 150 × 20 mm", or in inches "fits in 3.937007874 ×
// 1.968503937 × 0.7874015748 in".
std::string FitsInText(const std::array<double, 3>& size, std::string_view decimalSeparator = ".",
                       Units units = Units::Millimetres);

// A volume in mm³ as cubic inches: "1 000 in³".
std::string CubicInchesText(double cubicMillimetres, std::string_view decimalSeparator = ".");

// What the printed report says of a model step's volume.
inline constexpr std::string_view MEASURED_FROM_THE_FILE = "volume measured from the file";

}  // namespace pondrix::model
