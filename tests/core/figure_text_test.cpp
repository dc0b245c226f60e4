// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of a printed calculation as a pocket calculator shows them.
#include "core/figure_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pondrix {
namespace {

// Feeds a table of long double values and decimal separators through FormatFigure and compares the
// exact text that comes back. A row's value and separator go in, its shown text is the answer
// expected, and its name labels the test instance.
struct FigureCase {
    const char* name;
    long double value;
    const char* separator;
    std::string shown;
};

void PrintTo(const FigureCase& c, std::ostream* os) { *os << c.name; }

class Figure : public ::testing::TestWithParam<FigureCase> {};

TEST_P(Figure, HasTenSignificantDigitsInGroups)
{
    EXPECT_EQ(FormatFigure(GetParam().value, GetParam().separator), GetParam().shown);
}

// Rounding comes before grouping: 999.99999999 has eleven digits, rounds to 1000 at ten, and so
// gains a group. Groups are joined by U+00A0, the no-break space. Fifteen integer digits stay
// plain and sixteen switch to an exponent.
const FigureCase FIGURES[] = {
    {"Zero", 0.0L, ".", "0"},
    {"Hundreds", 999.0L, ".", "999"},
    {"Thousand", 1000.0L, ".", "1\u00A0000"},
    {"HundredThousand", 100000.0L, ".", "100\u00A0000"},
    {"Fraction", 1570.795L, ".", "1\u00A0570.795"},
    {"DecimalComma", 1570.795L, ",", "1\u00A0570,795"},
    {"BelowZero", -1570.795L, ".", "-1\u00A0570.795"},
    // 4188.78666… keeps ten digits, the last rounded up.
    {"TenDigitsRounded", 4188.786666666666L, ".", "4\u00A0188.786667"},
    {"RoundsUpIntoANewGroup", 999.99999999L, ".", "1\u00A0000"},
    {"FifteenIntegerDigits", 123456789012345.0L, ".", "123\u00A0456\u00A0789\u00A0000\u00A0000"},
    {"SixteenIntegerDigits", 1234567890123456.0L, ".", "1.23456789E15"},
    {"SmallestPlain", 0.000015L, ".", "0.000015"},
    {"BelowTheSmallestPlain", 0.0000015L, ".", "1.5E-6"},
};

INSTANTIATE_TEST_SUITE_P(Values, Figure, ::testing::ValuesIn(FIGURES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pondrix
