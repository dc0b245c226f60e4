// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tables of Unicode code points as ranges, and the lookup in them.
#pragma once

#include <algorithm>
#include <iterator>
#include <span>

namespace pondrix::internal {

struct CodeRange {
    char32_t first;
    char32_t last;
};

// Whether c lies in one of the ranges, which are in ascending order and do not overlap.
// Most characters asked about come before the first range (ASCII) and are answered at once.
inline bool InRanges(std::span<const CodeRange> ranges, char32_t c)
{
    if (ranges.empty() || c < ranges.front().first) return false;
    const auto after = std::ranges::upper_bound(ranges, c, {}, &CodeRange::first);
    return after != ranges.begin() && c <= std::prev(after)->last;
}

}  // namespace pondrix::internal
