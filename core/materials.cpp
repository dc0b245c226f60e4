// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/materials.h"

#include "core/material_catalogue.h"

#include <algorithm>
#include <array>

namespace pondrix {

namespace {

// Holds the fixed table of built-in densities and answers questions about it by a linear search on
// the exact list text. The order here is the order in which the box items are listed. The
// three-argument ChooseMaterial owns no logic and hands over to the catalogue version.
constexpr std::array<Material, 20> MATERIALS{{
    {"Iron ( Fe )", 7874},
    {"Aluminium ( Al )", 2700},
    {"Copper ( Cu )", 8940},
    {"Bronze", 8800},
    {"Brass", 8500},
    {"Silver ( Ag )", 10500},
    {"Gold ( Au )", 19320},
    {"Lead ( Pb )", 11340},
    {"Magnesium ( Mg )", 1740},
    {"Tin ( Sn )", 7300},
    {"Zinc ( Zn )", 7133},
    {"Mercury ( Hg )", 13546},
    {"Concrete", 2500},
    {"Brick", 1800},
    {"Ice", 900},
    {"Glass", 2500},
    {"Benzine", 730},
    {"Water", 1000},
    {"Oil", 920},
    {"Spirit", 790},
}};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Material> MaterialTable() { return MATERIALS; }

std::vector<std::string_view> MaterialBoxItems()
{
    std::vector<std::string_view> items;
    for (const Material& material : MATERIALS) items.push_back(material.listText);
    items.push_back(OTHER_MATERIAL);
    return items;
}

std::optional<float> LookupDensity(std::string_view text)
{
    // "Ice" gives 900, while "ice" or "Ice " finds nothing.
    const auto found = std::ranges::find(MATERIALS, text, &Material::listText);
    if (found == MATERIALS.end()) return std::nullopt;
    return found->density;
}

std::string ChooseMaterial(CalcState& state, std::string_view text, std::string_view decimalSeparator)
{
    // A default catalogue has no own materials, so only the built-in densities can reach the state
    // here.
    return ChooseMaterial(state, MaterialCatalogue(), text, decimalSeparator);
}

}  // namespace pondrix
