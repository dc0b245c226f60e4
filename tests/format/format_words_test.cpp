// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The closest names for a misspelt one, the hints that name them, and the words of a list file.
#include "format/box_names.h"
#include "format/closest_names.h"
#include "format/list_words.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pondrix::format {
namespace {

TEST(ClosestNames, EditDistanceIgnoresTheCaseOfLetters)
{
    EXPECT_EQ(EditDistance("Cylnder", "Cylinder"), 1u);
    EXPECT_EQ(EditDistance("cylinder", "Cylinder"), 0u);
    EXPECT_EQ(EditDistance("Iron (Fe)", "Iron ( Fe )"), 2u);
    EXPECT_EQ(EditDistance("", "Cone"), 4u);
    EXPECT_EQ(EditDistance("kitten", "sitting"), 3u);
}

TEST(ClosestNames, NearestFirstTiesInOrderAndNoneWhenFar)
{
    const std::array<std::string_view, 5> names{"Cylinder", "Prism1", "Prism2", "Cone", "Sphere"};
    EXPECT_EQ(ClosestNames("Cylnder", names), std::vector<std::string_view>{"Cylinder"});
    EXPECT_EQ(ClosestNames("Prism", names), (std::vector<std::string_view>{"Prism1", "Prism2"}));
    EXPECT_EQ(ClosestNames("Pipe", names), std::vector<std::string_view>{});
    EXPECT_EQ(ClosestNames("", names), std::vector<std::string_view>{});
}

struct CutOffCase {
    const char* name;
    std::string_view text;
    std::vector<std::string_view> closest;
};

void PrintTo(const CutOffCase& c, std::ostream* os) { *os << c.name; }

class ClosestNamesCutOff : public ::testing::TestWithParam<CutOffCase> {};

// A name is suggested up to half the longer text's length in edits, and in difference of
// length, and not one edit beyond.
TEST_P(ClosestNamesCutOff, SuggestsUpToHalfWayWrong)
{
    const std::array<std::string_view, 3> names{"Cone", "Ice", "Iron ( Fe )"};
    EXPECT_EQ(ClosestNames(GetParam().text, names), GetParam().closest);
}

const CutOffCase CUT_OFF_CASES[] = {
    // Cone: 4 letters, so 2 edits at most.
    {"CoinIsTwoEditsFromCone", "Coin", {"Cone"}},
    {"CainIsThreeEditsFromCone", "Cain", {}},
    {"CoIsTwoLettersShorterThanCone", "Co", {"Cone"}},
    {"CIsThreeLettersShorterThanCone", "C", {}},
    // Ice: 3 letters, so 1 edit at most.
    {"IcIsOneEditFromIce", "Ic", {"Ice"}},
    {"IIsTwoEditsFromIce", "I", {}},
    {"IxeIsOneEditFromIce", "Ixe", {"Ice"}},
    {"IxxIsTwoEditsFromIce", "Ixx", {}},
    // A name with a part in parentheses is also as near as its name before them.
    {"IronIsIronWithoutItsSymbol", "Iron", {"Iron ( Fe )"}},
    {"IronWithoutBlanksIsTwoEdits", "Iron (Fe)", {"Iron ( Fe )"}},
    {"IrnIsOneEditFromIron", "irn", {"Iron ( Fe )"}},
    {"FeAloneIsNoName", "Fe", {}},
};

INSTANTIATE_TEST_SUITE_P(Names, ClosestNamesCutOff, ::testing::ValuesIn(CUT_OFF_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

struct HintCase {
    const char* name;
    PartsStep step;
    std::optional<std::string> hint;
};

void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }

class NameHints : public ::testing::TestWithParam<HintCase> {};

// The window's hint is the batch's fault, without the whole box where nothing is close.
TEST_P(NameHints, SayWhatTheRowMostLikelyMeans) { EXPECT_EQ(StepNameHint(GetParam().step), GetParam().hint); }

const HintCase HINT_CASES[] = {
    {"MaterialWithoutItsSymbol", MaterialStep("Iron"),
     "'Iron' is not in the material box; did you mean 'Iron ( Fe )'?"},
    {"MaterialHalfWayWrong", MaterialStep("Ic"), "'Ic' is not in the material box; did you mean 'Ice'?"},
    {"ObjectHalfWayWrong", SolidStep(StepKind::Object, {"Coin", "1", "2", "", 1}),
     "'Coin' is not in the object type box; did you mean 'Cone'?"},
    {"ApertureCloseToTwo", SolidStep(StepKind::Aperture, {"Prism", "1", "2", "3", 1}),
     "'Prism' is not in the aperture type box; did you mean 'Prism1' or 'Prism2'?"},
    {"PipeIsNoAperture", SolidStep(StepKind::Aperture, {"Pipe", "1", "2", "3", 1}),
     "'Pipe' is not in the aperture type box."},
    {"NothingClose", MaterialStep("Xyz"), "'Xyz' is not in the material box."},
    {"MaterialItem", MaterialStep("Iron ( Fe )"), std::nullopt},
    {"BoxStartingText", MaterialStep("Choose Material"), std::nullopt},
    {"TypeItem", SolidStep(StepKind::Object, {"Pipe", "1", "2", "3", 1}), std::nullopt},
    {"DensityNamesNoItem", DensityStep("Iron"), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Steps, NameHints, ::testing::ValuesIn(HINT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StepNames, ReadAndWrittenAlike)
{
    for (const auto& [kind, name] : {std::pair{StepKind::Material, "material"},
                                     {StepKind::Density, "density"},
                                     {StepKind::Object, "object"},
                                     {StepKind::Aperture, "aperture"},
                                     {StepKind::Undo, "undo"},
                                     {StepKind::Reset, "reset"}}) {
        EXPECT_EQ(StepName(kind), name);
        EXPECT_EQ(StepNamed(name), kind);
    }
    EXPECT_EQ(StepNamed("Undo"), std::nullopt);
}

}  // namespace
}  // namespace pondrix::format
