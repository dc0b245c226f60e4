// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a spreadsheet from running a list's texts as formulas (CSV injection).
#pragma once

#include <string>
#include <string_view>

namespace pondrix::format {

// A field that a spreadsheet could take for a formula: it begins with "=", "+", "-", "@", a
// tab or a carriage return, and is not a number, that is, not a text ReadNumber reads nor
// a total written for a spreadsheet (so "-5", "+2,5" and "-19843E-8" stay numbers). A field that begins with
// apostrophes before such a character counts too, so that the guard written before it can be told from the field's own.
bool NeedsFormulaGuard(std::string_view field);

// The field with one apostrophe before it where it needs the guard, else as it is.
std::string GuardedField(std::string_view field);
// What GuardedField puts before the field: one apostrophe, or nothing. Most fields begin with
// none of the characters that may need the guard, and are told at their first.
inline bool MayStartFormula(char first)
{
    switch (first) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
    case '\'':
        return true;
    default:
        return false;
    }
}
std::string_view GuardBefore(std::string_view field);
inline std::string_view FormulaGuard(std::string_view field)
{
    return field.empty() || !MayStartFormula(field[0]) ? std::string_view() : GuardBefore(field);
}

// The field as written before the guard: one apostrophe dropped where one stands before "=",
// "+", "-", "@", a tab, a carriage return or another apostrophe that leads to one of these.
std::string_view UnguardedField(std::string_view field);

}  // namespace pondrix::format
