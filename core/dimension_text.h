// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a dimension entry: a number as every entry reads one, or in inches also a fraction,
// as a drawing in inches writes it: "3/8", "1 1/2", "1-1/2".
#pragma once

#include "core/number_text.h"
#include "core/units.h"

#include <stdexcept>
#include <string_view>

namespace pondrix {

// A fraction that does not read: the message quotes it and says what is wrong with it.
class FractionError : public std::runtime_error {
public:
    FractionError(std::string_view fraction, std::string_view fault);
};

// N/D, W N/D or W-N/D after any leading blanks, where W, N and D are decimal digits, each at
// most 2147483647, and D is above zero: the single nearest to W + N / D, worked out in
// extended precision. Anything else throws FractionError.
float ReadFraction(std::string_view text);

// In inches a text that holds a "/" is a fraction; every other text, and every text in
// millimetres, reads as ReadNumber reads it.
float ReadDimension(std::string_view text, Units units);
// The same, with a number that does not read given back as the piece that did not convert, as
// TryReadNumber gives it, rather than raised; a fraction that does not read still raises
// FractionError.
NumberReading TryReadDimension(std::string_view text, Units units);

}  // namespace pondrix
