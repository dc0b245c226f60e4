// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/internal/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace pondrix {

namespace {

// Turns a long double into decimal digits and an exponent, and those into display text. Of prints
// the value with snprintf and parses that text back; the digits may then be rounded, and
// Scientific, Fixed and Plain build their text from what remains. Values that are not finite
// bypass the digits: their word sits in special_, which rounding leaves alone and the three
// writers return as it is.
std::string NonFiniteText(long double value)
{
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

}  // namespace

// Takes "-d.ddde+XX" as printf writes it.
DecimalDigits DecimalDigits::FromScientificText(std::string_view text)
{
    DecimalDigits result;
    if (text.starts_with('-')) {
        result.negative_ = true;
        text.remove_prefix(1);
    }
    const auto exponentMark = text.find_first_of("eE");
    std::string_view mantissa = text.substr(0, exponentMark);
    std::string_view exponentText = text.substr(exponentMark + 1);
    // from_chars takes a minus but no leading plus, so "+02" would fail to parse and leave the
    // exponent at 0.
    if (exponentText.starts_with('+')) exponentText.remove_prefix(1);
    int scientificExponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), scientificExponent);

    // Keeping only the digits drops the decimal point, whichever character the C locale gives it.
    std::copy_if(mantissa.begin(), mantissa.end(), std::back_inserter(result.digits_),
                 [](char ch) { return ch >= '0' && ch <= '9'; });
    // The text has one digit before the point, the stored form none: 1.5e+02 becomes digits 15
    // with exponent 3, that is 0.15 x 10^3.
    result.exponent_ = scientificExponent + 1;
    result.DropTrailingZeros();
    return result;
}

DecimalDigits DecimalDigits::Of(long double value)
{
    if (!std::isfinite(value)) {
        DecimalDigits special;
        special.special_ = NonFiniteText(value);
        return special;
    }
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.17Le", value);
    return FromScientificText(std::string_view(buffer, static_cast<std::size_t>(length)));
}

void DecimalDigits::DropTrailingZeros()
{
    const auto last = digits_.find_last_not_of('0');
    digits_.erase(last == std::string::npos ? 0 : last + 1);
    if (digits_.empty()) exponent_ = 0;
}

void DecimalDigits::RoundToSignificant(int significant)
{
    if (!special_.empty() || significant >= static_cast<int>(digits_.size())) return;
    // The last place kept is at least two places above the first digit, so the value is under half
    // a unit there and becomes zero.
    if (significant < 0) {
        digits_.clear();
        DropTrailingZeros();
        return;
    }
    // A count of 0 still rounds: 0.07 kept to one decimal loses its 7 but becomes 0.1.
    const bool roundUp = digits_[static_cast<std::size_t>(significant)] >= '5';
    digits_.erase(static_cast<std::size_t>(significant));
    if (roundUp) {
        // Carry through the nines; a carry out of the first digit adds one to the exponent.
        auto position = digits_.rbegin();
        while (position != digits_.rend() && *position == '9') *position++ = '0';
        if (position == digits_.rend()) {
            // 996 kept to two digits: 99 has turned to 00, and the 1 in front gives 100 with
            // exponent 4, so 1000.
            digits_.insert(digits_.begin(), '1');
            ++exponent_;
        } else {
            ++*position;
        }
    }
    DropTrailingZeros();
}

std::string DecimalDigits::IntegerText() const
{
    if (exponent_ <= 0) return "0";
    std::string integer = digits_.substr(0, static_cast<std::size_t>(exponent_));
    // Puts back zeros that were dropped as trailing: digits 15 with exponent 3 give 150.
    integer.resize(static_cast<std::size_t>(exponent_), '0');
    return integer;
}

std::string DecimalDigits::FractionText() const
{
    if (exponent_ >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent_);
        return integerDigits < digits_.size() ? digits_.substr(integerDigits) : std::string();
    }
    return std::string(static_cast<std::size_t>(-exponent_), '0') + digits_;
}

std::string DecimalDigits::Scientific(std::string_view separator) const
{
    if (!special_.empty()) return special_;
    std::string text = SignText() + (IsZero() ? std::string("0") : digits_.substr(0, 1));
    if (digits_.size() > 1) text += std::string(separator) + digits_.substr(1);
    return text + "E" + std::to_string(IsZero() ? 0 : exponent_ - 1);
}

std::string DecimalDigits::Fixed(int decimals, std::string_view separator) const
{
    if (!special_.empty()) return special_;
    std::string fraction = FractionText();
    // Extra decimals are cut here, not rounded, so RoundToSignificant has to come first, with the
    // count from DigitsForDecimals.
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    return SignText() + IntegerText() + std::string(separator) + fraction;
}

std::string DecimalDigits::Plain(std::string_view separator) const
{
    if (!special_.empty()) return special_;
    const std::string fraction = IsZero() ? std::string() : FractionText();
    return SignText() + IntegerText() + (fraction.empty() ? "" : std::string(separator) + fraction);
}

}  // namespace pondrix
