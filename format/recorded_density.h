// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The density a material step of a list recorded: what the window put into the density entry
// when the step chose the material.
#pragma once

#include "core/material_catalogue.h"
#include "core/units.h"

#include <optional>
#include <string>
#include <string_view>

namespace pondrix::format {

// Nothing where the recorded density fits the material, otherwise why not. An empty record
// fits anything, as lists written before densities were recorded have none; so does any
// record beside "Other" and the box's starting text, which have no density of their own. A
// material of the box must have recorded its own density, as a number equal to it; a name
// that is no item, whose recorded density is then the one the step takes, must have recorded
// a number.
// The material's density is taken in the units the step ran in (DensityIn).
std::optional<std::string> RecordedDensityFault(std::string_view material, std::string_view recorded,
                                                const MaterialCatalogue& materials, Units units = Units::Millimetres);

}  // namespace pondrix::format
