// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What an add step put into the net volume, written out so that a reader can check it with a
// pocket calculator.
#pragma once

#include "core/parts_list.h"
#include "core/units.h"

#include <optional>
#include <string>
#include <string_view>

namespace pondrix {

struct StepVolume {
    // The volume rule with the numbers put in, its result, and the step's share of the net
    // volume: "V = 0.7853975 × 10² × 20 mm³ = 1 570.795 mm³; × 1 = -0.0000015708 m³"; in
    // inches "V = 2 × 1 × 36 in³ = 72 in³; × 1 = 72.0000000000 in³".
    std::string formula;
    // That share alone, in cubic metres or cubic inches, cut-out solids below zero:
    // "-0.0000015708".
    std::string share;
    // The share in the unit of the volume rule, cubic millimetres or cubic inches, to five
    // significant digits, as it is read out: "-1 570.8", "-18 473".
    std::string solidShare;
    bool operator==(const StepVolume&) const = default;
};

// None for a step that failed, that adds no solid, or whose type names none. The units are
// those the step ran in.
std::optional<StepVolume> StepVolumeOf(const PartsStep& step, std::string_view decimalSeparator = ".",
                                       Units units = Units::Millimetres);

}  // namespace pondrix
