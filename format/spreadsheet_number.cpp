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
    std::string room(SpreadsheetRoom(shown), '\0');
    const std::string_view number = SpreadsheetNumber(shown, room);
    if (number.data() != room.data()) return std::string(shown);
    room.resize(number.size());
    return room;
}

// One pass over the text: the digits are copied as they are met, so that a list of many rows
// pays little for its totals.
std::string_view SpreadsheetNumber(std::string_view shown, std::span<char> room)
{
    const char* in = shown.data();
    const char* const end = in + shown.size();
    char* out = room.data();
    if (in != end && *in == '-') {
        *out++ = '-';
        ++in;
    }
    char* const digits = out;
    // Copies a run of digits, the leading zeros of the whole number left out; returns how many.
    const auto copyDigits = [&in, end, &out, digits] {
        const char* const start = in;
        for (; in != end && IsDigit(*in); ++in)
            if (out != digits || *in != '0') *out++ = *in;
        return in - start;
    };
    if (copyDigits() == 0) return shown;
    int exponent = 0;
    // The decimal separator is whatever stands between the two runs of digits, one or more
    // bytes.
    if (in != end && *in != 'E') {
        const char* const separator = in;
        while (in != end && !IsDigit(*in) && *in != 'E') ++in;
        if (in == separator || in == end) return shown;
        const auto fraction = copyDigits();
        if (fraction == 0) return shown;
        exponent = -static_cast<int>(fraction);
    }
    if (in != end) {
        if (*in != 'E' || in + 1 == end || in[1] == '+') return shown;
        int written = 0;
        const auto [stop, error] = std::from_chars(in + 1, end, written);
        if (error != std::errc() || stop != end) return shown;
        exponent += written;
    }
    if (out == digits) {
        room[0] = '0';
        return {room.data(), 1};
    }
    for (; out[-1] == '0'; --out) ++exponent;
    if (exponent != 0) {
        *out++ = 'E';
        out = std::to_chars(out, room.data() + room.size(), exponent).ptr;
    }
    return {room.data(), static_cast<std::size_t>(out - room.data())};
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
