// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading numbers typed into entries, and the texts of the result and density fields.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pondrix {

// The one failure of reading: names the exact piece of text that did not convert.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view piece);
};

// Reads an entry as a float, with "." or "," as the decimal separator whatever the locale.
float ReadNumber(std::string_view text);

// What ReadNumber comes to without raising anything: the value, or the piece of the text that
// did not convert, of which ConversionError would carry the message. For a caller that reports
// a failure where it happens, such as a list of many steps, where a raise would cost more than
// the whole step.
struct NumberReading {
    float value = 0;
    std::optional<std::string_view> failedPiece;  // a view into the text read
};
NumberReading TryReadNumber(std::string_view text);

// The message of ConversionError for that piece: "'piece' is not a valid integer value".
std::string ConversionMessage(std::string_view piece);

// Fixed text with ten decimals (scientific above five integer digits), for volume and weight.
std::string FormatTotal(float value, std::string_view decimalSeparator = ".");
// The same text for a value worked out in extended precision and not stored: rounded once, from
// its eighteen significant digits as a single's are.
std::string FormatExtendedTotal(long double value, std::string_view decimalSeparator = ".");

// The density entry text: up to fifteen significant digits where they read back as this very
// float, else the shortest plain text that does. The separator is "." where the reader would
// refuse the one given.
std::string FormatDensity(float value, std::string_view decimalSeparator = ".");

// The volume of a model in mm³ as a step takes it: rounded to a single, written as the
// shortest plain text that ReadNumber reads back as that very single, so that the text shown,
// the list saved and the batch agree to the bit. None where no such text exists (above
// 2^31 - 1, or too small for any text to read back).
std::optional<std::string> FormatModelVolume(double cubicMillimetres, std::string_view decimalSeparator = ".");

}  // namespace pondrix
