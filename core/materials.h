// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in materials and their densities in kilograms per cubic metre.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix {

class CalcState;

struct Material {
    std::string_view listText;
    float density;
};

// The last item of the material box; it has no density.
inline constexpr std::string_view OTHER_MATERIAL = "Other";

std::span<const Material> MaterialTable();

// The material box's items: the twenty list texts, then "Other".
std::vector<std::string_view> MaterialBoxItems();

// Exact, case-sensitive match with the twenty list texts.
std::optional<float> LookupDensity(std::string_view text);

// A change of the material box: takes a known material's density into the state and
// returns the text for the density entry (the state's density, known or not).
std::string ChooseMaterial(CalcState& state, std::string_view text, std::string_view decimalSeparator = ".");

}  // namespace pondrix
