// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cost.h"

#include "core/number_text.h"
#include "core/utf8_text.h"

#include <cmath>
#include <cstdint>

namespace pondrix {

namespace {

// A finite single as its integer significand and power of two: value = significand x 2^power.
struct Binary {
    std::uint64_t significand;
    int power;
    bool negative;
};

Binary BinaryOf(float value)
{
    int exponent = 0;
    const double fraction = std::frexp(static_cast<double>(value), &exponent);  // exact for a single
    const double scaled = std::ldexp(std::fabs(fraction), 24);
    return {static_cast<std::uint64_t>(scaled), exponent - 24, value < 0};
}

std::string CentsText(unsigned __int128 cents, bool negative, std::string_view decimalSeparator)
{
    std::string whole;
    unsigned __int128 units = cents / 100;
    do {
        whole.insert(whole.begin(), static_cast<char>('0' + static_cast<int>(units % 10)));
        units /= 10;
    } while (units > 0);
    const auto rest = static_cast<int>(cents % 100);
    const bool zero = cents == 0;
    return std::string(negative && !zero ? "-" : "") + whole + std::string(decimalSeparator) +
           static_cast<char>('0' + rest / 10) + static_cast<char>('0' + rest % 10);
}

}  // namespace

// The product of two singles and a count below 2^20 has at most 68 significant bits, beyond
// extended precision: it is formed exactly in 128-bit integers, with the hundred of the cents,
// and shifted down once, the half rounded away from zero.
std::string FormatCost(float price, float weight, int pieces, std::string_view decimalSeparator)
{
    if (!std::isfinite(price) || !std::isfinite(weight) || pieces < 0) return {};
    if (price == 0 || weight == 0 || pieces == 0) return CentsText(0, false, decimalSeparator);
    const Binary p = BinaryOf(price);
    const Binary w = BinaryOf(weight);
    const bool negative = p.negative != w.negative;
    const unsigned __int128 hundredfold =
        static_cast<unsigned __int128>(p.significand) * w.significand * static_cast<unsigned>(pieces) * 100u;
    const int power = p.power + w.power;
    if (power >= 0) {
        // 75 bits at most before the shift: cents beyond 2^127 are beyond what cents say.
        if (power > 127 - 75)
            return FormatExtendedTotal(static_cast<long double>(price) * weight * pieces, decimalSeparator);
        return CentsText(hundredfold << power, negative, decimalSeparator);
    }
    const int shift = -power;
    if (shift >= 127) return CentsText(0, negative, decimalSeparator);
    const unsigned __int128 cents = hundredfold >> shift;
    const unsigned __int128 rest = hundredfold - (cents << shift);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    return CentsText(rest >= half ? cents + 1 : cents, negative, decimalSeparator);
}

std::string PriceText(std::string_view text, std::string_view decimalSeparator)
{
    // A number that reads has one separator at most: the first point, else the first comma.
    std::size_t at = text.find('.');
    if (at == std::string_view::npos) at = text.find(',');
    std::string shown(text);
    if (at != std::string_view::npos) shown.replace(at, 1, decimalSeparator);
    return shown;
}

float PriceIn(Units units, float pricePerKilogram)
{
    return units == Units::Inches ? Converted(pricePerKilogram, LB_TO_KG) : pricePerKilogram;
}

long double PriceFactor(Units from, Units to)
{
    if (from == to) return 1;
    return to == Units::Inches ? LB_TO_KG : KG_TO_LB;
}

std::string PriceFault(std::string_view text)
{
    return "'" + ShortenedPiece(text) + "' is not a price; a price is a number of zero or more";
}

}  // namespace pondrix
