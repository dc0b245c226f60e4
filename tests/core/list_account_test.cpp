// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A parts list run again for what its report says beyond each step's totals.
#include "core/list_account.h"

#include "core/session.h"

#include <gtest/gtest.h>

#include <vector>

namespace pondrix {
namespace {

const SolidTexts PLATES{"Parallelepiped", "100", "50", "20", 2};
const SolidTexts HOLE{"Cylinder", "10", "20", "", 1};

PartsStep Object(const SolidTexts& solid) { return SolidStep(StepKind::Object, solid); }
PartsStep Aperture(const SolidTexts& solid) { return SolidStep(StepKind::Aperture, solid); }
PartsStep Undo() { return PlainStep(StepKind::Undo); }

// The steps as the window's session keeps them, with what was shown after each.
PartsList Kept(const PartsList& steps)
{
    Session session(".", Session::Keeping::PartsList);
    for (const PartsStep& step : steps)
        session.Take(step);
    return session.Steps();
}

TEST(ListAccount, TypicalRunThenCopperChosen)
{
    const ListAccount account = AccountForList(
        Kept({MaterialStep("Iron ( Fe )"), Object(PLATES), Aperture(HOLE), MaterialStep("Copper ( Cu )")}));
    EXPECT_EQ(account.backBefore, (std::vector<std::size_t>{0, 0, 0, 0}));
    EXPECT_EQ(account.weighed, (Weighing{"Iron ( Fe )", 7874}));
    EXPECT_FALSE(account.belowZero);
}

TEST(ListAccount, ApertureFirstIsBelowZero)
{
    const ListAccount account = AccountForList(Kept({MaterialStep("Iron ( Fe )"), Aperture(HOLE)}));
    EXPECT_TRUE(account.belowZero);
}

// Undo goes back to the totals before the add that took the snapshot, with that add's weighing.
TEST(ListAccount, UndoGoesBackBeforeTheLastAdd)
{
    const ListAccount account = AccountForList(Kept(
        {MaterialStep("Iron ( Fe )"), Object(PLATES), MaterialStep("Copper ( Cu )"), Aperture(HOLE), Undo(), Undo()}));
    EXPECT_EQ(account.backBefore, (std::vector<std::size_t>{0, 0, 0, 0, 4, 4}));
    EXPECT_EQ(account.weighed, (Weighing{"Iron ( Fe )", 7874}));
    EXPECT_FALSE(account.belowZero);
}

// An add that fails after reading its density takes the snapshot: undo then puts back the
// totals just before it, worked out as before it.
TEST(ListAccount, FailedAddTakesTheSnapshot)
{
    const ListAccount account =
        AccountForList(Kept({MaterialStep("Iron ( Fe )"), Object(PLATES), MaterialStep("Copper ( Cu )"),
                             Aperture({"Cylinder", "x", "20", "", 1}), Undo()}));
    EXPECT_EQ(account.backBefore, (std::vector<std::size_t>{0, 0, 0, 0, 4}));
    EXPECT_EQ(account.weighed, (Weighing{"Iron ( Fe )", 7874}));
}

// An add whose density does not read takes none: undo goes back before the add before it.
TEST(ListAccount, AddWithAnUnreadableDensityTakesNoSnapshot)
{
    const ListAccount account =
        AccountForList(Kept({MaterialStep("Iron ( Fe )"), Object(PLATES), DensityStep("x"), Aperture(HOLE), Undo()}));
    EXPECT_EQ(account.backBefore, (std::vector<std::size_t>{0, 0, 0, 0, 2}));
    EXPECT_EQ(account.weighed, std::nullopt);
}

TEST(ListAccount, UndoBeforeAnyAddGoesBackToTheStart)
{
    const ListAccount account = AccountForList(Kept({MaterialStep("Iron ( Fe )"), Undo()}));
    EXPECT_EQ(account.backBefore, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(account.weighed, std::nullopt);
}

// A list file may hold a reset; an undo after it goes back to the totals it left.
TEST(ListAccount, ResetInAListStartsAgain)
{
    const ListAccount account = AccountForList(
        {MaterialStep("Iron ( Fe )"), Object(PLATES), PlainStep(StepKind::Reset), DensityStep("1000"), Undo()});
    EXPECT_EQ(account.backBefore, (std::vector<std::size_t>{0, 0, 0, 0, 4}));
    EXPECT_EQ(account.weighed, std::nullopt);
}

}  // namespace
}  // namespace pondrix
