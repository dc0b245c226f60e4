// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Dimension entries: fractions of an inch, good and malformed, and the metric reading that
// stays as it was. Values are the singles nearest to W + N / D worked out by hand.
#include "core/dimension_text.h"

#include "core/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pondrix {
namespace {

// Two tables of inch entries run through the dimension reader, one test per row. A row that should
// read goes through both ReadFraction and ReadDimension in inches, and both results must equal the
// expected float. A row that should fail goes through ReadDimension alone and must throw
// FractionError with exactly the expected message. A last plain test covers entries without a
// slash and the reading in millimetres, where a failure is a ConversionError instead. The rows
// share no state, so their order does not matter.
struct GoodFraction {
    const char* name;
    std::string text;
    float value;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const GoodFraction& c, std::ostream* out) { *out << c.name; }

class ReadsFraction : public ::testing::TestWithParam<GoodFraction> {};

TEST_P(ReadsFraction, AsTheSingleNearestItsValue)
{
    const GoodFraction& c = GetParam();
    // Equality is exact here, where EXPECT_FLOAT_EQ would let a result up to four steps away pass.
    // A quotient rounded to the wrong neighbour, as could happen with 1/3 or 1/10, therefore
    // fails.
    EXPECT_EQ(ReadFraction(c.text), c.value);
    EXPECT_EQ(ReadDimension(c.text, Units::Inches), c.value);
}

// A hyphen after the whole number joins and does not subtract: 12-5/64 is 12 + 0.078125 =
// 12.078125. In largest_pieces the sum is 2147483647 + 1 = 2147483648, which a single holds
// exactly but a signed 32-bit integer cannot. In smallest_part the single nearest to 1/2147483647
// is 2 to the power -31. The row names become test names, so each must be unique and free of
// blanks and hyphens.
INSTANTIATE_TEST_SUITE_P(
    Fractions, ReadsFraction,
    ::testing::Values(GoodFraction{"half", "1/2", 0.5f}, GoodFraction{"three_quarters", "3/4", 0.75f},
                      GoodFraction{"five_sixteenths", "5/16", 0.3125f},
                      GoodFraction{"a_third", "1/3", 0.3333333432674407958984375f},
                      GoodFraction{"two_thirds", "2/3", 0.666666686534881591796875f},
                      GoodFraction{"a_tenth", "1/10", 0.100000001490116119384765625f},
                      GoodFraction{"more_than_one", "7/4", 1.75f}, GoodFraction{"zero", "0/5", 0.0f},
                      GoodFraction{"leading_zeros", "0001/0002", 0.5f}, GoodFraction{"leading_blanks", "  3/8", 0.375f},
                      GoodFraction{"whole_and_blank", "1 1/2", 1.5f}, GoodFraction{"whole_and_hyphen", "1-1/2", 1.5f},
                      GoodFraction{"whole_and_a_third", "1 1/3", 1.33333337306976318359375f},
                      GoodFraction{"sixty_fourths", "12-5/64", 12.078125f},
                      GoodFraction{"a_seventh_after_three", "3 1/7", 3.142857074737548828125f},
                      GoodFraction{"largest_pieces", "2147483647 2147483647/2147483647", 2147483648.0f},
                      GoodFraction{"smallest_part", "1/2147483647", 4.656612873077392578125E-10f}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadFraction {
    const char* name;
    std::string text;
    // The whole of what(), with the entry quoted as typed and no closing full stop.
    std::string message;
};

void PrintTo(const BadFraction& c, std::ostream* out) { *out << c.name; }

class RefusesFraction : public ::testing::TestWithParam<BadFraction> {};

TEST_P(RefusesFraction, QuotingItAndSayingWhy)
{
    const BadFraction& c = GetParam();
    try {
        ReadDimension(c.text, Units::Inches);
        // FAIL returns from the test, and without it an entry that reads would pass unnoticed. An
        // exception that is not a FractionError gets past the catch, and googletest reports it as
        // a failure.
        FAIL() << c.text << " read";
    } catch (const FractionError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

// Some rows fix which complaint is given when the split is not obvious. In "1 /4" the blank makes
// 1 the whole number and leaves the numerator empty; in "1 2 3/4" the last blank splits, so "1 2"
// is the whole number and fails on its blank. A denominator of 00 counts as zero, not as
// malformed. 2147483648 is one more than the largest numerator accepted in the table above.
INSTANTIATE_TEST_SUITE_P(
    Fractions, RefusesFraction,
    ::testing::Values(
        BadFraction{"unit_typed_after_it", "1/2in",
                    "'1/2in' is not a valid fraction: the denominator may hold digits only"},
        BadFraction{"trailing_blank", "1/2 ", "'1/2 ' is not a valid fraction: the denominator may hold digits only"},
        BadFraction{"zero_denominator", "3/0", "'3/0' is not a valid fraction: the denominator is zero"},
        BadFraction{"zero_denominator_after_whole", "1 3/00",
                    "'1 3/00' is not a valid fraction: the denominator is zero"},
        BadFraction{"no_denominator", "1/", "'1/' is not a valid fraction: the denominator is missing"},
        BadFraction{"no_numerator", "/4", "'/4' is not a valid fraction: the numerator is missing"},
        BadFraction{"blank_before_slash", "1 /4", "'1 /4' is not a valid fraction: the numerator is missing"},
        BadFraction{"two_slashes", "1/2/3", "'1/2/3' is not a valid fraction: it has more than one slash"},
        BadFraction{"decimal_numerator", "1.5/2",
                    "'1.5/2' is not a valid fraction: the numerator may hold digits only"},
        BadFraction{"decimal_denominator", "1/2.5",
                    "'1/2.5' is not a valid fraction: the denominator may hold digits only"},
        BadFraction{"negative", "-1/2", "'-1/2' is not a valid fraction: a fraction takes no sign"},
        BadFraction{"plus_sign", "+3/4", "'+3/4' is not a valid fraction: a fraction takes no sign"},
        BadFraction{"negative_denominator", "1/-2",
                    "'1/-2' is not a valid fraction: the denominator may hold digits only"},
        BadFraction{"two_blanks", "1  1/2",
                    "'1  1/2' is not a valid fraction: one blank or one hyphen goes between the whole number and the "
                    "fraction"},
        BadFraction{"two_hyphens", "1--1/2",
                    "'1--1/2' is not a valid fraction: one blank or one hyphen goes between the whole number and the "
                    "fraction"},
        BadFraction{"letters_for_the_whole", "one 1/2",
                    "'one 1/2' is not a valid fraction: the whole number may hold digits only"},
        BadFraction{"three_pieces", "1 2 3/4",
                    "'1 2 3/4' is not a valid fraction: the whole number may hold digits only"},
        BadFraction{"hexadecimal", "$1/2", "'$1/2' is not a valid fraction: the numerator may hold digits only"},
        BadFraction{"numerator_too_large", "2147483648/3",
                    "'2147483648/3' is not a valid fraction: the numerator is larger than 2147483647"},
        BadFraction{"whole_too_large", "99999999999 1/2",
                    "'99999999999 1/2' is not a valid fraction: the whole number is larger than 2147483647"},
        BadFraction{"only_a_slash", "/", "'/' is not a valid fraction: the numerator is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

// A dimension without a slash reads as every entry does, in inches as in millimetres; in
// millimetres a fraction is the number reader's failure, as it always was.
TEST(ReadDimension, DecimalsInBothUnitsFractionsOnlyInInches)
{
    EXPECT_EQ(ReadDimension("36", Units::Inches), 36.0f);
    // A comma serves as the decimal sign as well as a point does.
    EXPECT_EQ(ReadDimension("0,25", Units::Inches), 0.25f);
    EXPECT_EQ(ReadDimension("12.5", Units::Millimetres), 12.5f);
    try {
        ReadDimension("1/2", Units::Millimetres);
        FAIL() << "1/2 read in millimetres";
    } catch (const ConversionError& error) {
        // The message names no numerator or denominator, which shows that the slash got no special
        // treatment in millimetres.
        EXPECT_EQ(std::string(error.what()), "'1/2' is not a valid integer value");
    }
    // With no slash the entry goes to the ordinary number reader even in inches, so the unit is
    // refused with a ConversionError, while "1/2in" above gives a FractionError.
    EXPECT_THROW(ReadDimension("1.5in", Units::Inches), ConversionError);
}

}  // namespace
}  // namespace pondrix
