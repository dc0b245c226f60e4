// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/material_catalogue.h"

#include "core/calc_state.h"
#include "core/materials.h"
#include "core/number_text.h"
#include "core/session.h"

#include <algorithm>

namespace pondrix {

std::optional<float> MaterialCatalogue::Density(std::string_view text) const
{
    if (const auto builtIn = LookupDensity(text)) return builtIn;
    const auto own = std::ranges::find(own_, text, &OwnMaterial::name);
    if (own == own_.end()) return std::nullopt;
    return own->density;
}

bool MaterialCatalogue::IsOwn(std::string_view text) const
{
    return !LookupDensity(text) && std::ranges::find(own_, text, &OwnMaterial::name) != own_.end();
}

bool MaterialCatalogue::IsItem(std::string_view text) const
{
    return Density(text) || text == OTHER_MATERIAL || text == Session::MATERIAL_START;
}

std::vector<std::string_view> MaterialCatalogue::BoxItems() const
{
    std::vector<std::string_view> items;
    items.reserve(MaterialTable().size() + own_.size() + 1);
    for (const Material& material : MaterialTable()) items.push_back(material.listText);
    for (const OwnMaterial& material : own_) items.push_back(material.name);
    items.push_back(OTHER_MATERIAL);
    return items;
}

std::string ChooseMaterial(CalcState& state, const MaterialCatalogue& materials, std::string_view text,
                           std::string_view decimalSeparator)
{
    if (const auto density = materials.Density(text)) state.SetDensity(DensityIn(state.CurrentUnits(), *density));
    return FormatDensity(state.Density(), decimalSeparator);
}

}  // namespace pondrix
