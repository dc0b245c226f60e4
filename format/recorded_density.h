// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The density a material step of a list recorded: what the window put into the density entry
// when the step chose the material, and so the density the list was weighed with.
#pragma once

#include "core/material_catalogue.h"
#include "core/units.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace pondrix::format {

// Nothing where the recorded density fits the material, otherwise why not. An empty record
// fits anything, as lists written before densities were recorded have none; so does any
// record beside "Other" and the box's starting text, which have no density of their own. A
// built-in material, whose density never changes, must have recorded its own density, as a
// number equal to it. An own material, or a name that is no item, whose recorded density is
// then the one the step takes, must have recorded a number.
// The material's density is taken in the units the step ran in (DensityIn).
std::optional<std::string> RecordedDensityFault(std::string_view material, std::string_view recorded,
                                                const MaterialCatalogue& materials, Units units = Units::Millimetres);

// Whether the material is one of the user's own whose density, in the units the row ran in, is
// not the one the row records: it was changed since the list was weighed with the recorded
// one, which the list runs with.
bool OwnDensityChangedSince(std::string_view material, std::string_view recorded, const MaterialCatalogue& materials,
                            Units units);

// The own materials whose density changed since a list recorded theirs, each told of once.
class TChangedDensities {
public:
    // Notes a material step's row; one that OwnDensityChangedSince names is kept, the first
    // row of each material alone.
    void Note(long row, std::string_view material, std::string_view recorded, const MaterialCatalogue& materials,
              Units units);
    bool Empty() const { return changed_.empty(); }
    // "Row 2: 'Structural steel' has the density 7900 now; the list ran with the 7850 it
    // records.", a line each, in the order of their rows, as a box shows them.
    std::vector<std::string> Lines(const MaterialCatalogue& materials, std::string_view decimalSeparator) const;
    // The same as pondrix-batch reports them: "FILE: row 2: 'Structural steel' has ...".
    std::vector<std::string> Notes(const std::string& fileName, const MaterialCatalogue& materials,
                                   std::string_view decimalSeparator) const;

private:
    std::vector<std::string> Described(const std::string& rowWord, const MaterialCatalogue& materials,
                                       std::string_view decimalSeparator) const;

    struct TChanged {
        long row;
        std::string material;
        std::string recorded;
        Units units;
    };
    std::vector<TChanged> changed_;
    std::unordered_set<std::string> named_;
};

}  // namespace pondrix::format
