// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A parts list run again from a fresh start, for what the window showed only in passing: which
// totals each undo put back, and what the weight at the end was worked out with.
#pragma once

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
    bool operator==(const ListAccount&) const = default;
};

ListAccount AccountForList(const PartsList& steps, std::string_view decimalSeparator = ".");

}  // namespace pondrix
