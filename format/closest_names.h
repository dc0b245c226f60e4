// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The names nearest to a misspelt one, for "did you mean" hints.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace pondrix::format {

// The fewest single-byte insertions, deletions and substitutions that turn one text into the
// other, ignoring the case of ASCII letters.
std::size_t EditDistance(std::string_view from, std::string_view to);

// The names at the smallest edit distance from the text, in the order given, at most three;
// none when even the nearest needs more edits than half the longer of the two texts, since
// such a name is no likely meaning. A name that ends in a part in parentheses, as
// "Iron ( Fe )" does, is as near as the nearer of it and its name before the parentheses, so
// that "Iron" means "Iron ( Fe )".
std::vector<std::string_view> ClosestNames(std::string_view text, std::span<const std::string_view> names);

}  // namespace pondrix::format
