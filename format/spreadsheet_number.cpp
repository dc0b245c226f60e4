// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/spreadsheet_number.h"

#include <charconv>

namespace pondrix::format {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits at the start of the text, taken off it.
std::string_view TakeDigits(std::string_view& text)
{
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) ++count;
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

}  // namespace

std::string SpreadsheetNumber(std::string_view shown)
{
    std::string_view rest = shown;
    const bool negative = rest.starts_with('-');
    if (negative) rest.remove_prefix(1);
    const std::string_view whole = TakeDigits(rest);
    if (whole.empty()) return std::string(shown);
    // The decimal separator is whatever stands between the two runs of digits, one or more
    // bytes.
    std::string_view fraction;
    if (!rest.empty() && rest.front() != 'E') {
        std::size_t separator = 0;
        while (separator < rest.size() && !IsDigit(rest[separator]) && rest[separator] != 'E') ++separator;
        if (separator == 0 || separator == rest.size()) return std::string(shown);
        rest.remove_prefix(separator);
        fraction = TakeDigits(rest);
        if (fraction.empty()) return std::string(shown);
    }
    int exponent = 0;
    if (rest.starts_with('E')) {
        rest.remove_prefix(1);
        const char* end = rest.data() + rest.size();
        const auto [stop, error] = std::from_chars(rest.data(), end, exponent);
        if (error != std::errc() || stop != end || rest.starts_with('+')) return std::string(shown);
        rest = {};
    }
    if (!rest.empty()) return std::string(shown);
    std::string digits = std::string(whole) + std::string(fraction);
    exponent -= int(fraction.size());
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return "0";
    digits.erase(0, first);
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    return (negative ? "-" : "") + digits + (exponent == 0 ? "" : "E" + std::to_string(exponent));
}

bool IsSpreadsheetNumber(std::string_view text)
{
    if (text.starts_with('-')) text.remove_prefix(1);
    if (TakeDigits(text).empty()) return false;
    if (text.empty()) return true;
    if (!text.starts_with('E')) return false;
    text.remove_prefix(1);
    if (text.starts_with('-')) text.remove_prefix(1);
    return !TakeDigits(text).empty() && text.empty();
}

}  // namespace pondrix::format
