// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/material_catalogue.h"

#include "core/calc_state.h"
#include "core/materials.h"
#include "core/number_text.h"
#include "core/session.h"

#include <unordered_map>

namespace pondrix {

// The materials, and each by its name; the names are views into the materials, which the index
// holds unchanged for its whole life.
struct MaterialCatalogue::OwnIndex {
    explicit OwnIndex(OwnMaterials own) : materials(std::move(own))
    {
        byName.reserve(materials.size());
        // emplace keeps an entry that is already there, so of two materials with the same name a
        // lookup finds the first in the list.
        for (const OwnMaterial& material : materials) byName.emplace(material.name, &material);
    }
    const OwnMaterials materials;
    std::unordered_map<std::string_view, const OwnMaterial*> byName;
};

// An empty list builds no index and leaves own_ null, which Own and FindOwn test for before they
// reach into it.
MaterialCatalogue::MaterialCatalogue(OwnMaterials own)
    : own_(own.empty() ? nullptr : std::make_shared<const OwnIndex>(std::move(own)))
{}

const OwnMaterials& MaterialCatalogue::Own() const
{
    // Static because the function returns a reference, which must outlive the call.
    static const OwnMaterials none;
    return own_ ? own_->materials : none;
}

const OwnMaterial* MaterialCatalogue::FindOwn(std::string_view text) const
{
    if (!own_) return nullptr;
    const auto found = own_->byName.find(text);
    return found == own_->byName.end() ? nullptr : found->second;
}

// A built-in name wins over an own material of the same name. IsOwn and Price keep to that order,
// so a hidden own material never lends its price to a built-in density.
std::optional<float> MaterialCatalogue::Density(std::string_view text) const
{
    if (const auto builtIn = LookupDensity(text)) return builtIn;
    if (const OwnMaterial* own = FindOwn(text)) return own->density;
    return std::nullopt;
}

bool MaterialCatalogue::IsOwn(std::string_view text) const { return !LookupDensity(text) && FindOwn(text); }

std::optional<float> MaterialCatalogue::Price(std::string_view text) const
{
    if (LookupDensity(text)) return std::nullopt;
    const OwnMaterial* own = FindOwn(text);
    return own ? own->price : std::nullopt;
}

bool MaterialCatalogue::IsItem(std::string_view text) const
{
    // Tests whether a density was found, not its value. The start text is accepted too, though
    // BoxItems does not add it as an entry of its own.
    return Density(text) || text == OTHER_MATERIAL || text == Session::MATERIAL_START;
}

// The own names are views into the shared index, so the list must not be used after the last
// catalogue holding that index is gone.
std::vector<std::string_view> MaterialCatalogue::BoxItems() const
{
    std::vector<std::string_view> items;
    items.reserve(MaterialTable().size() + Own().size() + 1);
    for (const Material& material : MaterialTable()) items.push_back(material.listText);
    for (const OwnMaterial& material : Own()) items.push_back(material.name);
    items.push_back(OTHER_MATERIAL);
    return items;
}

std::string ChooseMaterial(CalcState& state, const MaterialCatalogue& materials, std::string_view text,
                           std::string_view decimalSeparator)
{
    // A text without a density leaves the state as it was, and the text returned is then that of
    // the density already set. One that is found is converted to the state's current units first.
    if (const auto density = materials.Density(text)) state.SetDensity(DensityIn(state.CurrentUnits(), *density));
    return FormatDensity(state.Density(), decimalSeparator);
}

}  // namespace pondrix
