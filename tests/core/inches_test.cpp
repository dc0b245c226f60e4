// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation in inches and pounds: adds, switches between the units and the parts list
// that records them. Every expected text and value is worked out by hand: an add is the
// metric chain with 1 in place of MM3_TO_M3, and a switch takes each field to the single
// nearest to its value times the factor.
#include "core/calc_state.h"
#include "core/list_account.h"
#include "core/number_text.h"
#include "core/session.h"
#include "core/step_volume.h"
#include "core/weighing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pondrix {
namespace {

const SolidTexts PLATES{"Parallelepiped", "100", "50", "20", 2};
const SolidTexts HOLE{"Cylinder", "10", "20", "", 1};
const SolidTexts STEEL_BAR{"Parallelepiped", "2", "1", "36", 1};

// A typical run in millimetres: iron, two plates 100 x 50 x 20, a hole 10 x 20.
void TypicalRun(CalcState& state)
{
    state.AddObject("7874", 2, "Parallelepiped", "100", "50", "20");
    state.AddAperture("7874", "Cylinder", "10", 1, "20", "");
}

// Each field of the typical run becomes the single nearest to it times its factor:
// 0.000198429203010164201259613037109375 m³ × (1 / 1.6387064e-5), 1.5624315738677978515625 kg
// × (1 / 0.45359237), 7874 kg/m³ × 1.6387064e-5 / 0.45359237, and the undo fields
// 0.000199999994947575032711029052734375 m³ and 1.574800014495849609375 kg likewise.
TEST(SwitchUnits, ConvertsEachFieldByItsFactor)
{
    CalcState state;
    TypicalRun(state);
    ASSERT_EQ(state.Volume(), 0.000198429203010164201259613037109375f);
    const CalcFields metric = state.Fields();

    state.SwitchUnits(Units::Inches);
    EXPECT_EQ(state.CurrentUnits(), Units::Inches);
    const CalcFields& inches = state.Fields();
    EXPECT_EQ(inches.volume, 12.1088924407958984375f);
    EXPECT_EQ(inches.weight, 3.444571971893310546875f);
    EXPECT_EQ(inches.density, 0.2844662964344024658203125f);
    EXPECT_EQ(inches.undoVolume, 12.2047481536865234375f);
    EXPECT_EQ(inches.undoWeight, 3.4718396663665771484375f);
    // Dimensions and quantities stay as they were read.
    EXPECT_EQ(inches.object, metric.object);
    EXPECT_EQ(inches.aperture, metric.aperture);
    EXPECT_EQ(inches.objectQuantity, metric.objectQuantity);
    EXPECT_EQ(inches.apertureQuantity, metric.apertureQuantity);
    EXPECT_EQ(state.WeighedDensity(), 0.2844662964344024658203125f);

    // Back again with the reverse factors: every field but the volume comes back to the bit;
    // the volume, rounded to single twice, lands one step below where it started.
    state.SwitchUnits(Units::Millimetres);
    const CalcFields& back = state.Fields();
    EXPECT_EQ(back.volume, 0.00019842918845824897289276123046875f);
    EXPECT_EQ(back.weight, metric.weight);
    EXPECT_EQ(back.density, 7874.0f);
    EXPECT_EQ(back.undoVolume, metric.undoVolume);
    EXPECT_EQ(back.undoWeight, metric.undoWeight);
    EXPECT_EQ(state.WeighedDensity(), 7874.0f);
}

TEST(SwitchUnits, ToTheUnitsItIsInChangesNothing)
{
    CalcState state;
    TypicalRun(state);
    const CalcFields before = state.Fields();
    state.SwitchUnits(Units::Millimetres);
    EXPECT_EQ(state.Fields(), before);
}

TEST(SwitchUnits, ResetKeepsTheUnits)
{
    CalcState state;
    state.SwitchUnits(Units::Inches);
    state.AddObject("0.2836", 1, "Parallelepiped", "2", "1", "36");
    state.ResetAll();
    EXPECT_EQ(state.CurrentUnits(), Units::Inches);
    EXPECT_EQ(state.Fields(), CalcFields{});
}

// The 2 x 1 x 36 in steel bar at 0.2836 lb/in³: 72 in³ exactly, and 72 times the single
// nearest 0.2836 (0.2836000025272369384765625) is 20.4192001819610595703125, whose single is
// 20.419200897216796875 lb.
TEST(InchAdd, SteelBar)
{
    CalcState state;
    state.SwitchUnits(Units::Inches);
    state.AddObject("0.2836", 1, "Parallelepiped", "2", "1", "36");
    EXPECT_EQ(state.Volume(), 72.0f);
    EXPECT_EQ(state.Weight(), 20.419200897216796875f);
    EXPECT_EQ(FormatTotal(state.Volume()), "72.0000000000");
    EXPECT_EQ(FormatTotal(state.Weight()), "20.4190000000");
}

enum class Step { Material, Density, Object, Aperture, Undo, Reset, Units };

struct StepInput {
    Step step;
    std::string text;
    SolidTexts panel = {};
    Units units = Units::Millimetres;
};

StepInput ToInches() { return {Step::Units, "", {}, Units::Inches}; }
StepInput ToMillimetres() { return {Step::Units, "", {}, Units::Millimetres}; }

struct Shown {
    std::string density;
    std::string volume;
    std::string weight;
    std::string error;
    Units units;
};

struct InchCase {
    const char* name;
    std::vector<StepInput> steps;
    Shown shown;  // after the last step
};

void PrintTo(const InchCase& c, std::ostream* out) { *out << c.name; }

const InchCase INCH_CASES[] = {
    {"steel_bar",
     {ToInches(), {Step::Object, "0.2836", STEEL_BAR}},
     {"0.2836", "72.0000000000", "20.4190000000", "", Units::Inches}},
    // Iron is 7874 kg/m³ × 1.6387064e-5 / 0.45359237, whose single 0.2844662964344024658203125
    // reads back from 0.2844663 and from no shorter text.
    {"iron_is_shown_in_pounds_per_cubic_inch",
     {ToInches(), {Step::Material, "Iron ( Fe )"}},
     {"0.2844663", "", "", "", Units::Inches}},
    // 0.7853975 × 1 × 1 × 10 in³ of iron.
    {"iron_rod",
     {ToInches(), {Step::Material, "Iron ( Fe )"}, {Step::Object, "0.2844663", {"Cylinder", "1", "10", "", 1}}},
     {"0.2844663", "7.8540000000", "2.2342000000", "", Units::Inches}},
    // Two holes of a quarter inch, 10 in deep, out of it: 7.853975 - 2 × 0.7853975 × 0.25² × 10.
    {"iron_rod_with_two_holes",
     {ToInches(),
      {Step::Material, "Iron ( Fe )"},
      {Step::Object, "0.2844663", {"Cylinder", "1", "10", "", 1}},
      {Step::Aperture, "0.2844663", {"Cylinder", "1/4", "10", "", 2}}},
     {"0.2844663", "6.8722000000", "1.9549000000", "", Units::Inches}},
    // 1/2 × 3/4 × 1 1/2 = 0.5625 in³, at the single nearest 0.1.
    {"box_of_fractions",
     {ToInches(), {Step::Object, "0.1", {"Parallelepiped", "1/2", "3/4", "1 1/2", 1}}},
     {"0.1", "0.5625000000", "0.0562500000", "", Units::Inches}},
    // 3 × 0.7853975 × 1³ × 2 / 3 in³.
    {"three_balls",
     {ToInches(), {Step::Object, "0.2836", {"Sphere", "1", "", "", 3}}},
     {"0.2836", "1.5708000000", "0.4454800000", "", Units::Inches}},
    // Aluminium, 2700 kg/m³, is 0.09754369 lb/in³; a pipe 2 in across, bore 1-1/2, 12 long:
    // 0.7853975 × (4 - 2.25) × 12 in³.
    {"aluminium_pipe",
     {ToInches(), {Step::Material, "Aluminium ( Al )"}, {Step::Object, "0.09754369", {"Pipe", "2", "1-1/2", "12", 1}}},
     {"0.09754369", "16.4930000000", "1.6088000000", "", Units::Inches}},
    {"malformed_fraction_fails_and_keeps_the_results",
     {ToInches(), {Step::Object, "0.2836", STEEL_BAR}, {Step::Object, "0.2836", {"Cylinder", "1/0", "2", "", 1}}},
     {"0.2836", "72.0000000000", "20.4190000000", "'1/0' is not a valid fraction: the denominator is zero.",
      Units::Inches}},
    {"fraction_typed_as_inches_fails",
     {ToInches(), {Step::Object, "0.2836", {"Cylinder", "1/2in", "2", "", 1}}},
     {"0.2836", "", "", "'1/2in' is not a valid fraction: the denominator may hold digits only.", Units::Inches}},
    {"millimetres_refuse_a_fraction",
     {{Step::Object, "7874", {"Cylinder", "1/2", "2", "", 1}}},
     {"7874", "", "", "'1/2' is not a valid integer value.", Units::Millimetres}},
    // The typical run's fields switched (see SwitchUnits above), and back.
    {"typical_run_switched_to_inches",
     {{Step::Material, "Iron ( Fe )"}, {Step::Object, "7874", PLATES}, {Step::Aperture, "7874", HOLE}, ToInches()},
     {"0.2844663", "12.1090000000", "3.4446000000", "", Units::Inches}},
    {"typical_run_switched_there_and_back",
     {{Step::Material, "Iron ( Fe )"},
      {Step::Object, "7874", PLATES},
      {Step::Aperture, "7874", HOLE},
      ToInches(),
      ToMillimetres()},
     {"7874", "0.0001984300", "1.5624000000", "", Units::Millimetres}},
    {"undo_after_a_switch_brings_back_the_converted_totals",
     {{Step::Material, "Iron ( Fe )"},
      {Step::Object, "7874", PLATES},
      {Step::Aperture, "7874", HOLE},
      ToInches(),
      {Step::Undo, ""}},
     {"0.2844663", "12.2050000000", "3.4718000000", "", Units::Inches}},
    // The bar's 72 in³ is 0.001179868608 m³, its 20.4192 lb 9.2619... kg, and 0.2836 lb/in³
    // 7850.02099609375 kg/m³, a text of fifteen digits that reads back.
    {"steel_bar_in_millimetres",
     {ToInches(), {Step::Object, "0.2836", STEEL_BAR}, ToMillimetres()},
     {"7850.02099609375", "0.0011799000", "9.2620000000", "", Units::Millimetres}},
    // Before any add the results stay empty; the density entry shows the state's density.
    {"switch_before_any_add_keeps_the_fields_empty", {ToInches()}, {"0", "", "", "", Units::Inches}},
    {"switch_again_to_the_same_units_changes_nothing",
     {ToInches(), {Step::Object, "0.2836", STEEL_BAR}, ToInches()},
     {"0.2836", "72.0000000000", "20.4190000000", "", Units::Inches}},
    // A typed density reaches the state only at an add: the switch shows the state's density.
    {"typed_density_not_yet_read_gives_way",
     {{Step::Material, "Water"}, {Step::Density, "8000"}, ToInches()},
     {"0.03612729", "", "", "", Units::Inches}},
    {"reset_keeps_the_units",
     {ToInches(), {Step::Object, "0.2836", STEEL_BAR}, {Step::Reset, ""}},
     {"0", "", "", "", Units::Inches}},
};

const SessionView& Take(Session& session, const StepInput& input)
{
    switch (input.step) {
    case Step::Material:
        return session.ChooseMaterial(input.text);
    case Step::Density:
        return session.TypeDensity(input.text);
    case Step::Object:
        return session.AddObject(input.text, input.panel);
    case Step::Aperture:
        return session.AddAperture(input.text, input.panel);
    case Step::Undo:
        return session.Undo();
    case Step::Reset:
        return session.Reset();
    case Step::Units:
        return session.SwitchUnits(input.units);
    }
    return session.View();
}

class InchSession : public testing::TestWithParam<InchCase> {};

TEST_P(InchSession, ShowsTheWindowTexts)
{
    const InchCase& c = GetParam();
    Session session(".", Session::Keeping::PartsList);
    for (const StepInput& input : c.steps)
        Take(session, input);
    const SessionView& view = session.View();
    EXPECT_EQ(view.density, c.shown.density);
    EXPECT_EQ(view.volume, c.shown.volume);
    EXPECT_EQ(view.weight, c.shown.weight);
    EXPECT_EQ(view.error, c.shown.error);
    EXPECT_EQ(view.units, c.shown.units);

    // The list the session kept runs again from a fresh start to the same texts; a list that
    // holds no step yet records no units either.
    Session again(".", Session::Keeping::PartsList);
    for (const PartsStep& step : session.Steps())
        again.Take(step);
    EXPECT_EQ(again.View().density, view.density);
    EXPECT_EQ(again.View().volume, view.volume);
    EXPECT_EQ(again.View().weight, view.weight);
    if (!session.Steps().empty()) {
        EXPECT_EQ(again.View().units, view.units);
    }
    EXPECT_EQ(again.Steps(), session.Steps());
}

INSTANTIATE_TEST_SUITE_P(Steps, InchSession, testing::ValuesIn(INCH_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

PartsStep Shown(PartsStep step, std::string volume, std::string weight)
{
    step.volume = std::move(volume);
    step.weight = std::move(weight);
    return step;
}

// A list that starts in inches records so before its first step, however the session came
// to be in inches; one switched to inches by its first step needs no more.
TEST(InchList, OpensWithTheUnitsItStartedIn)
{
    Session session(".", Session::Keeping::PartsList);
    session.Reset(Units::Inches);
    EXPECT_TRUE(session.Steps().empty());
    session.AddObject("0.2836", STEEL_BAR);
    const PartsList expected{
        Shown(UnitsStep(Units::Inches), "", ""),
        Shown(DensityStep("0.2836"), "", ""),
        Shown(SolidStep(StepKind::Object, STEEL_BAR), "72.0000000000", "20.4190000000"),
    };
    EXPECT_EQ(session.Steps(), expected);

    session.Reset();
    EXPECT_TRUE(session.Steps().empty());
    session.SwitchUnits(Units::Millimetres);
    EXPECT_EQ(session.Steps(), (PartsList{Shown(UnitsStep(Units::Millimetres), "", "")}));
}

TEST(InchList, PendingStepsOfAnEmptyListInInchesOpenWithTheUnits)
{
    Session session(".", Session::Keeping::PartsList);
    EXPECT_TRUE(session.PendingSteps("0").empty());
    EXPECT_EQ(session.PendingSteps("7850"), (std::vector<PartsStep>{Shown(DensityStep("7850"), "", "")}));
    session.Reset(Units::Inches);
    EXPECT_EQ(session.PendingSteps("0.2836"),
              (std::vector<PartsStep>{Shown(UnitsStep(Units::Inches), "", ""), Shown(DensityStep("0.2836"), "", "")}));
    session.ChooseMaterial("Water");
    EXPECT_EQ(session.PendingSteps("0.03"), (std::vector<PartsStep>{Shown(DensityStep("0.03"), "", "")}));
}

TEST(InchList, UnitsStepKeepsItsUnitsInTheList)
{
    PartsList list{UnitsStep(Units::Inches), UnitsStep(Units::Millimetres), PlainStep(StepKind::Undo)};
    EXPECT_EQ(list[0].kind, StepKind::Units);
    EXPECT_EQ(list[0].units, Units::Inches);
    EXPECT_EQ(list[1].units, Units::Millimetres);
    EXPECT_EQ(list[2].kind, StepKind::Undo);
}

TEST(InchList, AccountGivesTheUnitsAfterEachStep)
{
    const ListAccount account = AccountForList({MaterialStep("Iron ( Fe )"), UnitsStep(Units::Inches),
                                                SolidStep(StepKind::Object, STEEL_BAR), UnitsStep(Units::Millimetres)});
    EXPECT_EQ(account.unitsAfter,
              (std::vector<Units>{Units::Millimetres, Units::Inches, Units::Inches, Units::Millimetres}));
    EXPECT_EQ(account.weighed, (Weighing{"Iron ( Fe )", 7874}));
}

TEST(InchList, StepVolumeInCubicInches)
{
    PartsStep step = SolidStep(StepKind::Aperture, {"Cylinder", "1/4", "10", "", 2});
    const auto volume = StepVolumeOf(step, ".", Units::Inches);
    ASSERT_TRUE(volume);
    // 0.7853975 × 0.25² × 10 = 0.490873438 in³, twice, cut out.
    EXPECT_EQ(volume->formula, "V = 0.7853975 × 0.25² × 10 in³ = 0.4908734375 in³; × 2 = -0.9817500000 in³");
    EXPECT_EQ(volume->share, "-0.9817500000");
    // The same texts in millimetres are no fraction.
    EXPECT_EQ(StepVolumeOf(step, ".", Units::Millimetres), std::nullopt);
}

}  // namespace
}  // namespace pondrix
