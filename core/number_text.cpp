// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

#include "core/internal/decimal_digits.h"

#include <array>
#include <bit>
#include <cmath>
#include <iterator>
#include <charconv>
#include <limits>
#include <cstdint>
#include <optional>
#include <utility>

namespace pondrix {

namespace {

constexpr std::int64_t MAX_WHOLE = 2147483647;

bool IsDecimalDigit(char ch) { return ch >= '0' && ch <= '9'; }

int HexDigitValue(char ch)
{
    if (IsDecimalDigit(ch)) return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// Accumulates the digits of one base; fails on an empty run, a foreign character or overflow.
template <int BASE>
bool ParseMagnitude(std::string_view digits, std::int64_t& magnitude)
{
    if (digits.empty()) return false;
    magnitude = 0;
    for (char ch : digits) {
        const int digit = BASE == 10 ? (IsDecimalDigit(ch) ? ch - '0' : -1) : HexDigitValue(ch);
        if (digit < 0) return false;
        magnitude = magnitude * BASE + digit;
        if (magnitude > MAX_WHOLE) return false;
    }
    return true;
}

// The digits behind a hexadecimal prefix ("$", "x", "X", "0x", "0X"), or nothing where the
// text has no such prefix.
std::optional<std::string_view> HexDigitsAfterPrefix(std::string_view body)
{
    if (body.empty()) return std::nullopt;
    if (body[0] == '$' || body[0] == 'x' || body[0] == 'X') return body.substr(1);
    if (body.size() > 1 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) return body.substr(2);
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
        if (!ParseMagnitude<16>(*hexDigits, magnitude)) return std::nullopt;
        return static_cast<std::int32_t>(magnitude);
    }

    bool negative = false;
    if (body.starts_with('+') || body.starts_with('-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (!ParseMagnitude<10>(body, magnitude)) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// Integer piece plus fraction piece.
NumberReading ReadSplitNumber(std::string_view integerPiece, std::string_view fractionPiece)
{
    const auto whole = WholeNumber(integerPiece);
    if (!whole) return {.failedPiece = integerPiece};
    const float value = static_cast<float>(*whole);
    if (fractionPiece.empty()) return {.value = value, .failedPiece = std::nullopt};

    // Only decimal digits: a blank, sign or prefix in the fraction would shift its value.
    std::int64_t numerator = 0;
    if (!ParseMagnitude<10>(fractionPiece, numerator)) return {.failedPiece = fractionPiece};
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
        if (text[i] == '.') return i;
        if (text[i] == ',' && comma == std::string_view::npos) comma = i;
    }
    return comma;
}

NumberReading Read(std::string_view text)
{
    const std::size_t separator = FindDecimalSeparator(text);
    if (separator != std::string_view::npos)
        return ReadSplitNumber(text.substr(0, separator), text.substr(separator + 1));
    const auto whole = WholeNumber(text);
    if (!whole) return {.failedPiece = text};
    return {.value = static_cast<float>(*whole), .failedPiece = std::nullopt};
}

}  // namespace

std::string ConversionMessage(std::string_view piece)
{
    constexpr std::string_view AFTER = "' is not a valid integer value";
    std::string message;
    message.reserve(1 + piece.size() + AFTER.size());
    message.append(1, '\'').append(piece).append(AFTER);
    return message;
}

ConversionError::ConversionError(std::string_view piece) : std::runtime_error(ConversionMessage(piece)) {}

NumberReading TryReadNumber(std::string_view text) { return Read(text); }

float ReadNumber(std::string_view text)
{
    const NumberReading reading = Read(text);
    if (reading.failedPiece) throw ConversionError(*reading.failedPiece);
    return reading.value;
}

namespace {

// Five significant digits and at most ten decimals, whichever keeps fewer; scientific above
// five integer digits.
std::string TotalText(DecimalDigits digits, std::string_view decimalSeparator)
{
    constexpr int SIGNIFICANT = 5;
    constexpr int DECIMALS = 10;
    constexpr int MAX_FIXED_EXPONENT = 5;

    digits.RoundToSignificant(std::min(SIGNIFICANT, digits.DigitsForDecimals(DECIMALS)));
    if (digits.Exponent() > MAX_FIXED_EXPONENT) return digits.Scientific(decimalSeparator);
    return digits.Fixed(DECIMALS, decimalSeparator);
}

}  // namespace

std::string FormatTotal(float value, std::string_view decimalSeparator)
{
    return TotalText(DecimalDigits::OfSingle(value), decimalSeparator);
}

std::string FormatExtendedTotal(long double value, std::string_view decimalSeparator)
{
    return TotalText(DecimalDigits::Of(value), decimalSeparator);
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
    const NumberReading reading = Read(text);
    return !reading.failedPiece && std::bit_cast<std::uint32_t>(reading.value) == std::bit_cast<std::uint32_t>(value);
}

// "[-]integer[separator fraction]" for the decimal count / 10^places.
std::string PlainText(bool negative, unsigned __int128 count, unsigned __int128 scale, int places,
                      std::string_view separator)
{
    char buffer[64];
    char* end = buffer;
    if (negative) *end++ = '-';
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
    // The reader's integer piece is at most 2^31 - 1, and whatever fraction follows it rounds
    // to 2^31 at the most: a larger value has no text, and its decimals would not fit a count.
    constexpr long double MOST_READ = 2147483648.0L;
    if (!std::isfinite(value) || std::fabs(value) > MOST_READ) return std::nullopt;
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
        if (places > MAX_FRACTION_CHARACTERS && below % scale > MOST_FRACTION_READ) break;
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
            if (distance > reach || (nearest && distance >= nearestDistance)) continue;
            std::string text = PlainText(negative, count, scale, places, separator);
            if (!ReadsBackAs(text, value)) continue;
            nearest = std::move(text);
            nearestDistance = distance;
        }
        if (nearest) return nearest;
    }
    return std::nullopt;
}

}  // namespace

std::string FormatDensity(float value, std::string_view decimalSeparator)
{
    const std::string_view separator = ReadableSeparator(decimalSeparator);
    DecimalDigits digits = DecimalDigits::OfSingle(value);
    digits.RoundToSignificant(DENSITY_SIGNIFICANT);
    const bool scientific = digits.Exponent() > MAX_PLAIN_EXPONENT || digits.Exponent() < MIN_PLAIN_EXPONENT;
    std::string fifteenDigits = scientific ? digits.Scientific(separator) : digits.Plain(separator);

    // The fifteen-digit text stands where the reader gives back this very float. Otherwise the
    // shortest plain text that does takes its place, so the next add reads what was stored;
    // a value no typed text can give keeps the fifteen digits.
    if (!scientific && ReadsBackAs(fifteenDigits, value)) return fifteenDigits;
    if (auto readable = ShortestReadableText(value, separator)) return std::move(*readable);
    return fifteenDigits;
}

std::optional<std::string> FormatModelVolume(double cubicMillimetres, std::string_view decimalSeparator)
{
    const auto single = static_cast<float>(cubicMillimetres);
    if (!(single > 0)) return std::nullopt;
    return ShortestReadableText(single, ReadableSeparator(decimalSeparator));
}

}  // namespace pondrix
