// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/spreadsheet_number.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace pondrix::format {

namespace {

bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// The digits at the start of the text, taken off it.
std::string_view TakeDigits(std::string_view& text)
{
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) ++count;
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// A run of digits of a shown total, with what a spreadsheet's form does to it.
struct TDigits {
    const char* first = nullptr;
    const char* last = nullptr;  // past the end

    bool Empty() const { return first == last; }
    void DropLeadingZeros()
    {
        while (first != last && *first == '0') ++first;
    }
    // The zeros dropped raise the power of ten of the last digit kept.
    void DropTrailingZeros(std::int64_t& power)
    {
        for (; first != last && last[-1] == '0'; --last) ++power;
    }
    char* CopyTo(char* out) const { return std::copy(first, last, out); }
};

// The run of digits that starts there, which may be empty.
TDigits DigitsFrom(const char* in, const char* end)
{
    const char* const first = in;
    while (in != end && IsDigit(*in)) ++in;
    return {first, in};
}

// A shown total cut into its parts: an optional minus sign, whole digits, optionally a decimal
// separator of one or more bytes and the fraction's digits, and optionally "E" and a power of
// ten, which may have a minus sign but no plus.
struct TShownTotal {
    bool negative = false;
    TDigits whole;
    TDigits fraction;
    int power = 0;
};

// False where the text is not in that form.
bool CutShownTotal(std::string_view text, TShownTotal& total)
{
    const char* in = text.data();
    const char* const end = in + text.size();
    total.negative = in != end && *in == '-';
    if (total.negative) ++in;
    total.whole = DigitsFrom(in, end);
    if (total.whole.Empty()) return false;
    in = total.whole.last;
    if (in != end && *in != 'E') {
        // The decimal separator is whatever stands between the two runs of digits.
        while (in != end && !IsDigit(*in) && *in != 'E') ++in;
        total.fraction = DigitsFrom(in, end);
        if (total.fraction.Empty()) return false;
        in = total.fraction.last;
    }
    if (in == end) return true;
    if (*in != 'E' || end - in < 2 || in[1] == '+') return false;
    const auto [stop, error] = std::from_chars(in + 1, end, total.power);
    return error == std::errc() && stop == end;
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

// The whole and the fraction's digits are one run of digits, whose power of ten is that of its
// last: only what lies between its first and last digit that is not a zero is copied.
std::string_view SpreadsheetNumber(std::string_view shown, std::span<char> room)
{
    TShownTotal total;
    if (!CutShownTotal(shown, total)) return shown;
    std::int64_t power = std::int64_t{total.power} - (total.fraction.last - total.fraction.first);
    total.whole.DropLeadingZeros();
    if (total.whole.Empty()) total.fraction.DropLeadingZeros();
    total.fraction.DropTrailingZeros(power);
    if (total.fraction.Empty()) total.whole.DropTrailingZeros(power);
    char* out = room.data();
    if (total.whole.Empty() && total.fraction.Empty()) {
        *out = '0';
        return {room.data(), 1};
    }
    if (total.negative) *out++ = '-';
    out = total.fraction.CopyTo(total.whole.CopyTo(out));
    if (power != 0) {
        *out++ = 'E';
        out = std::to_chars(out, room.data() + room.size(), power).ptr;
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
