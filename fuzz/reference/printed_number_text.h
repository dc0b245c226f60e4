// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number texts as they were first written, kept as the reference that the oracle and the
// fuzz target hold the program's own against: the totals and the density printed with
// snprintf("%.17Le") and parsed back. Only the oracle and the fuzz target build it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pondrix::reference {

// As ReadNumber reads, with nothing where it would raise ConversionError.
std::optional<float> ReadNumber(std::string_view text);
std::string FormatTotal(float value, std::string_view decimalSeparator = ".");
std::string FormatDensity(float value, std::string_view decimalSeparator = ".");
// The value's eighteen significant digits as "%.17Le" gives them, in the scientific form of
// the totals ("1.5748E0"), trailing zeros dropped.
std::string EighteenDigits(float value);

}  // namespace pondrix::reference
