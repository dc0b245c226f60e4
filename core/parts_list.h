// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A parts list: the steps taken since the window opened or was last reset, each with what the
// window showed after it, so that running the list again gives the same texts.
#pragma once

#include "core/shapes.h"
#include "core/solid_texts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix {

enum class StepKind { Material, Density, Object, Aperture, Undo, Reset };

// The type box an object or aperture step takes its solid from; none for the other steps.
std::optional<ShapeSide> SideOf(StepKind kind);

struct PartsStep {
    StepKind kind = StepKind::Undo;
    std::string material;  // a material step: the material box's text
    // A density step: the density entry's text. A material step: the text it put into the
    // density entry, empty where it changed nothing.
    std::string density;
    SolidTexts solid;  // an object or aperture step: its panel's texts
    // What the window showed after the step.
    std::string volume;
    std::string weight;
    std::string error;
    bool operator==(const PartsStep&) const = default;
};

using PartsList = std::vector<PartsStep>;

// Steps as a list holds them, before they are shown.
PartsStep MaterialStep(std::string_view material, std::string_view density = {});
PartsStep DensityStep(std::string_view density);
PartsStep SolidStep(StepKind kind, const SolidTexts& solid);  // an object or an aperture
PartsStep PlainStep(StepKind kind);                           // undo or reset

}  // namespace pondrix
