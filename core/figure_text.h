// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of a calculation written out for checking by hand.
#pragma once

#include <string>
#include <string_view>

namespace pondrix {

// Between groups of three integer digits: a space that never breaks a figure across lines.
inline constexpr std::string_view DIGIT_GROUP_SEPARATOR = "\u00A0";

// The value as a pocket calculator shows it: ten significant digits, rounded to nearest, with
// trailing zeros dropped, "1 570.795"; the integer digits grouped in threes. Below 0.00001 or
// from 10^15 on, where a plain figure would run long, the scientific form of the totals,
// "1.5E20". A figure below zero starts with "-", as the totals do: it survives copying into a
// spreadsheet and a print queue's font conversion, where the true minus sign may not.
std::string FormatFigure(long double value, std::string_view decimalSeparator = ".");
// The same with that many significant digits, as a figure read out rather than checked:
// "18 473".
std::string FormatFigure(long double value, std::string_view decimalSeparator, int significant);

}  // namespace pondrix
