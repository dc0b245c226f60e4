// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/weighing.h"

#include "core/materials.h"
#include "core/number_text.h"

namespace pondrix {

namespace {

// The blanks are part of both markers, so "Copper (Cu)" written without them is not taken to carry
// a symbol.
constexpr std::string_view SYMBOL_OPENS = " ( ";
constexpr std::string_view SYMBOL_CLOSES = " )";

// Whether the text reads as exactly that density; a text that does not read reads as none.
bool ReadsAs(std::string_view densityText, float density)
{
    // The match must be exact: the smallest difference in value counts as another density, while
    // two spellings that read as the same value do not.
    const NumberReading reading = TryReadNumber(densityText);
    return !reading.failedPiece && reading.value == density;
}

}  // namespace

std::optional<OtherShown> OtherShownThan(const Weighing& weighed, std::string_view materialText,
                                         std::string_view densityText)
{
    // The whole list text is compared, symbol included. A text the lookup does not find leaves the
    // decision to the density alone.
    const bool otherMaterial = LookupDensity(materialText) && materialText != weighed.material;
    if (!otherMaterial && ReadsAs(densityText, weighed.density)) return std::nullopt;
    return OtherShown{LookupDensity(materialText) ? MaterialName(materialText) : std::string(),
                      std::string(densityText)};
}

bool ReweighPending(const CalcState& state, std::string_view densityText)
{
    // The material is not looked at, so a change to one of equal density leaves nothing pending
    // here, though OtherShownThan reports it.
    const auto weighed = state.WeighedDensity();
    return weighed && !ReadsAs(densityText, *weighed);
}

std::string MaterialName(std::string_view listText)
{
    // Searching from the end cuts the last part only: "A ( B ) ( C )" gives "A ( B )".
    const auto symbol = listText.rfind(SYMBOL_OPENS);
    if (symbol == std::string_view::npos || !listText.ends_with(SYMBOL_CLOSES)) return std::string(listText);
    return std::string(listText.substr(0, symbol));
}

}  // namespace pondrix
