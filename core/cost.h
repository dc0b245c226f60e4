// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the material of a part costs: a price per kilogram (per pound in inches) times the
// weight, rounded to cents once.
#pragma once

#include "core/units.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace pondrix {

// A currency symbol a list records beside its price, at most this many characters.
inline constexpr std::size_t CURRENCY_CHARACTERS = 8;

// The cost of that many pieces of the weight, from the stored singles: price times weight
// times pieces, exactly, rounded once to cents, halves away from zero. "243.72", with the
// separator given; below zero where the weight is. A cost too large for cents to count is
// written in the scientific form of the totals.
std::string FormatCost(float price, float weight, int pieces, std::string_view decimalSeparator = ".");

// A price text that reads (OwnPrice) with its decimal separator, if any, the one given: "2.10"
// is "2,10" with ",".
std::string PriceText(std::string_view text, std::string_view decimalSeparator);

// A price per kilogram, as the own materials file holds it, per the weight unit of the units
// given: per pound in inches.
float PriceIn(Units units, float pricePerKilogram);

// What a price per weight unit is multiplied by when the units switch.
long double PriceFactor(Units from, Units to);

// Why a text is not a price, as ConversionError's message is put: "'x' is not a price; a price
// is a number of zero or more".
std::string PriceFault(std::string_view text);

}  // namespace pondrix
