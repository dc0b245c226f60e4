// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/own_materials.h"

#include "core/material_catalogue.h"
#include "core/number_text.h"
#include "core/session.h"
#include "core/utf8_text.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace pondrix {

namespace {

std::string Quoted(std::string_view text) { return "'" + ShortenedPiece(text) + "'"; }

// An empty text counts as blank too, since all_of holds over no characters, so FaultOfItsOwn needs
// no separate test for it.
bool Blank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The faults a name has whatever stands above it.
std::optional<std::string> FaultOfItsOwn(std::string_view name)
{
    if (Blank(name)) return "the name is empty";
    // IsItem accepts the starting text as well, so this test has to come first for that name to
    // get its own message.
    if (name == Session::MATERIAL_START) return Quoted(name) + " is the material box's starting text";
    // A default catalogue holds the built-in materials alone, so a repeat among the user's own
    // names is left to the callers' lookups.
    if (MaterialCatalogue().IsItem(name)) return Quoted(name) + " is already in the material box";
    return std::nullopt;
}

std::string Repeats(std::string_view name, long row)
{
    return Quoted(name) + " is already on row " + std::to_string(row);
}

}  // namespace

std::optional<std::string> OwnNameFault(std::string_view name, std::span<const OwnMaterial> above,
                                        std::span<const long> rows)
{
    if (auto fault = FaultOfItsOwn(name)) return fault;
    const auto same = std::ranges::find(above, name, &OwnMaterial::name);
    if (same == above.end()) return std::nullopt;
    const auto index = static_cast<std::size_t>(same - above.begin());
    // rows may be shorter than above: a match at index 2 without a rows[2] is reported as row 3,
    // its position counted from one.
    return Repeats(name, index < rows.size() ? rows[index] : long(index) + 1);
}

std::optional<std::string> OwnNames::Fault(std::string_view name) const
{
    if (auto fault = FaultOfItsOwn(name)) return fault;
    const auto same = rows_.find(name);
    if (same == rows_.end()) return std::nullopt;
    return Repeats(name, same->second);
}

// The key is a copy, so the caller's text may go away afterwards. A name taken twice keeps its
// first row, as emplace leaves an existing entry alone.
void OwnNames::Take(std::string_view name, long row) { rows_.emplace(std::string(name), row); }

OwnDensity ReadOwnDensity(std::string_view text)
{
    if (text.empty()) return {std::nullopt, "the density is empty"};
    float density = 0;
    try {
        density = ReadNumber(text);
    } catch (const std::exception&) {
        // The whole text is quoted, where the exception names only the failed piece: for "1.2x"
        // that would be "2x".
        return {std::nullopt, "the density " + Quoted(text) + " is not a number"};
    }
    // The reader never gives infinity or NaN; neither could weigh anything, so the rule says so.
    if (!std::isfinite(density) || density <= 0)
        return {std::nullopt, "the density " + Quoted(text) + " is not above zero"};
    return {density, {}};
}

OwnPrice ReadOwnPrice(std::string_view text)
{
    // Neither a price nor a fault: only the fault tells an absent price from a refused one.
    if (text.empty()) return {std::nullopt, {}};
    float price = 0;
    try {
        price = ReadNumber(text);
    } catch (const std::exception&) {
        return {std::nullopt, "the price " + Quoted(text) + " is not a number"};
    }
    // Zero passes here, unlike for a density.
    if (!std::isfinite(price) || price < 0) return {std::nullopt, "the price " + Quoted(text) + " is below zero"};
    return {price, {}};
}

}  // namespace pondrix
