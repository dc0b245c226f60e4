// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the weight shown was worked out with, and whether the window still shows that. A change
// of material reaches the weight only at the next add, so the two can differ.
#pragma once

#include "core/calc_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace pondrix {

struct Weighing {
    std::string material;  // the material box's text at the add that worked the weight out
    float density = 0;     // the density that add read
    bool operator==(const Weighing&) const = default;
};

// What the window shows now, where that is not what the weight was worked out with.
struct OtherShown {
    std::string material;  // the material of the list the box names (MaterialName); empty if none
    std::string density;   // the density entry's text
    bool operator==(const OtherShown&) const = default;
};

// None while the window shows what the weight was worked out with: the density entry reads as
// its density and the material box names no other material of the list. "Other" or a name
// being typed is no other material; a density entry that does not read is another density.
std::optional<OtherShown> OtherShownThan(const Weighing& weighed, std::string_view materialText,
                                         std::string_view densityText);

// Whether the next add would work the weight out with another density than the weight shown
// was: an add has worked one out, and the density entry's text does not read as its density.
bool ReweighPending(const CalcState& state, std::string_view densityText);

// A material of the list as a sentence names it, without its chemical symbol: "Copper" for
// "Copper ( Cu )", "Brass" for "Brass".
std::string MaterialName(std::string_view listText);

}  // namespace pondrix
