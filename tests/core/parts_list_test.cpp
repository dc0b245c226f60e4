// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A parts list gives back every step exactly as it was kept, however long its texts.
#include "core/parts_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace pondrix;

namespace {

PartsStep Step(StepKind kind, std::string material, std::string type, std::string a, int quantity, std::string error)
{
    PartsStep step = PlainStep(kind);
    step.material = std::move(material);
    step.density = "7874";
    step.solid = {std::move(type), std::move(a), "50", "", quantity};
    step.volume = "0.0002000000";
    step.weight = "1.5748000000";
    step.error = std::move(error);
    return step;
}

// Steps whose texts cross the list's blocks, hold NUL bytes and are empty.
std::vector<PartsStep> Steps()
{
    return {
        Step(StepKind::Material, "Iron ( Fe )", "", "", 1, ""),
        Step(StepKind::Object, "", "Parallelepiped", "100", 1000, ""),
        Step(StepKind::Aperture, "", "Cylinder", std::string(200'000, '7'), 2, "'7777…' is not a valid integer value."),
        Step(StepKind::Undo, "", "", "", 1, ""),
        Step(StepKind::Object, "", std::string("Cyl\0nder", 8), "x", -5, ""),
        PlainStep(StepKind::Reset),
        Step(StepKind::Density, "", "", std::string(70'000, 'a'), 1, ""),
    };
}

}  // namespace

TEST(PartsList, GivesBackEachStepAsKept)
{
    PartsList list;
    const std::vector<PartsStep> steps = Steps();
    for (int round = 0; round < 3; ++round)
        for (const PartsStep& step : steps)
            list.push_back(step);
    ASSERT_EQ(list.size(), 3 * steps.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i], steps[i % steps.size()]) << i;
    EXPECT_EQ(list.back(), steps.back());
    std::size_t count = 0;
    for (const PartsStep& step : list)
        EXPECT_EQ(step, steps[count++ % steps.size()]);
    EXPECT_EQ(count, list.size());
}

TEST(PartsList, CopiesAndMoves)
{
    const std::vector<PartsStep> steps = Steps();
    PartsList list;
    for (const PartsStep& step : steps)
        list.push_back(step);
    // Its last block has room left.
    list.push_back(steps[0]);
    const PartsList copy = list;
    EXPECT_EQ(copy, list);
    PartsList other{PlainStep(StepKind::Undo)};
    EXPECT_FALSE(other == list);
    other = copy;
    EXPECT_EQ(other, list);

    PartsList moved = std::move(list);
    EXPECT_EQ(moved, copy);
    // A list moved from is empty and takes steps again in room of its own: steps added to
    // both afterwards stay apart.
    EXPECT_TRUE(list.empty());  // NOLINT(bugprone-use-after-move)
    list.push_back(PlainStep(StepKind::Undo));
    moved.push_back(PlainStep(StepKind::Reset));
    EXPECT_EQ(list, PartsList{PlainStep(StepKind::Undo)});
    EXPECT_EQ(moved.size(), steps.size() + 2);
    EXPECT_EQ(moved.back(), PlainStep(StepKind::Reset));

    moved.clear();
    EXPECT_TRUE(moved.empty());
    moved.push_back(steps[1]);
    EXPECT_EQ(moved[0], steps[1]);
    EXPECT_EQ(list, PartsList{PlainStep(StepKind::Undo)});
}
