// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The materials of the material box: the twenty built in, then the user's own.
#pragma once

#include "core/own_materials.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix {

class CalcState;

class MaterialCatalogue {
public:
    // The twenty built-in materials alone.
    MaterialCatalogue() = default;
    // With the user's own after them; their names are expected to obey OwnNameFault, so
    // that none of them hides a built-in material. Each is looked up at once, however many
    // there are, and copies share them.
    explicit MaterialCatalogue(OwnMaterials own);

    const OwnMaterials& Own() const;

    // A built-in material's density, else an own material's; none for any other text.
    std::optional<float> Density(std::string_view text) const;
    bool IsOwn(std::string_view text) const;
    // An own material's price per kilogram, where it has one; built-in materials have none.
    std::optional<float> Price(std::string_view text) const;
    // Whether the text is an item of the box ("Other" included) or the box's starting text.
    bool IsItem(std::string_view text) const;
    // The box's items: the twenty list texts, the own names in their order, then "Other";
    // the own names are views into this catalogue.
    std::vector<std::string_view> BoxItems() const;

    bool operator==(const MaterialCatalogue& other) const { return Own() == other.Own(); }

private:
    struct OwnIndex;
    const OwnMaterial* FindOwn(std::string_view text) const;

    std::shared_ptr<const OwnIndex> own_;
};

// A change of the material box with these materials: takes a known material's density, in
// the state's units (DensityIn), into the state and returns the text for the density entry
// (the state's density, known or not).
std::string ChooseMaterial(CalcState& state, const MaterialCatalogue& materials, std::string_view text,
                           std::string_view decimalSeparator = ".");

}  // namespace pondrix
