#include "number_text.h"

#include "decimal_digits.h"

#include <array>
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

// The divisor is a single multiplied by ten once for every character of the fraction piece;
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

// Integer piece plus fraction piece.
float ReadSplitNumber(std::string_view integerPiece, std::string_view fractionPiece)
{
    float value = static_cast<float>(ConvertWholeNumber(integerPiece));
    if (fractionPiece.empty()) return value;

    // Only decimal digits: a blank, sign or prefix in the fraction would shift its value.
    std::int64_t numerator = 0;
    if (!ParseMagnitude<10>(fractionPiece, numerator)) throw ConversionError(fractionPiece);
    const float divisor = FractionDivisor(fractionPiece.size());
    const float fraction = static_cast<float>(static_cast<long double>(numerator) / divisor);
    const long double sum = HasLeadingMinus(integerPiece) ? static_cast<long double>(value) - fraction
                                                          : static_cast<long double>(value) + fraction;
    return static_cast<float>(sum);
}

}  // namespace

namespace {

std::string ConversionMessage(std::string_view piece)
{
    std::string message;
    message.reserve(piece.size() + 32);
    message.append("'").append(piece).append("' is not a valid integer value");
    return message;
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

}  // namespace

ConversionError::ConversionError(std::string_view piece) : std::runtime_error(ConversionMessage(piece)) {}

std::int32_t ConvertWholeNumber(std::string_view piece)
{
    std::string_view body = SkipLeadingBlanks(piece);
    std::int64_t magnitude = 0;

    if (const auto hexDigits = HexDigitsAfterPrefix(body)) {
        if (!ParseMagnitude<16>(*hexDigits, magnitude)) throw ConversionError(piece);
        return static_cast<std::int32_t>(magnitude);
    }

    bool negative = false;
    if (body.starts_with('+') || body.starts_with('-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (!ParseMagnitude<10>(body, magnitude)) throw ConversionError(piece);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

float ReadNumber(std::string_view text)
{
    const std::size_t separator = FindDecimalSeparator(text);
    if (separator == std::string_view::npos) return static_cast<float>(ConvertWholeNumber(text));
    return ReadSplitNumber(text.substr(0, separator), text.substr(separator + 1));
}

std::string FormatTotal(float value, std::string_view decimalSeparator)
{
    constexpr int SIGNIFICANT = 5;
    constexpr int DECIMALS = 10;
    constexpr int MAX_FIXED_EXPONENT = 5;

    DecimalDigits digits = DecimalDigits::Of(static_cast<long double>(value));
    digits.RoundToSignificant(std::min(SIGNIFICANT, digits.DigitsForDecimals(DECIMALS)));
    if (digits.Exponent() > MAX_FIXED_EXPONENT) return digits.Scientific(decimalSeparator);
    return digits.Fixed(DECIMALS, decimalSeparator);
}

namespace {

bool FractionFitsTheReader(std::string_view text)
{
    const auto point = text.find('.');
    if (point == std::string_view::npos) return true;
    try {
        ConvertWholeNumber(text.substr(point + 1));
        return true;
    } catch (const ConversionError&) {
        return false;
    }
}

}  // namespace

std::string FormatDensity(float value, std::string_view decimalSeparator)
{
    constexpr int SIGNIFICANT = 15;
    constexpr int MAX_PLAIN_EXPONENT = 15;
    constexpr int MIN_PLAIN_EXPONENT = -3;

    const auto layout = [&](DecimalDigits digits, std::string_view separator) {
        digits.RoundToSignificant(SIGNIFICANT);
        const bool scientific = digits.Exponent() > MAX_PLAIN_EXPONENT || digits.Exponent() < MIN_PLAIN_EXPONENT;
        return std::pair(scientific, scientific ? digits.Scientific(separator) : digits.Plain(separator));
    };

    // An exact text of up to fifteen digits stands. Past that, or where its fraction is too
    // long for the reader, the shortest digits that map back to the same single take its place,
    // so the entry never shows a text the next add would refuse.
    if (DecimalDigits::ExactlyWithin(value, SIGNIFICANT)) {
        const auto [scientific, exact] = layout(DecimalDigits::Of(value), ".");
        if (scientific || FractionFitsTheReader(exact)) return layout(DecimalDigits::Of(value), decimalSeparator).second;
    }
    return layout(DecimalDigits::Shortest(value), decimalSeparator).second;
}

}  // namespace pondrix
