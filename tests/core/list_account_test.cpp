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

// The composition of the part at the end: which steps make it up.
struct CompositionCase {
    const char* name;
    PartsList steps;
    std::vector<std::size_t> composition;
};

void PrintTo(const CompositionCase& c, std::ostream* out) { *out << c.name; }

const SolidTexts BAD_HOLE{"Cylinder", "x", "20", "", 1};
const SolidTexts NO_SOLID{"Choose Type", "0", "0", "0", 1};

const CompositionCase COMPOSITION_CASES[] = {
    // The material gives the first add its density; Copper chosen last weighs nothing.
    {"TypicalRun",
     {MaterialStep("Iron ( Fe )"), Object(PLATES), Aperture(HOLE), MaterialStep("Copper ( Cu )")},
     {0, 1, 2}},
    {"UndoneAddAndItsUndoLeftOut", {MaterialStep("Iron ( Fe )"), Object(PLATES), Aperture(HOLE), Undo()}, {0, 1}},
    {"SecondUndoTakesNothingMore",
     {MaterialStep("Iron ( Fe )"), Object(PLATES), Aperture(HOLE), Undo(), Undo()},
     {0, 1}},
    {"FailedAddStays", {MaterialStep("Iron ( Fe )"), Object(PLATES), Aperture(BAD_HOLE)}, {0, 1, 2}},
    {"FailedAddTakenBackByUndo", {MaterialStep("Iron ( Fe )"), Object(PLATES), Aperture(BAD_HOLE), Undo()}, {0, 1}},
    // The add whose density does not read took no snapshot: the undo takes the plates back.
    {"UndoPastAnAddWithAnUnreadableDensity",
     {MaterialStep("Iron ( Fe )"), Object(PLATES), DensityStep("x"), Aperture(HOLE), Undo()},
     {3}},
    {"MaterialWhereTheWeightChanges",
     {MaterialStep("Iron ( Fe )"), Object(PLATES), MaterialStep("Copper ( Cu )"), Aperture(HOLE)},
     {0, 1, 2, 3}},
    {"MaterialChosenAndBackChangesNothing",
     {MaterialStep("Iron ( Fe )"), Object(PLATES), MaterialStep("Copper ( Cu )"), MaterialStep("Iron ( Fe )"),
      Aperture(HOLE)},
     {0, 1, 4}},
    {"OtherKeepsTheDensity",
     {MaterialStep("Iron ( Fe )"), Object(PLATES), MaterialStep("Other"), Aperture(HOLE)},
     {0, 1, 3}},
    {"TypedDensityInPlaceOfTheMaterial", {MaterialStep("Iron ( Fe )"), DensityStep("7850"), Object(PLATES)}, {1, 2}},
    {"DensityReadOnlyByAnUndoneAdd",
     {MaterialStep("Iron ( Fe )"), Object(PLATES), MaterialStep("Copper ( Cu )"), Aperture(HOLE), Undo()},
     {0, 1}},
    {"DensityReadByALaterAdd",
     {MaterialStep("Iron ( Fe )"), Object(PLATES), MaterialStep("Copper ( Cu )"), Aperture(HOLE), Undo(),
      Aperture(HOLE)},
     {0, 1, 2, 5}},
    {"AddNamingNoSolidWeighsAgain",
     {MaterialStep("Iron ( Fe )"), Object(PLATES), MaterialStep("Copper ( Cu )"), Object(NO_SOLID)},
     {0, 1, 2, 3}},
    {"PiecesAreNoRow", {MaterialStep("Iron ( Fe )"), Object(PLATES), PiecesStep(50)}, {0, 1}},
    // A model is an add like a solid, added or cut out; an undo takes it back.
    {"ModelsAreRows",
     {MaterialStep("Iron ( Fe )"), Object(PLATES), ModelStep({"hole.stl", "1570.8", "", ShapeSide::Apertures, 2}),
      ModelStep({"boss.step", "5000", "", ShapeSide::Objects, 1}), Undo()},
     {0, 1, 2}},
    {"NothingBeforeTheFirstAdd", {MaterialStep("Iron ( Fe )"), Undo()}, {}},
};

class ListComposition : public testing::TestWithParam<CompositionCase> {};

TEST_P(ListComposition, HoldsTheStepsThatCount)
{
    const CompositionCase& c = GetParam();
    EXPECT_EQ(AccountForList(Kept(c.steps)).composition, c.composition);
}

INSTANTIATE_TEST_SUITE_P(Steps, ListComposition, testing::ValuesIn(COMPOSITION_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// A list file may hold a reset: the part is made of what follows it.
TEST(ListComposition, ResetInAListStartsAgain)
{
    const PartsList steps{MaterialStep("Iron ( Fe )"), Object(PLATES), PlainStep(StepKind::Reset),
                          MaterialStep("Water"), Aperture(HOLE)};
    EXPECT_EQ(AccountForList(steps).composition, (std::vector<std::size_t>{3, 4}));
}

// A material of the user's own that the list names without its density takes it from the
// materials given.
TEST(ListComposition, OwnMaterialsGiveTheirDensity)
{
    const MaterialCatalogue materials(OwnMaterials{OwnMaterial{"Structural steel S235", 7850}});
    const PartsList steps{MaterialStep("Structural steel S235"), Object(PLATES), MaterialStep("Other"),
                          DensityStep("7850"), Aperture(HOLE)};
    EXPECT_EQ(AccountForList(steps, ".", materials).composition, (std::vector<std::size_t>{0, 1, 4}));
    // Without them, the name is no item and leaves the density at 0, which the plates are
    // weighed with; the typed density then changes the weight.
    EXPECT_EQ(AccountForList(steps).composition, (std::vector<std::size_t>{0, 1, 3, 4}));
}

}  // namespace
}  // namespace pondrix
