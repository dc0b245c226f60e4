// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts as they were first written, kept as the reference that the oracle and the
// fuzz target hold the program's own against: the totals and the density printed with
// snprintf("%.17Le") and parsed back. Only the oracle and the fuzz target build it.
#include "reference/printed_number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

namespace pondrix::reference {

namespace {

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

}  // namespace

namespace {

std::string NonFiniteText(long double value)
{
    if (std::isnan(value))
        return "NAN";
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
    if (exponentText.starts_with('+'))
        exponentText.remove_prefix(1);
    int scientificExponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), scientificExponent);

    std::copy_if(mantissa.begin(), mantissa.end(), std::back_inserter(result.digits_),
                 [](char ch) { return ch >= '0' && ch <= '9'; });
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
    if (digits_.empty())
        exponent_ = 0;
}

void DecimalDigits::RoundToSignificant(int significant)
{
    if (!special_.empty() || significant >= static_cast<int>(digits_.size()))
        return;
    if (significant < 0) {
        digits_.clear();
        DropTrailingZeros();
        return;
    }
    const bool roundUp = digits_[static_cast<std::size_t>(significant)] >= '5';
    digits_.erase(static_cast<std::size_t>(significant));
    if (roundUp) {
        // Carry through the nines; a carry out of the first digit adds one to the exponent.
        auto position = digits_.rbegin();
        while (position != digits_.rend() && *position == '9')
            *position++ = '0';
        if (position == digits_.rend()) {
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
    if (exponent_ <= 0)
        return "0";
    std::string integer = digits_.substr(0, static_cast<std::size_t>(exponent_));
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
    if (!special_.empty())
        return special_;
    std::string text = SignText() + (IsZero() ? std::string("0") : digits_.substr(0, 1));
    if (digits_.size() > 1)
        text += std::string(separator) + digits_.substr(1);
    return text + "E" + std::to_string(IsZero() ? 0 : exponent_ - 1);
}

std::string DecimalDigits::Fixed(int decimals, std::string_view separator) const
{
    if (!special_.empty())
        return special_;
    std::string fraction = FractionText();
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    return SignText() + IntegerText() + std::string(separator) + fraction;
}

std::string DecimalDigits::Plain(std::string_view separator) const
{
    if (!special_.empty())
        return special_;
    const std::string fraction = IsZero() ? std::string() : FractionText();
    return SignText() + IntegerText() + (fraction.empty() ? "" : std::string(separator) + fraction);
}

namespace {

constexpr std::int64_t MAX_WHOLE = 2147483647;

bool IsDecimalDigit(char ch) { return ch >= '0' && ch <= '9'; }

int HexDigitValue(char ch)
{
    if (IsDecimalDigit(ch))
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// Accumulates the digits of one base; fails on an empty run, a foreign character or overflow.
template <int BASE>
bool ParseMagnitude(std::string_view digits, std::int64_t& magnitude)
{
    if (digits.empty())
        return false;
    magnitude = 0;
    for (char ch : digits) {
        const int digit = BASE == 10 ? (IsDecimalDigit(ch) ? ch - '0' : -1) : HexDigitValue(ch);
        if (digit < 0)
            return false;
        magnitude = magnitude * BASE + digit;
        if (magnitude > MAX_WHOLE)
            return false;
    }
    return true;
}

// The digits behind a hexadecimal prefix ("$", "x", "X", "0x", "0X"), or nothing where the
// text has no such prefix.
std::optional<std::string_view> HexDigitsAfterPrefix(std::string_view body)
{
    if (body.empty())
        return std::nullopt;
    if (body[0] == '$' || body[0] == 'x' || body[0] == 'X')
        return body.substr(1);
    if (body.size() > 1 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X'))
        return body.substr(2);
    return std::nullopt;
}

std::string_view SkipLeadingBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

bool HasLeadingMinus(std::string_view piece) { return SkipLeadingBlanks(piece).starts_with('-'); }

// The divisor is a float multiplied by ten once for every character of the fraction piece;
// past the table it is infinite.
float FractionDivisor(std::size_t characters)
{
    static constexpr auto DIVISORS = [] {
        std::array<float, 40> divisors{};
        float divisor = 1;
        for (float& entry : divisors) {
            entry = divisor;
            divisor = static_cast<float>(divisor * 10.0L);
        }
        return divisors;
    }();
    static_assert(DIVISORS.back() > 1e38f);
    return characters < DIVISORS.size() ? DIVISORS[characters] : std::numeric_limits<float>::infinity();
}

// Converts a whole number: leading blanks, an optional sign, decimal digits to the end, or
// (unsigned) "$", "x", "X", "0x", "0X" and hexadecimal digits; magnitude at most 2^31 - 1.
// None where the piece does not convert: it never throws, so that reading can be tried on
// many candidate texts cheaply.
std::optional<std::int32_t> WholeNumber(std::string_view piece)
{
    std::string_view body = SkipLeadingBlanks(piece);
    std::int64_t magnitude = 0;

    if (const auto hexDigits = HexDigitsAfterPrefix(body)) {
        if (!ParseMagnitude<16>(*hexDigits, magnitude))
            return std::nullopt;
        return static_cast<std::int32_t>(magnitude);
    }

    bool negative = false;
    if (body.starts_with('+') || body.starts_with('-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (!ParseMagnitude<10>(body, magnitude))
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// The value read, or the piece that did not convert.
struct Reading {
    float value = 0;
    std::optional<std::string_view> failedPiece;
};

// Integer piece plus fraction piece.
Reading ReadSplitNumber(std::string_view integerPiece, std::string_view fractionPiece)
{
    const auto whole = WholeNumber(integerPiece);
    if (!whole)
        return {.failedPiece = integerPiece};
    const float value = static_cast<float>(*whole);
    if (fractionPiece.empty())
        return {.value = value, .failedPiece = std::nullopt};

    // Only decimal digits: a blank, sign or prefix in the fraction would shift its value.
    std::int64_t numerator = 0;
    if (!ParseMagnitude<10>(fractionPiece, numerator))
        return {.failedPiece = fractionPiece};
    const float divisor = FractionDivisor(fractionPiece.size());
    const float fraction = static_cast<float>(static_cast<long double>(numerator) / divisor);
    const long double sum = HasLeadingMinus(integerPiece) ? static_cast<long double>(value) - fraction
                                                          : static_cast<long double>(value) + fraction;
    return {.value = static_cast<float>(sum), .failedPiece = std::nullopt};
}

// The first ".", or where there is none the first ",", in one pass.
std::size_t FindDecimalSeparator(std::string_view text)
{
    std::size_t comma = std::string_view::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '.')
            return i;
        if (text[i] == ',' && comma == std::string_view::npos)
            comma = i;
    }
    return comma;
}

Reading Read(std::string_view text)
{
    const std::size_t separator = FindDecimalSeparator(text);
    if (separator != std::string_view::npos)
        return ReadSplitNumber(text.substr(0, separator), text.substr(separator + 1));
    const auto whole = WholeNumber(text);
    if (!whole)
        return {.failedPiece = text};
    return {.value = static_cast<float>(*whole), .failedPiece = std::nullopt};
}

}  // namespace

std::optional<float> ReadNumber(std::string_view text)
{
    const Reading reading = Read(text);
    if (reading.failedPiece)
        return std::nullopt;
    return reading.value;
}

std::string FormatTotal(float value, std::string_view decimalSeparator)
{
    constexpr int SIGNIFICANT = 5;
    constexpr int DECIMALS = 10;
    constexpr int MAX_FIXED_EXPONENT = 5;

    DecimalDigits digits = DecimalDigits::Of(static_cast<long double>(value));
    digits.RoundToSignificant(std::min(SIGNIFICANT, digits.DigitsForDecimals(DECIMALS)));
    if (digits.Exponent() > MAX_FIXED_EXPONENT)
        return digits.Scientific(decimalSeparator);
    return digits.Fixed(DECIMALS, decimalSeparator);
}

namespace {

constexpr int DENSITY_SIGNIFICANT = 15;
constexpr int MAX_PLAIN_EXPONENT = 15;
constexpr int MIN_PLAIN_EXPONENT = -3;
// The reader takes a fraction's digits as one whole number, at most 2^31 - 1: ten digits, with
// any number of leading zeros before them. A density below one may so need more than ten
// places; the texts stop at 38, where ten to that power still fits the count's type.
constexpr int MAX_FRACTION_CHARACTERS = 10;
constexpr int MAX_FRACTION_PLACES = 38;
constexpr unsigned __int128 MOST_FRACTION_READ = 2147483647;

// The reader takes "." or "," whatever the locale; the density entry must read back, so a
// locale separator the reader refuses gives way to ".".
std::string_view ReadableSeparator(std::string_view separator) { return separator == "," ? "," : "."; }

// The very reading of ReadNumber, without the cost of an exception for each refused candidate.
bool ReadsBackAs(std::string_view text, float value)
{
    const Reading reading = Read(text);
    return !reading.failedPiece && std::bit_cast<std::uint32_t>(reading.value) == std::bit_cast<std::uint32_t>(value);
}

// "[-]integer[separator fraction]" for the decimal count / 10^places.
std::string PlainText(bool negative, unsigned __int128 count, unsigned __int128 scale, int places,
                      std::string_view separator)
{
    char buffer[64];
    char* end = buffer;
    if (negative)
        *end++ = '-';
    end = std::to_chars(end, std::end(buffer), static_cast<std::uint64_t>(count / scale)).ptr;
    std::string text(buffer, end);
    if (places > 0) {
        const auto fraction = std::to_string(static_cast<std::uint64_t>(count % scale));
        text.append(separator).append(static_cast<std::size_t>(places) - fraction.size(), '0').append(fraction);
    }
    return text;
}

// The plain text with the fewest fraction places, and among those the nearest to the value,
// that the reader maps to exactly this float. The reader rounds the integer piece, the
// quotient and the sum separately, so the nearest decimals are only candidates: each one is
// read to decide. None where no text reads as the value.
std::optional<std::string> ShortestReadableText(float value, std::string_view separator)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Not in the first version: a value above 2^31, which no text reads as, stops here, where
    // the first version went on to convert counts beyond 2^128, which is undefined; it then found
    // no text either, so the result is the same.
    if (std::fabs(value) > 2147483648.0L)
        return std::nullopt;
    const bool negative = std::signbit(value);
    const long double magnitude = std::fabs(static_cast<long double>(value));
    // A reading lands within a unit in the last place or so of the decimal it reads; decimals
    // further off need not be tried.
    const long double reach =
        2 * (std::nextafter(std::fabs(value), std::numeric_limits<float>::infinity()) - std::fabs(value));
    unsigned __int128 scale = 1;
    for (int places = 0; places <= MAX_FRACTION_PLACES; ++places, scale *= 10) {
        const long double scaled = magnitude * static_cast<long double>(scale);
        const auto below = static_cast<unsigned __int128>(std::floor(scaled));
        // Past ten places only leading zeros let the fraction's digits stay within the reader's range.
        if (places > MAX_FRACTION_CHARACTERS && below % scale > MOST_FRACTION_READ)
            break;
        std::optional<std::string> nearest;
        long double nearestDistance = 0;
        // Up to ten places a reading lands within a unit or two of its decimal; past them the
        // reader's rounding of a long fraction reaches as far as the value's own units in the last place.
        const unsigned __int128 spread =
            places > MAX_FRACTION_CHARACTERS
                ? static_cast<unsigned __int128>(std::ceil(reach * static_cast<long double>(scale)))
                : 0;
        const unsigned __int128 first = below > spread + 1 ? below - spread - 1 : 0;
        for (unsigned __int128 count = first; count <= below + spread + 2; ++count) {
            const long double distance = std::fabs(static_cast<long double>(count) - scaled) / scale;
            if (distance > reach || (nearest && distance >= nearestDistance))
                continue;
            std::string text = PlainText(negative, count, scale, places, separator);
            if (!ReadsBackAs(text, value))
                continue;
            nearest = std::move(text);
            nearestDistance = distance;
        }
        if (nearest)
            return nearest;
    }
    return std::nullopt;
}

}  // namespace

std::string FormatDensity(float value, std::string_view decimalSeparator)
{
    const std::string_view separator = ReadableSeparator(decimalSeparator);
    DecimalDigits digits = DecimalDigits::Of(value);
    digits.RoundToSignificant(DENSITY_SIGNIFICANT);
    const bool scientific = digits.Exponent() > MAX_PLAIN_EXPONENT || digits.Exponent() < MIN_PLAIN_EXPONENT;
    std::string fifteenDigits = scientific ? digits.Scientific(separator) : digits.Plain(separator);

    // The fifteen-digit text stands where the reader gives back this very float. Otherwise the
    // shortest plain text that does takes its place, so the next add reads what was stored;
    // a value no typed text can give keeps the fifteen digits.
    if (!scientific && ReadsBackAs(fifteenDigits, value))
        return fifteenDigits;
    if (auto readable = ShortestReadableText(value, separator))
        return std::move(*readable);
    return fifteenDigits;
}

std::string EighteenDigits(float value) { return DecimalDigits::Of(value).Scientific("."); }

}  // namespace pondrix::reference
