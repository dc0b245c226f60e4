// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What an add step put into the net volume, as the printed report writes it out. Each result
// is worked out by hand beside its case.
#include "core/step_volume.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pondrix {
namespace {

struct StepVolumeCase {
    const char* name;
    PartsStep step;
    const char* separator;
    std::optional<StepVolume> written;
};

void PrintTo(const StepVolumeCase& c, std::ostream* os) { *os << c.name; }

class StepVolumeTest : public ::testing::TestWithParam<StepVolumeCase> {};

TEST_P(StepVolumeTest, WritesTheRuleItsResultAndTheSignedShare)
{
    EXPECT_EQ(StepVolumeOf(GetParam().step, GetParam().separator), GetParam().written);
}

PartsStep Object(const SolidTexts& solid) { return SolidStep(StepKind::Object, solid); }
PartsStep Aperture(const SolidTexts& solid) { return SolidStep(StepKind::Aperture, solid); }

PartsStep Failed(PartsStep step, const std::string& error)
{
    step.error = error;
    return step;
}

const StepVolumeCase CASES[] = {
    // 100 × 50 × 20 = 100 000 mm³; two are 200 000 mm³ = 0.0002 m³. The share is read out in
    // cubic millimetres to five significant digits.
    {"two_plates", Object({"Parallelepiped", "100", "50", "20", 2}), ".",
     StepVolume{"V = 100 × 50 × 20 mm³ = 100\u00A0000 mm³; × 2 = 0.0002000000 m³", "0.0002000000", "200\u00A0000"}},
    // 0.7853975 × 100 × 20 = 1 570.795 mm³ = 0.000001570795 m³, cut out.
    {"hole", Aperture({"Cylinder", "10", "20", "", 1}), ".",
     StepVolume{"V = 0.7853975 × 10² × 20 mm³ = 1\u00A0570.795 mm³; × 1 = -0.0000015708 m³", "-0.0000015708",
                "-1\u00A0570.8"}},
    {"hole_with_decimal_comma", Aperture({"Cylinder", "10", "20", "", 1}), ",",
     StepVolume{"V = 0,7853975 × 10² × 20 mm³ = 1\u00A0570,795 mm³; × 1 = -0,0000015708 m³", "-0,0000015708",
                "-1\u00A0570,8"}},
    // 900 × 40 ÷ 3 = 12 000; × 0.7853975 = 9 424.77 mm³ = 0.00000942477 m³.
    {"cone", Object({"Cone", "30", "40", "", 1}), ".",
     StepVolume{"V = 0.7853975 × 30² × 40 ÷ 3 mm³ = 9\u00A0424.77 mm³; × 1 = 0.0000094248 m³", "0.0000094248",
                "9\u00A0424.8"}},
    // 8 000 × 2 ÷ 3 = 5 333.333…; × 0.7853975 = 4 188.78666… mm³; three are 12 566.36 mm³,
    // cut out: 0.00001256636 m³, five significant digits 0.000012566.
    {"three_balls_cut_out", Aperture({"Sphere", "20", "", "", 3}), ".",
     StepVolume{"V = 0.7853975 × 20³ × 2 ÷ 3 mm³ = 4\u00A0188.786667 mm³; × 3 = -0.0000125660 m³", "-0.0000125660",
                "-12\u00A0566"}},
    // 60 × 30 × 25 ÷ 3 = 15 000 mm³; three are 45 000 mm³.
    {"three_pyramids", Object({"Pyramid", "60", "30", "25", 3}), ".",
     StepVolume{"V = 60 × 30 × 25 ÷ 3 mm³ = 15\u00A0000 mm³; × 3 = 0.0000450000 m³", "0.0000450000", "45\u00A0000"}},
    // √3 ÷ 2 = 0.8660254037…; × 100 × 10 = 866.0254037… mm³, ten decimals of a cubic metre.
    {"hexagonal_bar", Object({"Hexahedron", "10", "10", "", 1}), ".",
     StepVolume{"V = √3 ÷ 2 × 10² × 10 mm³ = 866.0254038 mm³; × 1 = 0.0000008660 m³", "0.0000008660", "866.03"}},
    // A plate of negative width subtracts what it adds.
    {"negative_width", Object({"Parallelepiped", "-100", "50", "20", 1}), ".",
     StepVolume{"V = (-100) × 50 × 20 mm³ = -100\u00A0000 mm³; × 1 = -0.0001000000 m³", "-0.0001000000",
                "-100\u00A0000"}},
    {"failed_add", Failed(Aperture({"Cylinder", "x", "20", "", 1}), "'x' is not a valid integer value."), ".",
     std::nullopt},
    {"no_solid_named", Object({"Choose Type", "1", "1", "1", 1}), ".", std::nullopt},
    {"impossible_prism", Object({"Prism2", "10", "4", "5", 1}), ".", std::nullopt},
    {"undo", PlainStep(StepKind::Undo), ".", std::nullopt},
    {"material", MaterialStep("Iron ( Fe )"), ".", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Steps, StepVolumeTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pondrix
