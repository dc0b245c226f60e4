// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A decimal number as sign, significant digits and exponent, for the display texts.
#pragma once

#include <string>
#include <string_view>

namespace pondrix {

// The value is 0.d1d2d3... x 10^exponent, so the exponent is the number of digits before
// the decimal point for a value of 1 or more, and minus the zeros right after the point below 1.
class DecimalDigits {
public:
    // Eighteen significant digits, rounded to nearest.
    static DecimalDigits Of(long double value);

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
    static DecimalDigits FromScientificText(std::string_view text);
    bool IsZero() const { return digits_.empty(); }
    std::string SignText() const { return negative_ && !IsZero() ? "-" : ""; }
    std::string IntegerText() const;
    std::string FractionText() const;
    void DropTrailingZeros();

    bool negative_ = false;
    std::string digits_;  // no leading or trailing zeros; empty for zero
    int exponent_ = 0;
    std::string special_;  // "INF", "-INF" or "NAN" for values that are not finite
};

}  // namespace pondrix
