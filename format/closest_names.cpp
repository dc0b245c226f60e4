// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/closest_names.h"

#include <algorithm>
#include <numeric>

namespace pondrix::format {

namespace {

constexpr std::size_t MAX_SUGGESTIONS = 3;

char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The name before a closing part in parentheses and the blanks before it: "Iron" of
// "Iron ( Fe )"; the name itself where it has no such part.
std::string_view WithoutParentheses(std::string_view name)
{
    const std::size_t open = name.rfind('(');
    if (!name.ends_with(')') || open == std::string_view::npos) return name;
    std::string_view before = name.substr(0, open);
    while (before.ends_with(' ')) before.remove_suffix(1);
    return before.empty() ? name : before;
}

// The edit distance where the name is a likely meaning: no more edits than half the longer
// of the two texts.
std::optional<std::size_t> LikelyDistance(std::string_view text, std::string_view name)
{
    const std::size_t longer = std::max(text.size(), name.size()), shorter = std::min(text.size(), name.size());
    // The difference in length is a floor of the distance: far longer texts need no table.
    if (longer - shorter > longer / 2) return std::nullopt;
    const std::size_t distance = EditDistance(text, name);
    if (distance > longer / 2) return std::nullopt;
    return distance;
}

std::optional<std::size_t> NameDistance(std::string_view text, std::string_view name)
{
    const auto whole = LikelyDistance(text, name);
    const std::string_view shortName = WithoutParentheses(name);
    if (shortName.size() == name.size()) return whole;
    const auto part = LikelyDistance(text, shortName);
    if (!whole || !part) return whole ? whole : part;
    return std::min(*whole, *part);
}

}  // namespace

std::size_t EditDistance(std::string_view from, std::string_view to)
{
    // One row of the Wagner-Fischer table at a time.
    std::vector<std::size_t> previous(to.size() + 1), current(to.size() + 1);
    std::iota(previous.begin(), previous.end(), std::size_t{0});
    for (std::size_t i = 1; i <= from.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t substitution = previous[j - 1] + (Folded(from[i - 1]) == Folded(to[j - 1]) ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous[to.size()];
}

std::vector<std::string_view> ClosestNames(std::string_view text, std::span<const std::string_view> names)
{
    std::vector<std::string_view> closest;
    std::size_t best = 0;
    for (std::string_view name : names) {
        const auto found = NameDistance(text, name);
        if (!found) continue;
        const std::size_t distance = *found;
        if (closest.empty() || distance < best) {
            closest.assign(1, name);
            best = distance;
        } else if (distance == best && closest.size() < MAX_SUGGESTIONS) {
            closest.push_back(name);
        }
    }
    return closest;
}

}  // namespace pondrix::format
