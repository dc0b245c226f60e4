// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/figure_text.h"

#include "core/internal/decimal_digits.h"

namespace pondrix {

namespace {

constexpr int FIGURE_DIGITS = 10;
// In DecimalDigits the value is 0.d1d2... x 10^exponent, so 10^15 has exponent 16 and is the first
// value past this bound, while 0.00001, 0.1 x 10^-4, still meets the lower one.
constexpr int LARGEST_PLAIN_EXPONENT = 15;   // fifteen integer digits
constexpr int SMALLEST_PLAIN_EXPONENT = -4;  // 0.00001

// Groups the integer digits that start a plain figure (after its sign) in threes.
std::string GroupedIntegerDigits(const std::string& plain, std::string_view decimalSeparator)
{
    const std::size_t start = plain.starts_with('-') ? 1 : 0;
    const std::size_t point = plain.find(decimalSeparator, start);
    const std::size_t end = point == std::string::npos ? plain.size() : point;
    std::string grouped = plain.substr(0, start);
    for (std::size_t i = start; i < end; ++i) {
        // Counts from the right end of the integer digits: in "1570.795" end is 4, so the
        // separator goes in at i = 1, before the 5. The first test keeps "570" from starting with
        // one.
        if (i > start && (end - i) % 3 == 0) grouped += DIGIT_GROUP_SEPARATOR;
        grouped += plain[i];
    }
    return grouped + plain.substr(end);
}

}  // namespace

std::string FormatFigure(long double value, std::string_view decimalSeparator)
{
    return FormatFigure(value, decimalSeparator, FIGURE_DIGITS);
}

std::string FormatFigure(long double value, std::string_view decimalSeparator, int significant)
{
    DecimalDigits digits = DecimalDigits::Of(value);
    digits.RoundToSignificant(significant);
    // Read after the rounding, which can carry into a new digit: 999999999999999.9 at ten digits
    // becomes 10^15, exponent 16, and so turns scientific.
    const int exponent = digits.Exponent();
    const bool plain = value == 0 || (exponent <= LARGEST_PLAIN_EXPONENT && exponent >= SMALLEST_PLAIN_EXPONENT);
    if (!plain) return digits.Scientific(decimalSeparator);
    return GroupedIntegerDigits(digits.Plain(decimalSeparator), decimalSeparator);
}

}  // namespace pondrix
