// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A decimal number as sign, significant digits and exponent, for the display texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pondrix {

// The value is 0.d1d2d3... x 10^exponent, so the exponent is the number of digits before
// the decimal point for a value of 1 or more, and minus the zeros right after the point below 1.
class DecimalDigits {
public:
    // Eighteen significant digits, rounded to nearest with halves to even, as printf's "%.17Le"
    // writes them.
    static DecimalDigits Of(long double value);
    // The same for a single, worked out exactly from its bits in integer arithmetic: a single
    // widened is m x 2^e with m below 2^24, whose decimal digits need neither printing nor
    // parsing.
    static DecimalDigits OfSingle(float value);

    // Keeps at most that many significant digits, halves rounded away from zero,
    // and drops trailing zeros. A value that rounds to zero loses its sign.
    void RoundToSignificant(int significant);
    // How many significant digits leave at most that many digits after the point.
    int DigitsForDecimals(int decimals) const { return decimals + exponent_; }
    int Exponent() const { return exponent_; }

    // "-d.dddEn": the decimal part only where digits remain.
    std::string Scientific(std::string_view separator) const;
    // Exactly that many decimals.
    std::string Fixed(int decimals, std::string_view separator) const;
    // Decimals only where digits remain.
    std::string Plain(std::string_view separator) const;

private:
    enum class Special { None, Infinity, MinusInfinity, NotANumber };

    static DecimalDigits FromScientificText(std::string_view text);
    bool IsZero() const { return count_ == 0; }
    void DropTrailingZeros();
    std::string_view SpecialText() const;
    // The digits, count_ of them, written at out; returns the end.
    char* WriteDigits(char* out) const;
    // The sign, the integer digits ("0" below 1) and the fraction's digits, the zeros right
    // after the point included, at most places of them; returns the end.
    char* WritePlain(char* out, std::string_view separator, int places, bool padded) const;

    bool negative_ = false;
    std::uint64_t digits_ = 0;  // no trailing zeros; 0 for zero
    int count_ = 0;             // how many digits digits_ has; 0 for zero
    int exponent_ = 0;
    Special special_ = Special::None;
};

}  // namespace pondrix
