// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace pondrix {
namespace {

struct ReadCase {
    // Becomes the last part of the test's name through the lambda at the instantiation, so it must
    // be unique within its suite and hold just letters, digits and underscores, as GoogleTest
    // requires.
    const char* name;
    std::string text;
    float expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const ReadCase& tc, std::ostream* os) { *os << tc.name; }

class ReadNumberReads : public testing::TestWithParam<ReadCase> {};

// EXPECT_EQ on floats allows no tolerance, so the reader must give the very single that the
// expected literal rounds to.
TEST_P(ReadNumberReads, GivesTheValue) { EXPECT_EQ(ReadNumber(GetParam().text), GetParam().expected); }

// The text is cut at the separator and its two pieces are read as whole numbers: "$1F.5" is 31 +
// 5/10 = 31.5. In "-0.5" the integer piece alone is 0 and carries no sign, so the minus must be
// kept apart and applied to the fraction too.
INSTANTIATE_TEST_SUITE_P(
    Entries, ReadNumberReads,
    testing::Values(ReadCase{"Whole", "12", 12}, ReadCase{"Point", "12.5", 12.5f}, ReadCase{"Comma", "12,5", 12.5f},
                    ReadCase{"TrailingPoint", "12.", 12}, ReadCase{"TrailingComma", "12,", 12},
                    ReadCase{"LeadingBlank", " 7", 7}, ReadCase{"DollarHex", "$1F", 31},
                    ReadCase{"ZeroXHex", "0x1f", 31}, ReadCase{"XHex", "X1F", 31},
                    ReadCase{"HexIntegerPiece", "$1F.5", 31.5f}, ReadCase{"PlusSign", "+3", 3},
                    ReadCase{"NegativeWhole", "-12", -12}, ReadCase{"NegativeFraction", "-1.5", -1.5f},
                    ReadCase{"NegativeBelowOne", "-0.5", -0.5f},
                    ReadCase{"NineDigitFraction", "0.123456789", 0.123456789f},
                    ReadCase{"LargestWhole", "2147483647", 2147483647.0f},
                    // A long run of leading zeros drives the float divisor to infinity: the piece adds nothing.
                    ReadCase{"FractionBeyondTheDivisor", "3." + std::string(60, '0') + "1", 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The fraction is scaled by its count of characters, not by its value: "05" reads as 5 but is two
// long, giving 5/100. Counting the digits of the value instead would turn 1.05 into 1.5. In
// "1.050" the piece is 50/1000, which must end in the same single.
TEST(ReadNumber, LeadingZerosOfTheFractionCount)
{
    EXPECT_EQ(ReadNumber("1.05"), 1.05f);
    EXPECT_EQ(ReadNumber("1.050"), ReadNumber("1.05"));
}

struct FailCase {
    const char* name;
    std::string text;
    // The piece the message must quote, which need not be the whole entry: "1.2.3" is cut at its
    // first point, the "1" reads, and "2.3" is refused.
    std::string quotedPiece;
};

void PrintTo(const FailCase& tc, std::ostream* os) { *os << tc.name; }

class ReadNumberFails : public testing::TestWithParam<FailCase> {};

TEST_P(ReadNumberFails, NamesTheFailingPiece)
{
    try {
        ReadNumber(GetParam().text);
        // FAIL records the failure and returns from the test body, so the handler below is not
        // reached when nothing was thrown.
        FAIL() << "no error for '" << GetParam().text << "'";
    } catch (const ConversionError& error) {
        // The right side is a std::string, so the characters of what() are compared and not its
        // pointer.
        EXPECT_EQ(error.what(), "'" + GetParam().quotedPiece + "' is not a valid integer value");
    }
}

// A point takes precedence over a comma: "1,2.3" fails on "1,2", but "1.2,3" on "2,3". The integer
// piece may have a leading blank, a sign or a hex prefix; the fraction may have none of them. Each
// piece is limited to 2147483647 either side of zero, so "-2147483648" is refused although 32 bits
// could hold it, and "$80000000", which is 2147483648, must not wrap round to a negative number.
INSTANTIATE_TEST_SUITE_P(
    Entries, ReadNumberFails,
    testing::Values(
        FailCase{"Empty", "", ""}, FailCase{"EmptyIntegerPiece", ".5", ""}, FailCase{"TwoPoints", "1.2.3", "2.3"},
        FailCase{"CommaThenPoint", "1,2.3", "1,2"}, FailCase{"PointThenComma", "1.2,3", "2,3"},
        FailCase{"TrailingBlank", "7 ", "7 "}, FailCase{"Letters", "12abc", "12abc"},
        FailCase{"LetterInFraction", "1.5x", "5x"}, FailCase{"FractionBeyondRange", "0.12345678901", "12345678901"},
        FailCase{"BlankInFraction", "1. 5", " 5"}, FailCase{"SignInFraction", "1.-5", "-5"},
        FailCase{"HexInFraction", "1.$1F", "$1F"}, FailCase{"TooLarge", "2147483648", "2147483648"},
        FailCase{"TooSmall", "-2147483648", "-2147483648"}, FailCase{"HexTooLarge", "$80000000", "$80000000"},
        FailCase{"BarePrefix", "$", "$"}, FailCase{"BareZeroX", "0x", "0x"}, FailCase{"SignedHex", "-$1F", "-$1F"},
        FailCase{"Exponent", "1e5", "1e5"}, FailCase{"OnlyBlanks", "   ", "   "},
        FailCase{"NonAscii", "\xc2\xbd", "\xc2\xbd"}, FailCase{"OwnCommaTotal", "2,5000000000", "5000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadNumber, AMegabyteOfDigitsFailsQuotingItAll)
{
    // 1 << 20 is 1,048,576 nines. The range check has to refuse them without overflowing on the
    // way, and the message must not be cut to some fixed length.
    const std::string huge(1 << 20, '9');
    try {
        ReadNumber(huge);
        FAIL();
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.what(), "'" + huge + "' is not a valid integer value");
    }
}

// Serves both formatters below; the expected text is what differs between them.
struct FormatCase {
    const char* name;
    float value;
    std::string separator;
    std::string expected;
};

void PrintTo(const FormatCase& tc, std::ostream* os) { *os << tc.name; }

class FormatTotalWrites : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTotalWrites, TheFieldText)
{
    EXPECT_EQ(FormatTotal(GetParam().value, GetParam().separator), GetParam().expected);
}

// Totals are rounded to five significant digits and padded to ten decimals: 0.000123456 becomes
// 0.00012346, then "0.0001234600". The form is chosen after rounding, so 99999.5 becomes 100000,
// has six integer digits and is written "1E5". A value that rounds to nothing at the tenth decimal
// loses its minus as well.
INSTANTIATE_TEST_SUITE_P(Values, FormatTotalWrites,
                         testing::Values(FormatCase{"Zero", 0, ".", "0.0000000000"},
                                         FormatCase{"NegativeZero", -0.0f, ".", "0.0000000000"},
                                         FormatCase{"TwoAndAHalf", 2.5f, ".", "2.5000000000"},
                                         FormatCase{"CommaLocale", 2.5f, ",", "2,5000000000"},
                                         FormatCase{"Negative", -2.5f, ".", "-2.5000000000"},
                                         FormatCase{"NearestToTwoTenThousandths", 0.0002f, ".", "0.0002000000"},
                                         FormatCase{"FiveSignificantDigits", 0.000123456f, ".", "0.0001234600"},
                                         FormatCase{"FiveIntegerDigits", 12345.678f, ".", "12346.0000000000"},
                                         FormatCase{"SixIntegerDigits", 123456, ".", "1.2346E5"},
                                         FormatCase{"SevenIntegerDigits", 1234567, ".", "1.2346E6"},
                                         FormatCase{"NegativeScientific", -1234567, ",", "-1,2346E6"},
                                         FormatCase{"RoundsUpToSixDigits", 99999.5f, ".", "1E5"},
                                         FormatCase{"Huge", 1e30f, ".", "1E30"},
                                         FormatCase{"TinyNegativeLosesSign", -1e-12f, ".", "0.0000000000"},
                                         FormatCase{"TinyRoundsUpToLastDecimal", 6e-11f, ".", "0.0000000001"},
                                         FormatCase{"CarryIntoTheTenthDecimal", 0.00000000996f, ".", "0.0000000100"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Values instantiated for a fixture run through each TEST_P of that fixture, so densities need
// their own: 0.5 is "0.5" here, where FormatTotal would pad it to ten decimals.
class FormatDensityWrites : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatDensityWrites, TheEntryText)
{
    EXPECT_EQ(FormatDensity(GetParam().value, GetParam().separator), GetParam().expected);
}

// Up to fifteen significant digits are written if the reader takes them back. The single nearest
// 999.999 is exactly 999.9990234375, whose fraction 9990234375 exceeds 2147483647, so the shorter
// "999.999" is shown. Leading zeros do not count towards that limit, which is why sixteen places
// can still be read. Where no text can be read back, the form depends on length: 2^49 has fifteen
// digits and stays plain, 2^50 has sixteen and turns scientific.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatDensityWrites,
    testing::Values(FormatCase{"Whole", 7874, ".", "7874"}, FormatCase{"Zero", 0, ".", "0"},
                    FormatCase{"Half", 0.5f, ".", "0.5"}, FormatCase{"HalfWithComma", 0.5f, ",", "0,5"},
                    FormatCase{"TwoToMinusTen", std::ldexp(1.0f, -10), ".", "0.0009765625"},
                    // Below a thousandth the fifteen digits are scientific, which the reader refuses:
                    // the fraction then takes its leading zeros, past ten places where it must.
                    FormatCase{"TwoToMinusFourteen", std::ldexp(1.0f, -14), ".", "0.000061035156"},
                    FormatCase{"SixteenPlaces", 0x1.dcd9a4p-29f, ".", "0.0000000034695416"},
                    FormatCase{"ThousandthIsPlain", 0.001f, ".", "0.001"},
                    FormatCase{"TenThousandthIsPlain", 0.0001f, ".", "0.0001"},
                    FormatCase{"HundredThousandthReadsBackPlain", 0.00001f, ".", "0.00001"},
                    FormatCase{"TenMillionthReadsBackPlain", 1e-7f, ".", "0.0000001"},
                    // Exact decimals beyond fifteen digits give the shortest text that reads back.
                    FormatCase{"SevenPointEightFive", 7.85f, ".", "7.85"},
                    FormatCase{"SevenCommaEightFive", 7.85f, ",", "7,85"}, FormatCase{"Tenth", 0.1f, ".", "0.1"},
                    FormatCase{"NegativeTenth", -0.1f, ".", "-0.1"},
                    FormatCase{"SixteenDigitWhole", 1e16f, ".", "1.00000002725642E16"},
                    FormatCase{"FifteenDigitExactWhole", 562949953421312.0f, ".", "562949953421312"},
                    // Exact, but its ten-digit fraction is more than the reader takes.
                    FormatCase{"ExactButUnreadable", 999.999f, ".", "999.999"},
                    FormatCase{"SixteenDigitExactWhole", 1125899906842624.0f, ".", "1.12589990684262E15"},
                    // Far beyond any text the reader takes: the fifteen digits.
                    FormatCase{"LargestSingle", std::numeric_limits<float>::max(), ".", "3.40282346638529E38"},
                    FormatCase{"LowestSingle", std::numeric_limits<float>::lowest(), ",", "-3,40282346638529E38"}),
    [](const auto& info) { return std::string(info.param.name); });

// A typed density, the float it is stored as, and the text the density entry then shows,
// which the next add must read as that same float.
struct TypedDensityCase {
    const char* name;
    std::string typed;
    float stored;
    std::string separator;
    std::string shown;
};

void PrintTo(const TypedDensityCase& tc, std::ostream* os) { *os << tc.name; }

class TypedDensityShows : public testing::TestWithParam<TypedDensityCase> {};

TEST_P(TypedDensityShows, ATextThatReadsBackAsTheStoredSingle)
{
    const auto& tc = GetParam();
    // The three checks form a chain: typed text to single, single to shown text, and shown text
    // back to the same single. The shown text may differ from the typed one as long as the last
    // link holds.
    EXPECT_EQ(ReadNumber(tc.typed), tc.stored);
    EXPECT_EQ(FormatDensity(tc.stored, tc.separator), tc.shown);
    EXPECT_EQ(ReadNumber(tc.shown), tc.stored);
}

// Singles just below 2^31 are 128 apart, so 2147483584 lies halfway between 2147483520 and
// 2147483648 and goes to the latter, the even one. The exact text "2147483648" is out of the
// reader's range, so "2147483647", which rounds to the same single, is shown. A separator other
// than point or comma is replaced by a point, since the reader knows just those two.
INSTANTIATE_TEST_SUITE_P(
    Densities, TypedDensityShows,
    testing::Values(
        // Seven digits would read one float lower: the reader rounds the fraction and the sum apart.
        TypedDensityCase{"TenFractionDigits", "9.953177392", 9.953177452087402f, ".", "9.9531775"},
        TypedDensityCase{"SixFractionDigitsComma", "68,800191", 68.8001937866211f, ",", "68,800194"},
        TypedDensityCase{"EightFractionDigitsComma", "8,56463126", 8.564631462097168f, ",", "8,5646315"},
        TypedDensityCase{"SmallWithComma", "0,0000485025", 4.8502501158509403e-05f, ",", "0,0000485025"},
        TypedDensityCase{"SmallWithPoint", "0.0000084", 8.400000297115184e-06f, ".", "0.0000084"},
        TypedDensityCase{"LargestWholeIsStoredAsTwoToTheThirtyOne", "2147483647", 2147483648.0f, ".", "2147483647"},
        TypedDensityCase{"LowestWholeStoredAsTwoToTheThirtyOne", "2147483584", 2147483648.0f, ".", "2147483647"},
        TypedDensityCase{"NegativeLargest", "-2147483647", -2147483648.0f, ",", "-2147483647"},
        TypedDensityCase{"ArabicSeparatorGivesWayToPoint", "7,5", 7.5f, "\u066B", "7.5"},
        TypedDensityCase{"ArabicSeparatorLongFraction", "7.85", 7.849999904632568f, "\u066B", "7.85"},
        TypedDensityCase{"ApostropheSeparatorGivesWayToPoint", "0,25", 0.25f, "'", "0.25"}),
    [](const auto& info) { return std::string(info.param.name); });

// Typed densities of every length and magnitude: an optional minus, one to ten integer digits,
// either separator, and up to ten fraction characters of which any number are leading zeros.
// Whatever float the reader stores, the density entry shows a plain text that reads back as it.
TEST(FormatDensity, EveryTypedDensityShowsATextThatReadsBack)
{
    // The fixed seed makes a failure repeat on the same standard library. Another library may draw
    // other texts, because the standard fixes the engine's output but not the distribution's.
    std::mt19937 random(20261215);
    // Both ends of the distribution are inclusive, hence bound - 1; the bound must be at least 1.
    const auto below = [&](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); };
    const auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += static_cast<char>('0' + below(10));
        return text;
    };
    int read = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string typed = below(8) == 0 ? "-" : "";
        typed += digits(1 + below(10));
        const int fractionLength = below(11);
        // The + 1 lets the whole fraction be zeros, and keeps the bound valid when the fraction is
        // empty.
        const int leadingZeros = below(fractionLength + 1);
        // A fraction must have its separator, or its digits would join the integer part. Without a
        // fraction, half of the texts still get one, which covers entries such as "12.".
        if (fractionLength > 0 || below(2) == 0)
            typed += below(2) == 0 ? '.' : ',';
        typed += std::string(static_cast<std::size_t>(leadingZeros), '0') + digits(fractionLength - leadingZeros);

        float stored = 0;
        try {
            stored = ReadNumber(typed);
        } catch (const ConversionError&) {
            // A refused text has no stored single to show, so it is skipped and left out of the
            // count.
            continue;
        }
        ++read;
        for (const char* separator : {".", ","}) {
            const std::string shown = FormatDensity(stored, separator);
            // The reader refuses exponents, so a scientific text in the entry would make the next
            // add fail. ASSERT ends the test at the first bad text instead of reporting thousands.
            ASSERT_EQ(shown.find('E'), std::string::npos) << typed << " shows " << shown;
            // Compared as bits because == holds 0 and -0 equal, and a lost sign of zero would go
            // unnoticed.
            ASSERT_EQ(std::bit_cast<std::uint32_t>(ReadNumber(shown)), std::bit_cast<std::uint32_t>(stored))
                << typed << " shows " << shown;
        }
    }
    // Most texts are readable; the few refused have more than ten integer digits' worth of value.
    EXPECT_GT(read, 150000);
}

TEST(FormatDensity, PlainTextsOfTypedDensitiesReadBackToTheSameSingle)
{
    // Goes through the default separator, which the random test above does not use.
    for (const char* typed : {"7.85", "0.1", "2.7", "1.23", "999.999", "0.5", "13546"}) {
        const float stored = ReadNumber(typed);
        EXPECT_EQ(ReadNumber(FormatDensity(stored)), stored) << typed;
    }
}

}  // namespace
}  // namespace pondrix
