// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A volume or weight as a spreadsheet reads it as a number whatever its language: the texts
// the window shows carry the decimal separator of the locale that showed them, which a
// spreadsheet of another language takes for text. Whole digits with a power of ten have no
// separator at all.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace pondrix::format {

// The very number a shown total stands for, as whole digits and a power of ten, the digits'
// leading and trailing zeros left out: "0.0001984300" and "0,0001984300" are "19843E-8",
// "1.2346E6" is "12346E2", "-0.0001000000" is "-1E-4", "0.0000000000" is "0". Any other text
// (empty, "INF") is given back as it is.
std::string SpreadsheetNumber(std::string_view shown);
// The same written into the room given, which holds at least SpreadsheetRoom(shown) bytes, so
// that a list of many rows writes its totals with no text of their own; the view is of the room,
// or of the shown text where that is given back as it is.
constexpr std::size_t SpreadsheetRoom(std::string_view shown) { return shown.size() + 13; }
std::string_view SpreadsheetNumber(std::string_view shown, std::span<char> room);

// Whether the text is one SpreadsheetNumber gives for a number: an optional minus sign, digits,
// and an optional "E" with an optional minus sign and digits.
bool IsSpreadsheetNumber(std::string_view text);

}  // namespace pondrix::format
