// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dimension_text.h"

#include "core/number_text.h"

#include <cstdint>
#include <optional>
#include <string>

namespace pondrix {

namespace {

constexpr std::int64_t MAX_PIECE = 2147483647;
constexpr char SLASH = '/';

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

struct Piece {
    std::string_view digits;
    std::string_view name;  // "whole number", "numerator", "denominator"
};

// The value of a piece of digits, or the fault that stops it.
std::int64_t PieceValue(std::string_view text, const Piece& piece)
{
    if (piece.digits.empty()) throw FractionError(text, "the " + std::string(piece.name) + " is missing");
    std::int64_t value = 0;
    for (const char ch : piece.digits) {
        if (!IsDigit(ch)) throw FractionError(text, "the " + std::string(piece.name) + " may hold digits only");
        value = value * 10 + (ch - '0');
        if (value > MAX_PIECE)
            throw FractionError(text, "the " + std::string(piece.name) + " is larger than 2147483647");
    }
    return value;
}

}  // namespace

// Each fault is said without quoting anything more: the error box shortens what stands
// between the message's first and last apostrophe as the piece the user typed.
FractionError::FractionError(std::string_view fraction, std::string_view fault)
    : std::runtime_error("'" + std::string(fraction) + "' is not a valid fraction: " + std::string(fault))
{}

float ReadFraction(std::string_view text)
{
    std::string_view body = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    const std::size_t slash = body.find(SLASH);
    if (slash == std::string_view::npos) throw FractionError(text, "it has no slash between numerator and denominator");
    if (body.find(SLASH, slash + 1) != std::string_view::npos) throw FractionError(text, "it has more than one slash");
    if (body.starts_with('-') || body.starts_with('+')) throw FractionError(text, "a fraction takes no sign");

    // The whole number stands before the last blank or hyphen ahead of the numerator.
    const std::string_view before = body.substr(0, slash);
    const std::size_t joint = before.find_last_of(" -");
    std::optional<Piece> whole;
    Piece numerator{before, "numerator"};
    if (joint != std::string_view::npos) {
        const std::string_view wholeDigits = before.substr(0, joint);
        if (!wholeDigits.empty() && (wholeDigits.back() == ' ' || wholeDigits.back() == '-'))
            throw FractionError(text, "one blank or one hyphen goes between the whole number and the fraction");
        whole = Piece{wholeDigits, "whole number"};
        numerator.digits = before.substr(joint + 1);
    }
    const Piece denominator{body.substr(slash + 1), "denominator"};

    const std::int64_t w = whole ? PieceValue(text, *whole) : 0;
    const std::int64_t n = PieceValue(text, numerator);
    const std::int64_t d = PieceValue(text, denominator);
    if (d == 0) throw FractionError(text, "the denominator is zero");
    return static_cast<float>(static_cast<long double>(w) + static_cast<long double>(n) / static_cast<long double>(d));
}

NumberReading TryReadDimension(std::string_view text, Units units)
{
    if (units == Units::Inches && text.find(SLASH) != std::string_view::npos) return {ReadFraction(text), {}};
    return TryReadNumber(text);
}

float ReadDimension(std::string_view text, Units units)
{
    const NumberReading reading = TryReadDimension(text, units);
    if (reading.failedPiece) throw ConversionError(*reading.failedPiece);
    return reading.value;
}

}  // namespace pondrix
