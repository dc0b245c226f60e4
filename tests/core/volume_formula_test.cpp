// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pondrix {
namespace {

// Works a formula line out as a person with a pocket calculator would: numbers with "." or ",",
// brackets, ×, ÷, +, −, ², ³ and √.
class THandCheck {
public:
    // The checker keeps a view into the line, not a copy, so the string passed in must outlive it;
    // the tests hold it in a named local. Text without the "V = " head or the " mm³" tail is
    // refused rather than read in part.
    explicit THandCheck(std::string_view line)
    {
        const std::string_view head = "V = ";
        const std::string_view tail = " mm³";
        if (!line.starts_with(head) || !line.ends_with(tail))
            throw std::invalid_argument("not a formula line");
        text_ = line.substr(head.size(), line.size() - head.size() - tail.size());
    }

    // The position is not put back to the start, so one object gives its value once.
    long double Value()
    {
        const long double value = Sum();
        // Sum() stops quietly at the first symbol it does not know. Without this test "2 x 3",
        // with a letter x, would count as 2.
        if (at_ != text_.size())
            throw std::invalid_argument("left over: " + std::string(text_.substr(at_)));
        return value;
    }

private:
    // Blanks are skipped even when the symbol does not follow, so a failed Take can still move
    // at_, but never past a symbol. The signs are several bytes long in UTF-8, hence the
    // comparison of text and not of single characters.
    bool Take(std::string_view symbol)
    {
        while (at_ < text_.size() && text_[at_] == ' ')
            ++at_;
        if (!text_.substr(at_).starts_with(symbol))
            return false;
        at_ += symbol.size();
        return true;
    }

    // One method for each level of binding: Sum calls Product, Product calls Power, Power calls
    // Operand, and a bracket leads back to Sum. So 3 × 50 − 10 is 140, not 120.
    long double Sum()
    {
        long double value = Product();
        for (;;) {
            if (Take("+"))
                value += Product();
            else if (Take("−"))
                value -= Product();
            else
                return value;
        }
    }

    // Strictly left to right, as × and ÷ bind alike: 30 × 40 ÷ 2 × 10 goes 1200, 600, 6000.
    long double Product()
    {
        long double value = Power();
        for (;;) {
            if (Take("×"))
                value *= Power();
            else if (Take("÷"))
                value /= Power();
            else
                return value;
        }
    }

    long double Power()
    {
        const long double value = Operand();
        if (Take("²"))
            return value * value;
        if (Take("³"))
            return value * value * value;
        return value;
    }

    // A root covers just the next operand, so √3 ÷ 2 halves the root. To cover more, the line
    // needs brackets: √(50² − 60² ÷ 4) is √1600, or 40.
    long double Operand()
    {
        if (Take("√"))
            return std::sqrt(Operand());
        if (Take("(")) {
            // A negative number is written with the plain hyphen, right after its bracket, as in
            // (-5); subtraction uses the longer "−". The two are different bytes, so neither is
            // taken for the other.
            const long double value = Take("-") ? -Number() : Sum();
            if (!Take(")"))
                throw std::invalid_argument("no closing bracket");
            return value;
        }
        return Number();
    }

    long double Number()
    {
        // An empty symbol matches anywhere; the call is made for the blanks it skips.
        Take("");
        std::string digits;
        // The cast matters where char is signed: the bytes of × or ² would be negative, which
        // std::isdigit does not allow.
        while (at_ < text_.size() &&
               (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.' || text_[at_] == ',')) {
            digits += text_[at_] == ',' ? '.' : text_[at_];
            ++at_;
        }
        if (digits.empty())
            throw std::invalid_argument("a number expected at: " + std::string(text_.substr(at_)));
        return std::stold(digits);
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// The name ends up in the test's name, so it must be unique and made of letters, digits and
// underscores.
struct FormulaCase {
    const char* name;
    ShapeKind kind;
    Dimensions dims;
    std::string separator;
    std::string line;
};

void PrintTo(const FormulaCase& c, std::ostream* out) { *out << c.name; }

using enum ShapeKind;

// The lines are compared letter for letter. A 0 stands for a dimension that the solid's line does
// not use. 0.1f is really about 0.1000000015, yet the line must say 0.1.
const FormulaCase FORMULA_CASES[] = {
    {"parallelepiped", Parallelepiped, {100, 50, 20}, ".", "V = 100 × 50 × 20 mm³"},
    {"cylinder", Cylinder, {10, 20, 0}, ".", "V = 0.7853975 × 10² × 20 mm³"},
    {"cylinder_comma", Cylinder, {10.5f, 20, 0}, ",", "V = 0,7853975 × 10,5² × 20 mm³"},
    {"pipe", Pipe, {30, 20, 100}, ".", "V = 0.7853975 × (30² − 20²) × 100 mm³"},
    {"prism1", Prism1, {30, 40, 10}, ".", "V = 30 × 40 ÷ 2 × 10 mm³"},
    {"prism2", Prism2, {60, 50, 10}, ".", "V = 60 ÷ 2 × √(50² − 60² ÷ 4) × 10 mm³"},
    {"hexahedron", Hexahedron, {17, 40, 0}, ".", "V = √3 ÷ 2 × 17² × 40 mm³"},
    {"sphere", Sphere, {12.5f, 0, 0}, ".", "V = 0.7853975 × 12.5³ × 2 ÷ 3 mm³"},
    {"part_of_sphere", PartOfSphere, {50, 10, 0}, ".", "V = 4 × 0.7853975 × 10² × (3 × 50 − 10) ÷ 3 mm³"},
    {"cone", Cone, {30, 45, 0}, ".", "V = 0.7853975 × 30² × 45 ÷ 3 mm³"},
    {"truncated_cone", TruncatedCone, {40, 20, 30}, ".", "V = 0.7853975 × (40² + 40 × 20 + 20²) × 30 ÷ 3 mm³"},
    {"pyramid", Pyramid, {30, 20, 15}, ".", "V = 30 × 20 × 15 ÷ 3 mm³"},
    {"negative_in_brackets", Parallelepiped, {-5, 2, 3}, ".", "V = (-5) × 2 × 3 mm³"},
    {"shortest_text_of_the_float", Cylinder, {0.1f, 2.25f, 0}, ".", "V = 0.7853975 × 0.1² × 2.25 mm³"},
};

class VolumeFormulaTest : public testing::TestWithParam<FormulaCase> {};

TEST_P(VolumeFormulaTest, WritesTheRuleWithTheNumbersIn)
{
    const FormulaCase& c = GetParam();
    EXPECT_EQ(VolumeFormula(c.kind, c.dims, c.separator), c.line);
}

INSTANTIATE_TEST_SUITE_P(Solids, VolumeFormulaTest, testing::ValuesIn(FORMULA_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Worked out by hand, every solid's formula line gives the volume its rule computes, for a few
// sizes each: the line is the rule, not a description of it.
TEST(VolumeFormulaCheck, GivesTheRulesVolumeWorkedOutByHand)
{
    // The sizes need not make a sensible solid. With 10, 20, 30 the pipe's bracket is 10² − 20²,
    // which is −300.
    const Dimensions sizes[] = {{100, 50, 20}, {10, 20, 30}, {7.5f, 6, 0.25f}, {1000, 999, 3}};
    for (const ShapeInfo& info : ShapeCatalogue()) {
        for (const Dimensions& dims : sizes) {
            const std::string line = VolumeFormula(info.kind, dims);
            const long double expected = ShapeVolume(info.kind, dims);
            // The tolerance is relative, and fabs keeps it from going negative with the volume.
            // For Prism2 with 100, 50, 20 the root is √(2500 − 2500), so the volume is 0 and
            // nothing is tolerated.
            EXPECT_NEAR(THandCheck(line).Value(), expected, std::fabs(expected) * 1e-12L) << line;
        }
    }
}

}  // namespace
}  // namespace pondrix
