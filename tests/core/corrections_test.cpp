// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Corrections of a list: each ends where a fresh session that took the corrected list ends.
#include "core/corrections.h"

#include "core/list_account.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace pondrix {
namespace {

// The flange of structural steel, fifty pieces, as pieces_test.cpp works it out by hand.
const SolidTexts DISC{"Cylinder", "150", "20", "", 1};
const SolidTexts BORE{"Cylinder", "50", "20", "", 1};
const SolidTexts HOLES{"Cylinder", "14", "20", "", 6};

PartsStep Object(const SolidTexts& solid) { return SolidStep(StepKind::Object, solid); }
PartsStep Aperture(const SolidTexts& solid) { return SolidStep(StepKind::Aperture, solid); }
SolidTexts With(SolidTexts solid, std::string a, int quantity)
{
    solid.a = std::move(a);
    solid.quantity = quantity;
    return solid;
}

PartsList Flange(const SolidTexts& bore, const SolidTexts& holes)
{
    return {DensityStep("7850"), Object(DISC), Aperture(bore), Aperture(holes), PiecesStep(50)};
}

// The texts a correction leaves: per piece and for all fifty.
struct Totals {
    std::string volume;
    std::string weight;
    std::string allVolume;
    std::string allWeight;
};

struct CorrectionCase {
    const char* name;
    PartsList before;
    std::function<ListCorrection(const PartsList&)> correction;
    PartsList after;  // the corrected list, written out by hand
    Totals totals;
    std::string boreError = "";  // the error box's text beside the bore, step 3 of the list
};

void PrintTo(const CorrectionCase& c, std::ostream* out) { *out << c.name; }

const Totals FLANGE{"0.0002956900", "2.3211000000", "0.0147840000", "116.0600000000"};

std::vector<std::size_t> Rows(const PartsList& steps) { return AccountForList(steps).composition; }

const CorrectionCase CORRECTION_CASES[] = {
    // Typed as Ø55 three steps back.
    {"BoreDiameterEdited", Flange(With(BORE, "55", 1), HOLES),
     [](const PartsList& steps) { return EditedDimension(steps, 2, 0, "50"); }, Flange(BORE, HOLES), FLANGE},
    // Six holes to the piece, first entered as one.
    {"HoleQuantityEdited", Flange(BORE, With(HOLES, "14", 1)),
     [](const PartsList& steps) { return EditedQuantity(steps, 3, 6); }, Flange(BORE, HOLES), FLANGE},
    // The flange without its holes: the totals after the bore, 0.000314158998662605881690979003906
    // m³ and 2.4661481380462646484375 kg a piece, times fifty 0.0157079499... and 123.3074069...
    {"HolesRemoved",
     Flange(BORE, HOLES),
     [](const PartsList&) { return RemovedStep(3); },
     {DensityStep("7850"), Object(DISC), Aperture(BORE), PiecesStep(50)},
     {"0.0003141600", "2.4661000000", "0.0157080000", "123.3100000000"}},
    // The holes first: single(0.000353428884... - 18 472.5492e-9) = 0.000334956333973..., then
    // the bore leaves the same single as before.
    {"HolesMovedUp",
     Flange(BORE, HOLES),
     [](const PartsList& steps) { return *MovedRow(Rows(steps), 3, -1); },
     {DensityStep("7850"), Object(DISC), Aperture(HOLES), Aperture(BORE), PiecesStep(50)},
     FLANGE},
    // Past an add that was undone: the moved row goes beside its neighbour row, and the undone
    // add stays before its undo.
    {"HolesMovedUpPastAnUndoneAdd",
     {DensityStep("7850"), Object(DISC), Aperture(BORE), Aperture(With(HOLES, "140", 1)), PlainStep(StepKind::Undo),
      Aperture(HOLES), PiecesStep(50)},
     [](const PartsList& steps) { return *MovedRow(Rows(steps), 3, -1); },
     {DensityStep("7850"), Object(DISC), Aperture(HOLES), Aperture(BORE), Aperture(With(HOLES, "140", 1)),
      PlainStep(StepKind::Undo), PiecesStep(50)},
     FLANGE},
    {"BoreMovedDown",
     Flange(BORE, HOLES),
     [](const PartsList& steps) { return *MovedRow(Rows(steps), 2, +1); },
     {DensityStep("7850"), Object(DISC), Aperture(HOLES), Aperture(BORE), PiecesStep(50)},
     FLANGE},
    // A typing slip in the correction: the bore fails with the error box's text, the rest stays,
    // the disc less its holes: 0.000334956333973... m³ and 2.62940716743... kg a piece.
    {"EditThatMakesTheStepFail",
     Flange(BORE, HOLES),
     [](const PartsList& steps) { return EditedDimension(steps, 2, 0, "5O"); },
     Flange(With(BORE, "5O", 1), HOLES),
     {"0.0003349600", "2.6294000000", "0.0167480000", "131.4700000000"},
     "'5O' is not a valid integer value."},
};

class Correction : public testing::TestWithParam<CorrectionCase> {};

// A corrected session goes on as the window's did: its separator, its materials and the
// currency a material's price is in, which a list does not hold.
TEST(CorrectionKeeps, TheSeparatorTheMaterialsAndTheCurrency)
{
    const MaterialCatalogue materials(OwnMaterials{OwnMaterial{"Structural steel S235", 7850, 2.1f}});
    Session session = RunAgain(Flange(BORE, HOLES), ",", materials);
    session.SetCurrency("€");
    ListCorrections corrections;
    ASSERT_EQ(corrections.Correct(session, RemovedStep(2)), std::nullopt);
    EXPECT_EQ(session.DecimalSeparator(), ",");
    EXPECT_EQ(session.Currency(), "€");
    ASSERT_TRUE(corrections.TakeBack(session));
    EXPECT_EQ(session.Currency(), "€");
    session.ChooseMaterial("Structural steel S235");
    EXPECT_EQ(session.View().price, "2,1");
    EXPECT_EQ(session.View().currency, "€");
}

TEST_P(Correction, EndsAsAFreshSessionThatTookTheCorrectedList)
{
    const CorrectionCase& c = GetParam();
    Session session = RunAgain(c.before, ".", {});
    ListCorrections corrections;
    ASSERT_EQ(corrections.Correct(session, c.correction(session.Steps())), std::nullopt);

    Session fresh(".", Session::Keeping::PartsList);
    for (const PartsStep& step : c.after)
        fresh.Take(step);
    EXPECT_EQ(session.View(), fresh.View());
    EXPECT_EQ(session.Steps(), fresh.Steps());
    const PieceTotals totals = session.Totals();
    EXPECT_EQ(totals.volume, c.totals.volume);
    EXPECT_EQ(totals.weight, c.totals.weight);
    EXPECT_EQ(totals.allVolume, c.totals.allVolume);
    EXPECT_EQ(totals.allWeight, c.totals.allWeight);
    EXPECT_EQ(session.Steps()[2].error, c.boreError);
    EXPECT_EQ(corrections.Count(), 1u);

    // Taken back, the list runs as it did before.
    ASSERT_TRUE(corrections.TakeBack(session));
    EXPECT_EQ(session.Steps(), RunAgain(c.before, ".", {}).Steps());
    EXPECT_FALSE(corrections.TakeBack(session));
}

INSTANTIATE_TEST_SUITE_P(Flange, Correction, testing::ValuesIn(CORRECTION_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// As many corrections are taken back as were made, the last first, and the steps taken
// since stay.
TEST(ListCorrections, TakenBackOneByOneKeepingLaterSteps)
{
    const PartsList typed = Flange(With(BORE, "55", 1), With(HOLES, "14", 1));
    Session session = RunAgain(typed, ".", {});
    ListCorrections corrections;
    corrections.Correct(session, EditedDimension(session.Steps(), 2, 0, "50"));
    corrections.Correct(session, EditedQuantity(session.Steps(), 3, 6));
    session.AddObject(session.View().density, {"Parallelepiped", "10", "10", "10", 1});
    EXPECT_EQ(corrections.Count(), 2u);

    ASSERT_TRUE(corrections.TakeBack(session));
    PartsList expected = Flange(BORE, With(HOLES, "14", 1));
    expected.push_back(Object({"Parallelepiped", "10", "10", "10", 1}));
    EXPECT_EQ(session.Steps(), RunAgain(expected, ".", {}).Steps());
    ASSERT_TRUE(corrections.TakeBack(session));
    expected = typed;
    expected.push_back(Object({"Parallelepiped", "10", "10", "10", 1}));
    EXPECT_EQ(session.Steps(), RunAgain(expected, ".", {}).Steps());
    EXPECT_EQ(corrections.Count(), 0u);
}

// A move helps reading and changes no total: moved above the change to copper, the hole
// would be weighed with iron, so it stays.
TEST(ListCorrections, MoveThatWouldChangeTheTotalsIsNotMade)
{
    const PartsList steps{MaterialStep("Iron ( Fe )"), Object({"Parallelepiped", "100", "50", "20", 2}),
                          MaterialStep("Copper ( Cu )"), Aperture({"Cylinder", "10", "20", "", 1})};
    Session session = RunAgain(steps, ".", {});
    const Session before = session;
    ListCorrections corrections;
    const auto move = MovedRow(Rows(session.Steps()), 3, -1);
    ASSERT_TRUE(move);
    EXPECT_EQ(corrections.Correct(session, *move), std::string(MOVE_CHANGES_TOTALS));
    EXPECT_EQ(session.Steps(), before.Steps());
    EXPECT_EQ(corrections.Count(), 0u);
}

TEST(ListCorrections, NoMovePastEitherEnd)
{
    const std::vector<std::size_t> rows{1, 2, 4};
    EXPECT_EQ(MovedRow(rows, 0, -1), std::nullopt);
    EXPECT_EQ(MovedRow(rows, 2, +1), std::nullopt);
    EXPECT_EQ(MovedRow(rows, 2, -1), (ListCorrection{ListCorrection::Kind::Move, 4, 2, {}}));
}

// Only an object or an aperture has dimensions and a quantity, within the boxes' range.
TEST(ListCorrections, EditsOnlyWhatASolidHas)
{
    const PartsList steps = Flange(BORE, HOLES);
    EXPECT_THROW(EditedDimension(steps, 0, 0, "1"), std::invalid_argument);
    EXPECT_THROW(EditedQuantity(steps, 4, 6), std::invalid_argument);
    EXPECT_THROW(EditedQuantity(steps, 3, 0), std::invalid_argument);
    EXPECT_THROW(EditedQuantity(steps, 3, 1001), std::invalid_argument);
    EXPECT_EQ(EditedQuantity(steps, 3, 1000).step.solid.quantity, 1000);
}

}  // namespace
}  // namespace pondrix
