// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A parts list run again from a fresh start, for what the window showed only in passing: which
// totals each undo put back, what the weight at the end was worked out with, and which steps
// make up the part at the end.
#pragma once

#include "core/material_catalogue.h"
#include "core/parts_list.h"
#include "core/weighing.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace pondrix {

struct ListAccount {
    // One entry a step. For an undo: the step, counted from 1, whose totals from before it the
    // undo put back (1 where no add had taken a snapshot: the totals of the start). 0 for
    // every other step.
    std::vector<std::size_t> backBefore;
    // One entry a step: the units of the texts shown after it, which are those it read in,
    // but for a units step, which names them.
    std::vector<Units> unitsAfter;
    // What the weight at the end was worked out with; none where no add worked one out.
    std::optional<Weighing> weighed;
    // The net volume at the end is below zero: more is cut out than added.
    bool belowZero = false;
    // The composition of the part at the end: the steps that count, each by its place in the
    // list counted from 0, in list order. They are the objects and apertures since the last
    // reset that no undo took back, failed ones included, and each material or density step
    // that gave one of them a density other than the weight had been worked out with before,
    // so that the rows show where the weight changes. Undo steps, the adds they took back,
    // pieces steps, and material and density steps that changed no weight are left out.
    std::vector<std::size_t> composition;
    bool operator==(const ListAccount&) const = default;
};

// The materials are those of the window's material box; a list kept by the window records the
// density of every material step that changed it, so it needs them only where it does not.
ListAccount AccountForList(const PartsList& steps, std::string_view decimalSeparator = ".",
                           const MaterialCatalogue& materials = MaterialCatalogue());

}  // namespace pondrix
