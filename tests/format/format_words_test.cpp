// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The closest names for a misspelt one, and the words of a list file.
#include "format/closest_names.h"
#include "format/list_words.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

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
