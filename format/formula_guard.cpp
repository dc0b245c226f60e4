// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/formula_guard.h"

#include "core/number_text.h"
#include "format/spreadsheet_number.h"

namespace pondrix::format {

namespace {

constexpr char GUARD = '\'';
constexpr std::string_view FORMULA_STARTS = "=+-@\t\r";

// The field begins, after any apostrophes, with a character that starts a formula.
bool StartsLikeFormula(std::string_view field)
{
    const std::size_t first = field.find_first_not_of(GUARD);
    return first != std::string_view::npos && FORMULA_STARTS.find(field[first]) != std::string_view::npos;
}

bool IsNumber(std::string_view field)
{
    // Only a sign can start both a formula and a number; the rest need no reading.
    if (!field.starts_with('+') && !field.starts_with('-')) return false;
    // A total written for a spreadsheet, "-19843E-8", is a number to any spreadsheet.
    if (IsSpreadsheetNumber(field)) return true;
    return !TryReadNumber(field).failedPiece;
}

}  // namespace

bool NeedsFormulaGuard(std::string_view field)
{
    if (field.empty() || !MayStartFormula(field[0])) return false;
    return StartsLikeFormula(field) && !IsNumber(field);
}

std::string GuardedField(std::string_view field)
{
    std::string guarded(FormulaGuard(field));
    guarded += field;
    return guarded;
}

std::string_view GuardBefore(std::string_view field)
{
    static constexpr char GUARD_TEXT[] = {GUARD};
    return NeedsFormulaGuard(field) ? std::string_view(GUARD_TEXT, 1) : std::string_view();
}

std::string_view UnguardedField(std::string_view field)
{
    if (field.starts_with(GUARD) && StartsLikeFormula(field.substr(1))) field.remove_prefix(1);
    return field;
}

}  // namespace pondrix::format
