// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/internal/decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace pondrix {

namespace {

using Wide = unsigned __int128;

constexpr int DIGITS = 18;  // significant digits of Of and OfSingle
constexpr std::uint64_t TEN_TO_DIGITS = 1'000'000'000'000'000'000;
constexpr std::uint64_t TEN_TO_DIGITS_LESS_ONE = TEN_TO_DIGITS / 10;

constexpr auto POWERS_OF_TEN = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

// A number of up to 192 bits, lowest word first.
using Words = std::array<std::uint64_t, 3>;

// 5^k for every k a single's digits need: a single is at least 2^-149 > 10^-45, so its first
// digit is at most 45 places after the point and its eighteenth 62.
constexpr int MOST_FIVES = 62;
constexpr auto POWERS_OF_FIVE = [] {
    std::array<Words, MOST_FIVES + 1> powers{};
    Words power{1, 0, 0};
    for (Words& entry : powers) {
        entry = power;
        std::uint64_t carry = 0;
        for (std::uint64_t& word : power) {
            const Wide product = Wide{word} * 5 + carry;
            word = static_cast<std::uint64_t>(product);
            carry = static_cast<std::uint64_t>(product >> 64);
        }
    }
    return powers;
}();

// floor(log10(2^e)) for |e| below 1650, as the shortest-digits printers take it.
constexpr int FloorLog10OfPowerOfTwo(int e) { return (e * 78913) >> 18; }

// What is left over below a whole number, measured against one half.
enum class Rest { None, BelowHalf, Half, AboveHalf };

// A value scaled to a whole number: the whole part and what is left.
struct Scaled {
    std::uint64_t whole;
    Rest rest;
};

// From the bit worth a half and whether any bit below it is set.
Rest RestOf(bool half, bool below)
{
    if (half) return below ? Rest::AboveHalf : Rest::Half;
    return below ? Rest::BelowHalf : Rest::None;
}

// What a remainder of a division leaves.
Rest RestOf(Wide remainder, Wide divisor)
{
    if (remainder == 0) return Rest::None;
    if (2 * remainder == divisor) return Rest::Half;
    return 2 * remainder < divisor ? Rest::BelowHalf : Rest::AboveHalf;
}

// What is left once a whole number with that last digit and that rest is divided by ten.
Rest RestAfterDigit(std::uint64_t digit, Rest rest)
{
    if (digit == 5) return rest == Rest::None ? Rest::Half : Rest::AboveHalf;
    if (digit > 5) return Rest::AboveHalf;
    return digit == 0 && rest == Rest::None ? Rest::None : Rest::BelowHalf;
}

// m x 2^e x 10^s for a whole m below 2^24, where the result is known to be below 2^64.
Scaled Scale(std::uint32_t m, int e, int s)
{
    if (s < 0) {
        // The value is a whole number of at most 128 bits; 10^-s is at most 10^21.
        const Wide value = Wide{m} << e;
        const Wide divisor = Wide{POWERS_OF_TEN[static_cast<std::size_t>(-s) / 2]} *
                             POWERS_OF_TEN[static_cast<std::size_t>(-s) - static_cast<std::size_t>(-s) / 2];
        return {static_cast<std::uint64_t>(value / divisor), RestOf(value % divisor, divisor)};
    }
    // m x 5^s x 2^(e + s), exact in 192 bits.
    const Words& five = POWERS_OF_FIVE[static_cast<std::size_t>(s)];
    Words product{};
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < product.size(); ++i) {
        const Wide part = Wide{five[i]} * m + carry;
        product[i] = static_cast<std::uint64_t>(part);
        carry = static_cast<std::uint64_t>(part >> 64);
    }
    const int shift = e + s;
    if (shift >= 0) return {product[0] << shift, Rest::None};
    // The whole part is the product's bits from -shift on; the bit below them is the half.
    const auto cut = static_cast<unsigned>(-shift);
    const unsigned word = cut / 64;
    const unsigned bit = cut % 64;
    std::uint64_t whole = product[word] >> bit;
    if (bit != 0 && word + 1 < product.size()) whole |= product[word + 1] << (64 - bit);
    const unsigned halfWord = (cut - 1) / 64;
    const unsigned halfBit = (cut - 1) % 64;
    const bool half = (product[halfWord] >> halfBit) & 1;
    bool lower = (product[halfWord] & ((std::uint64_t{1} << halfBit) - 1)) != 0;
    for (unsigned i = 0; i < halfWord && !lower; ++i) lower = product[i] != 0;
    return {whole, RestOf(half, lower)};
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
    if (exponentText.starts_with('+')) exponentText.remove_prefix(1);
    int scientificExponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), scientificExponent);

    for (char ch : mantissa) {
        if (ch < '0' || ch > '9') continue;
        result.digits_ = result.digits_ * 10 + static_cast<std::uint64_t>(ch - '0');
        ++result.count_;
    }
    result.exponent_ = scientificExponent + 1;
    result.DropTrailingZeros();
    return result;
}

DecimalDigits DecimalDigits::Of(long double value)
{
    if (!std::isfinite(value)) {
        DecimalDigits special;
        special.special_ = std::isnan(value) ? Special::NotANumber
                           : value < 0       ? Special::MinusInfinity
                                             : Special::Infinity;
        return special;
    }
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.17Le", value);
    return FromScientificText(std::string_view(buffer, static_cast<std::size_t>(length)));
}

// The single is m x 2^e. Its first digit stands at 10^(E - 1), and the eighteen digits are
// m x 2^e x 10^(18 - E) rounded to a whole number, halves to even, as printf rounds.
DecimalDigits DecimalDigits::OfSingle(float value)
{
    if (!std::isfinite(value)) return Of(value);
    const auto bits = std::bit_cast<std::uint32_t>(value);
    DecimalDigits result;
    result.negative_ = (bits >> 31) != 0;
    const std::uint32_t field = (bits >> 23) & 0xFF;
    std::uint32_t m = bits & 0x7FFFFF;
    int e = -149;
    if (field != 0) {
        m |= 0x800000;
        e = static_cast<int>(field) - 150;
    }
    if (m == 0) return result;
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    e += zeros;

    // 2^b <= value < 2^(b + 1), so 10^(E - 1) <= value < 2 x 10^E: the scaled value has
    // eighteen digits, or nineteen beginning with 1.
    const int b = std::bit_width(m) - 1 + e;
    int exponent = FloorLog10OfPowerOfTwo(b) + 1;
    Scaled scaled = Scale(m, e, DIGITS - exponent);
    if (scaled.whole >= TEN_TO_DIGITS) {
        // One digit too many: it joins what is left.
        scaled = {scaled.whole / 10, RestAfterDigit(scaled.whole % 10, scaled.rest)};
        ++exponent;
    }
    std::uint64_t digits = scaled.whole;
    if (scaled.rest == Rest::AboveHalf || (scaled.rest == Rest::Half && (digits & 1) != 0)) ++digits;
    if (digits == TEN_TO_DIGITS) {
        digits = TEN_TO_DIGITS_LESS_ONE;
        ++exponent;
    }
    result.digits_ = digits;
    result.count_ = DIGITS;
    result.exponent_ = exponent;
    result.DropTrailingZeros();
    return result;
}

void DecimalDigits::DropTrailingZeros()
{
    while (count_ > 0 && digits_ % 10 == 0) {
        digits_ /= 10;
        --count_;
    }
    if (count_ == 0) {
        digits_ = 0;
        exponent_ = 0;
    }
}

void DecimalDigits::RoundToSignificant(int significant)
{
    if (special_ != Special::None || significant >= count_) return;
    if (significant < 0) {
        count_ = 0;
        DropTrailingZeros();
        return;
    }
    const std::uint64_t dropped = POWERS_OF_TEN[static_cast<std::size_t>(count_ - significant)];
    const bool roundUp = digits_ % dropped >= 5 * (dropped / 10);
    digits_ /= dropped;
    count_ = significant;
    if (roundUp) {
        // A carry out of the first digit adds one to the exponent.
        ++digits_;
        if (digits_ == POWERS_OF_TEN[static_cast<std::size_t>(count_)]) {
            digits_ = 1;
            count_ = 1;
            ++exponent_;
        }
    }
    DropTrailingZeros();
}

std::string_view DecimalDigits::SpecialText() const
{
    switch (special_) {
    case Special::Infinity:
        return "INF";
    case Special::MinusInfinity:
        return "-INF";
    case Special::NotANumber:
        return "NAN";
    case Special::None:
        break;
    }
    return {};
}

char* DecimalDigits::WriteDigits(char* out) const { return std::to_chars(out, out + 20, digits_).ptr; }

std::string DecimalDigits::Scientific(std::string_view separator) const
{
    if (special_ != Special::None) return std::string(SpecialText());
    char digits[20];
    WriteDigits(digits);
    char exponent[12];
    const char* exponentEnd = std::to_chars(exponent, exponent + sizeof exponent, IsZero() ? 0 : exponent_ - 1).ptr;
    const bool sign = negative_ && !IsZero();
    const std::size_t fraction = count_ > 1 ? static_cast<std::size_t>(count_ - 1) : 0;
    std::string text(static_cast<std::size_t>(sign) + 1 + (fraction > 0 ? separator.size() + fraction : 0) + 1 +
                         static_cast<std::size_t>(exponentEnd - exponent),
                     '\0');
    char* out = text.data();
    if (sign) *out++ = '-';
    *out++ = IsZero() ? '0' : digits[0];
    if (fraction > 0) {
        out = std::copy(separator.begin(), separator.end(), out);
        out = std::copy(digits + 1, digits + 1 + fraction, out);
    }
    *out++ = 'E';
    std::copy(static_cast<const char*>(exponent), exponentEnd, out);
    return text;
}

char* DecimalDigits::WritePlain(char* out, std::string_view separator, int places, bool withSeparator) const
{
    char digits[20];
    WriteDigits(digits);
    if (negative_ && !IsZero()) *out++ = '-';
    if (exponent_ <= 0) {
        *out++ = '0';
    } else {
        const int whole = std::min(exponent_, count_);
        out = std::copy(digits, digits + whole, out);
        out = std::fill_n(out, exponent_ - whole, '0');
    }
    if (withSeparator) out = std::copy(separator.begin(), separator.end(), out);
    // The places after the point: the zeros right after it, the digits left, zeros to the end.
    int place = exponent_;
    int left = places;
    if (place < 0) {
        const int zeros = std::min(-place, left);
        out = std::fill_n(out, zeros, '0');
        left -= zeros;
        place += zeros;
    }
    const int taken = std::clamp(count_ - place, 0, left);
    if (taken > 0) out = std::copy(digits + place, digits + place + taken, out);
    return std::fill_n(out, left - taken, '0');
}

std::string DecimalDigits::Fixed(int decimals, std::string_view separator) const
{
    if (special_ != Special::None) return std::string(SpecialText());
    const std::size_t size = 1 + static_cast<std::size_t>(exponent_ > 0 ? exponent_ : 1) + separator.size() +
                             static_cast<std::size_t>(decimals);
    std::string text(size, '\0');
    text.resize(static_cast<std::size_t>(WritePlain(text.data(), separator, decimals, true) - text.data()));
    return text;
}

std::string DecimalDigits::Plain(std::string_view separator) const
{
    if (special_ != Special::None) return std::string(SpecialText());
    // Every digit after the point, the zeros right after it included.
    const int places = IsZero() ? 0 : std::max(0, count_ - exponent_);
    const std::size_t size = 1 + static_cast<std::size_t>(exponent_ > 0 ? exponent_ : 1) +
                             (places > 0 ? separator.size() + static_cast<std::size_t>(places) : 0);
    std::string text(size, '\0');
    text.resize(static_cast<std::size_t>(WritePlain(text.data(), separator, places, places > 0) - text.data()));
    return text;
}

}  // namespace pondrix
