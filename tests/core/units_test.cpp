// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The factors between millimetres and inches, and what a conversion makes of a single. Every
// expected value is worked out by hand from the exact definitions: an inch is 0.0254 m, so a
// cubic inch is 1.6387064e-5 cubic metres, and a pound is 0.45359237 kg.
#include "core/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace pondrix {
namespace {

using u128 = unsigned __int128;

struct FactorCase {
    const char* name;
    long double factor;
    // The exact quotient the factor stands for.
    std::uint64_t numerator;
    std::uint64_t denominator;
};

void PrintTo(const FactorCase& c, std::ostream* out) { *out << c.name; }

class NearestFactor : public ::testing::TestWithParam<FactorCase> {};

// The factor is M / 2^s with a 64-bit M; it is the nearest such value to p / q where
// |M q - p 2^s| <= q / 2, worked out in whole numbers.
TEST_P(NearestFactor, IsTheExtendedValueNearestTheExactQuotient)
{
    const FactorCase& c = GetParam();
    int exponent = 0;
    const long double fraction = std::frexp(c.factor, &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    ASSERT_EQ(std::ldexp(static_cast<long double>(significand), exponent - 64), c.factor);
    const int shift = 64 - exponent;
    ASSERT_GT(shift, 0);
    ASSERT_LT(shift, 100);
    const u128 scaled = u128{significand} * c.denominator * 2;
    const u128 exact = (u128{c.numerator} << shift) * 2;
    const u128 gap = scaled > exact ? scaled - exact : exact - scaled;
    EXPECT_LE(gap, u128{c.denominator}) << c.name;
    // And it is no power of two off: the leading bit is where the quotient's is.
    EXPECT_NEAR(static_cast<double>(c.factor), static_cast<double>(c.numerator) / static_cast<double>(c.denominator),
                1e-12 * static_cast<double>(c.factor));
}

INSTANTIATE_TEST_SUITE_P(Factors, NearestFactor,
                         ::testing::Values(FactorCase{"M3_TO_IN3", M3_TO_IN3, 1'000'000'000'000, 16'387'064},
                                           FactorCase{"IN3_TO_M3", IN3_TO_M3, 16'387'064, 1'000'000'000'000},
                                           FactorCase{"KG_TO_LB", KG_TO_LB, 100'000'000, 45'359'237},
                                           FactorCase{"LB_TO_KG", LB_TO_KG, 45'359'237, 100'000'000},
                                           FactorCase{"KGM3_TO_LBIN3", KGM3_TO_LBIN3, 16'387'064, 453'592'370'000},
                                           FactorCase{"LBIN3_TO_KGM3", LBIN3_TO_KGM3, 453'592'370'000, 16'387'064}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FactorsBetween, EachWayAndNoneWithinOneUnits)
{
    EXPECT_FALSE(FactorsBetween(Units::Millimetres, Units::Millimetres));
    EXPECT_FALSE(FactorsBetween(Units::Inches, Units::Inches));
    const auto there = FactorsBetween(Units::Millimetres, Units::Inches);
    ASSERT_TRUE(there);
    EXPECT_EQ(there->volume, M3_TO_IN3);
    EXPECT_EQ(there->weight, KG_TO_LB);
    EXPECT_EQ(there->density, KGM3_TO_LBIN3);
    const auto back = FactorsBetween(Units::Inches, Units::Millimetres);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->volume, IN3_TO_M3);
    EXPECT_EQ(back->weight, LB_TO_KG);
    EXPECT_EQ(back->density, LBIN3_TO_KGM3);
}

struct ConvertedCase {
    const char* name;
    float value;
    long double factor;
    float expected;  // the single nearest to value × factor, exactly
};

void PrintTo(const ConvertedCase& c, std::ostream* out) { *out << c.name; }

class ConvertedTest : public ::testing::TestWithParam<ConvertedCase> {};

TEST_P(ConvertedTest, IsTheSingleNearestTheExactProduct)
{
    const ConvertedCase& c = GetParam();
    EXPECT_EQ(Converted(c.value, c.factor), c.expected) << c.name;
    EXPECT_EQ(std::signbit(Converted(c.value, c.factor)), std::signbit(c.expected)) << c.name;
}

// 0xa.aaaab5555555556p-4 is just above (2 + 2^-23) / 3, so that three times it lies just above
// the halfway point between the singles 2 and 2 + 2^-22, close enough that the product rounded
// to extended precision is that halfway point, which ties to the even 2. Just below
// (2 + 3 × 2^-23) / 3 the same happens the other way, where the even single is the upper one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertedTest,
    ::testing::Values(
        ConvertedCase{"cubic_metre_in_cubic_inches", 1.0f, M3_TO_IN3, 61023.7421875f},
        ConvertedCase{"kilogram_in_pounds", 1.0f, KG_TO_LB, 2.2046225070953369140625f},
        ConvertedCase{"pound_in_kilograms", 1.0f, LB_TO_KG, 0.453592360019683837890625f},
        ConvertedCase{"iron_in_pounds_per_cubic_inch", 7874.0f, KGM3_TO_LBIN3, 0.2844662964344024658203125f},
        ConvertedCase{"water_in_pounds_per_cubic_inch", 1000.0f, KGM3_TO_LBIN3, 0.036127291619777679443359375f},
        ConvertedCase{"negative_weight_keeps_its_sign", -2.5f, KG_TO_LB, -5.5115566253662109375f},
        ConvertedCase{"zero_stays_zero", 0.0f, M3_TO_IN3, 0.0f},
        ConvertedCase{"negative_zero_stays_negative", -0.0f, KG_TO_LB, -0.0f},
        ConvertedCase{"halfway_after_rounding_the_product_goes_up", 3.0f, 0xa.aaaab5555555556p-4L,
                      2.0000002384185791015625f},
        ConvertedCase{"halfway_after_rounding_the_product_goes_down", 3.0f, 0xa.aaaacaaaaaaaaaap-4L,
                      2.0000002384185791015625f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DensityIn, InchesConvertMillimetresKeep)
{
    EXPECT_EQ(DensityIn(Units::Millimetres, 7874.0f), 7874.0f);
    EXPECT_EQ(DensityIn(Units::Inches, 7874.0f), 0.2844662964344024658203125f);
    EXPECT_EQ(DensityIn(Units::Inches, 19320.0f), 0.697979271411895751953125f);
}

}  // namespace
}  // namespace pondrix
