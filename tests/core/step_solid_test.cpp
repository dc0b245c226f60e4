// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/step_solid.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace pondrix {
namespace {

// Checks how the entry texts of an add step turn into a solid kind with numeric dimensions. Each
// case is built into a step with SolidStep, read by ReadStepSolid and compared with the expected
// solid, or with an empty optional where the step yields none. A failed read is therefore a plain
// result here, not an exception.
struct StepSolidCase {
    std::string name;
    StepKind kind;
    SolidTexts texts;
    // Holds kind and dimensions but no quantity: the plate is entered twice and still reads as one
    // 100 × 50 × 20 solid.
    std::optional<StepSolid> read;
};

// Test names show the case's name, not its bytes.
void PrintTo(const StepSolidCase& c, std::ostream* out) { *out << c.name; }

class StepSolidTest : public testing::TestWithParam<StepSolidCase> {};

TEST_P(StepSolidTest, ReadsWhatTheCalculationReads)
{
    const StepSolidCase& c = GetParam();
    EXPECT_EQ(ReadStepSolid(SolidStep(c.kind, c.texts)), c.read);
}

using enum ShapeKind;

// Either decimal sign is read, as in "7,5" and "-0.5", and a negative number is kept. The pipe is
// refused for its side alone, since its entries are all readable. The undo case carries a readable
// sphere, so its empty result comes from the step kind.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepSolidTest,
    testing::Values(
        StepSolidCase{"plate",
                      StepKind::Object,
                      {"Parallelepiped", "100", "50", "20", 2},
                      StepSolid{Parallelepiped, {100, 50, 20}}},
        // An entry the solid does not use is not read, so its text does not matter.
        StepSolidCase{"hole_ignores_c",
                      StepKind::Aperture,
                      {"Cylinder", "10", "20", "junk", 1},
                      StepSolid{Cylinder, {10, 20, 0}}},
        StepSolidCase{
            "sphere_reads_a_only", StepKind::Object, {"Sphere", "7,5", "", "", 1}, StepSolid{Sphere, {7.5f, 0, 0}}},
        StepSolidCase{
            "negative_fraction", StepKind::Object, {"Pipe", "-0.5", "0", "3", 1}, StepSolid{Pipe, {-0.5f, 0, 3}}},
        StepSolidCase{"bad_b", StepKind::Object, {"Cone", "10", "x", "", 1}, std::nullopt},
        StepSolidCase{"empty_a", StepKind::Aperture, {"Cone", "", "1", "", 1}, std::nullopt},
        StepSolidCase{"pipe_is_no_aperture", StepKind::Aperture, {"Pipe", "10", "5", "20", 1}, std::nullopt},
        StepSolidCase{"unknown_type", StepKind::Object, {"Choose Type", "1", "1", "1", 1}, std::nullopt},
        StepSolidCase{"not_an_add", StepKind::Undo, {"Sphere", "1", "", "", 1}, std::nullopt}),
    [](const testing::TestParamInfo<StepSolidCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pondrix
