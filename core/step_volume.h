// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What an add step put into the net volume, written out so that a reader can check it with a
// pocket calculator.
#pragma once

#include "core/parts_list.h"

#include <optional>
#include <string>
#include <string_view>

namespace pondrix {

struct StepVolume {
    // The volume rule with the numbers put in, its result, and the step's share of the net
    // volume: "V = 0.7853975 × 10² × 20 mm³ = 1 570.795 mm³; × 1 = -0.0000015708 m³".
    std::string formula;
    // That share alone, in cubic metres, cut-out solids below zero: "-0.0000015708".
    std::string share;
    // The share in cubic millimetres to five significant digits, as it is read out:
    // "-1 570.8", "-18 473".
    std::string shareCubicMillimetres;
    bool operator==(const StepVolume&) const = default;
};

// None for a step that failed, that adds no solid, or whose type names none.
std::optional<StepVolume> StepVolumeOf(const PartsStep& step, std::string_view decimalSeparator = ".");

}  // namespace pondrix
