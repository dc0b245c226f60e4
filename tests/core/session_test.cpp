// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pondrix {
namespace {

enum class Step { Material, Density, Object, Aperture, Undo, Reset };

// One step as the window takes it: the material box's text, the density entry's text, or an
// add with the density entry's text and its panel.
struct StepInput {
    Step step;
    std::string text;
    SolidTexts panel = {};
};

struct Shown {
    std::string material;
    std::string density;
    std::string volume;
    std::string weight;
    std::string error;
};

struct SessionCase {
    const char* name;
    std::string separator;
    std::vector<StepInput> steps;
    Shown shown;  // after the last step
};

const SolidTexts PLATES{"Parallelepiped", "100", "50", "20", 2};
const SolidTexts HOLE{"Cylinder", "10", "20", "", 1};

const SessionCase SESSION_CASES[] = {
    {"opens_with_the_starting_texts", ".", {}, {"Choose Material", "0", "", "", ""}},
    {"material_puts_its_density", ".", {{Step::Material, "Iron ( Fe )"}}, {"Iron ( Fe )", "7874", "", "", ""}},
    {"typical_run_object",
     ".",
     {{Step::Material, "Iron ( Fe )"}, {Step::Object, "7874", PLATES}},
     {"Iron ( Fe )", "7874", "0.0002000000", "1.5748000000", ""}},
    {"typical_run_aperture",
     ".",
     {{Step::Material, "Iron ( Fe )"}, {Step::Object, "7874", PLATES}, {Step::Aperture, "7874", HOLE}},
     {"Iron ( Fe )", "7874", "0.0001984300", "1.5624000000", ""}},
    {"undo_brings_back_the_object",
     ".",
     {{Step::Material, "Iron ( Fe )"},
      {Step::Object, "7874", PLATES},
      {Step::Aperture, "7874", HOLE},
      {Step::Undo, ""}},
     {"Iron ( Fe )", "7874", "0.0002000000", "1.5748000000", ""}},
    {"undo_before_any_add_shows_zero",
     ".",
     {{Step::Undo, ""}},
     {"Choose Material", "0", "0.0000000000", "0.0000000000", ""}},
    {"undo_after_a_new_material_keeps_it",
     ".",
     {{Step::Material, "Iron ( Fe )"}, {Step::Object, "7874", PLATES}, {Step::Material, "Water"}, {Step::Undo, ""}},
     {"Water", "1000", "0.0000000000", "0.0000000000", ""}},
    {"reset_clears_everything",
     ".",
     {{Step::Material, "Iron ( Fe )"}, {Step::Object, "7874", PLATES}, {Step::Reset, ""}},
     {"Choose Material", "0", "", "", ""}},
    {"comma_separator",
     ",",
     {{Step::Material, "Iron ( Fe )"}, {Step::Object, "7874", PLATES}, {Step::Aperture, "7874", HOLE}},
     {"Iron ( Fe )", "7874", "0,0001984300", "1,5624000000", ""}},
    {"typed_density_is_read_by_the_add",
     ".",
     {{Step::Density, "1000"}, {Step::Object, "1000", PLATES}},
     {"Choose Material", "1000", "0.0002000000", "0.2000000000", ""}},
    // The box signals a change of its text only.
    {"same_material_again_changes_nothing",
     ".",
     {{Step::Material, "Iron ( Fe )"}, {Step::Density, "1000"}, {Step::Material, "Iron ( Fe )"}},
     {"Iron ( Fe )", "1000", "", "", ""}},
    {"other_keeps_the_density",
     ".",
     {{Step::Material, "Iron ( Fe )"}, {Step::Material, "Other"}},
     {"Other", "7874", "", "", ""}},
    {"text_that_names_no_material_shows_the_density_held",
     ".",
     {{Step::Material, "Iron ( Fe )"}, {Step::Material, "Iro"}},
     {"Iro", "7874", "", "", ""}},
    {"type_that_names_no_solid_adds_nothing_but_reweighs",
     ".",
     {{Step::Object, "7874", {"Cylnder", "10", "20", "", 1}}},
     {"Choose Material", "7874", "0.0000000000", "0.0000000000", ""}},
    // A failed step keeps the result texts and carries the error box's text.
    {"failed_add_keeps_the_results",
     ".",
     {{Step::Material, "Iron ( Fe )"},
      {Step::Object, "7874", PLATES},
      {Step::Aperture, "7874", {"Cylinder", "x", "20", "", 1}}},
     {"Iron ( Fe )", "7874", "0.0002000000", "1.5748000000", "'x' is not a valid integer value."}},
    {"empty_entry_after_a_type_choice",
     ".",
     {{Step::Object, "0", {"Sphere", "", "", "", 1}}},
     {"Choose Material", "0", "", "", "'' is not a valid integer value."}},
    {"prism_with_a_short_slanted_side",
     ".",
     {{Step::Object, "0", {"Prism2", "10", "4", "5", 1}}},
     {"Choose Material", "0", "", "", "The slanted side b must be at least half the base a."}},
    {"long_entry_is_shortened",
     ".",
     {{Step::Object,
       "7874",
       {"Cylinder", "0123456789012345678901234567890123456789012345678901234567890123456789", "1", "", 1}}},
     {"Choose Material", "7874", "", "",
      "'012345678901234567890123456789\u202612345678901234567890123456789' is not a valid integer value."}},
    {"control_character_is_replaced",
     ".",
     {{Step::Object, "7874", {"Cylinder", "1\x01", "1", "", 1}}},
     {"Choose Material", "7874", "", "", "'1\uFFFD' is not a valid integer value."}},
    {"next_step_clears_the_error",
     ".",
     {{Step::Object, "7874", {"Cylinder", "x", "1", "", 1}}, {Step::Undo, ""}},
     {"Choose Material", "7874", "0.0000000000", "0.0000000000", ""}},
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
    }
    return session.View();
}

void PrintTo(const SessionCase& c, std::ostream* out) { *out << c.name; }

class SessionTest : public testing::TestWithParam<SessionCase> {};

TEST_P(SessionTest, ShowsTheWindowTexts)
{
    const SessionCase& c = GetParam();
    Session session(c.separator);
    for (const StepInput& input : c.steps)
        Take(session, input);
    const SessionView& view = session.View();
    EXPECT_EQ(view.material, c.shown.material);
    EXPECT_EQ(view.density, c.shown.density);
    EXPECT_EQ(view.volume, c.shown.volume);
    EXPECT_EQ(view.weight, c.shown.weight);
    EXPECT_EQ(view.error, c.shown.error);
}

INSTANTIATE_TEST_SUITE_P(Steps, SessionTest, testing::ValuesIn(SESSION_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The panels keep what their last add read, so a window can show them again; Reset puts
// back the starting texts.
TEST(SessionPanels, KeepTheLastAddOfEachSide)
{
    Session session;
    session.AddObject("7874", PLATES);
    session.AddAperture("7874", {"Cylinder", "x", "20", "", 3});
    EXPECT_EQ(session.View().object, (SolidTexts{"Parallelepiped", "100", "50", "20", 2}));
    EXPECT_EQ(session.View().aperture, (SolidTexts{"Cylinder", "x", "20", "", 3}));
    session.Reset();
    const SolidTexts start{"Choose Type", "0", "0", "0", 1};
    EXPECT_EQ(session.View().object, start);
    EXPECT_EQ(session.View().aperture, start);
}

// A failing read stores what was read before it, as the state's operations do.
TEST(SessionState, FailedAddKeepsTheDensityRead)
{
    Session session;
    session.AddObject("7874", {"Cylinder", "x", "1", "", 1});
    EXPECT_EQ(session.State().Density(), 7874.0f);
    EXPECT_EQ(session.State().Volume(), 0.0f);
}

}  // namespace

// Found by the test framework beside the type it prints.
void PrintTo(const PartsStep& step, std::ostream* out)
{
    *out << static_cast<int>(step.kind) << " '" << step.material << "' '" << step.density << "' '" << step.solid.type
         << "' " << step.solid.a << ' ' << step.solid.b << ' ' << step.solid.c << " x" << step.solid.quantity << " -> "
         << step.volume << ' ' << step.weight << " '" << step.error << "'";
}

namespace {

PartsStep Shown(PartsStep step, std::string volume, std::string weight, std::string error = "")
{
    step.volume = std::move(volume);
    step.weight = std::move(weight);
    step.error = std::move(error);
    return step;
}

// The parts list keeps every step, failed ones too, with what was shown after it; a density
// typed before an add becomes a step of its own.
TEST(SessionPartsList, KeepsEveryStepWithItsTexts)
{
    Session session(".", Session::Keeping::PartsList);
    session.ChooseMaterial("Iron ( Fe )");
    session.AddObject("7874", PLATES);
    session.AddAperture("1000", {"Cylinder", "x", "20", "", 1});
    session.Undo();
    session.ChooseMaterial("Iron ( Fe )");

    const PartsList expected{
        Shown(MaterialStep("Iron ( Fe )", "7874"), "", ""),
        Shown(SolidStep(StepKind::Object, PLATES), "0.0002000000", "1.5748000000"),
        Shown(DensityStep("1000"), "0.0002000000", "1.5748000000"),
        Shown(SolidStep(StepKind::Aperture, {"Cylinder", "x", "20", "", 1}), "0.0002000000", "1.5748000000",
              "'x' is not a valid integer value."),
        // The failed add had already taken its undo snapshot.
        Shown(PlainStep(StepKind::Undo), "0.0002000000", "1.5748000000"),
        // The box already held the material: the step put nothing into the entry.
        Shown(MaterialStep("Iron ( Fe )"), "0.0002000000", "1.5748000000"),
    };
    EXPECT_EQ(session.Steps(), expected);
}

// A density typed after the last step is the step that the next add would keep first, with
// what is shown now and no error, even after a failed step.
TEST(SessionPartsList, PendingDensityIsTheStepTheNextAddKeeps)
{
    Session session(".", Session::Keeping::PartsList);
    EXPECT_EQ(session.PendingDensityStep("0"), std::nullopt);
    EXPECT_EQ(session.PendingDensityStep("7850"), Shown(DensityStep("7850"), "", ""));
    session.ChooseMaterial("Iron ( Fe )");
    session.AddObject("7874", PLATES);
    session.AddAperture("7874", {"Cylinder", "x", "20", "", 1});
    EXPECT_EQ(session.PendingDensityStep("7874"), std::nullopt);
    const auto pending = session.PendingDensityStep("7850");
    EXPECT_EQ(pending, Shown(DensityStep("7850"), "0.0002000000", "1.5748000000"));

    session.AddObject("7850", PLATES);
    ASSERT_EQ(session.Steps().size(), 5u);
    EXPECT_EQ(session.Steps()[3], pending);
    EXPECT_EQ(session.PendingDensityStep("7850"), std::nullopt);
}

TEST(SessionPartsList, ResetStartsANewList)
{
    Session session(".", Session::Keeping::PartsList);
    session.ChooseMaterial("Water");
    session.Reset();
    EXPECT_TRUE(session.Steps().empty());
    session.Undo();
    EXPECT_EQ(session.Steps().size(), 1u);
}

TEST(SessionPartsList, KeptOnlyWhenAskedFor)
{
    Session session;
    session.ChooseMaterial("Water");
    session.AddObject("1000", PLATES);
    EXPECT_TRUE(session.Steps().empty());
}

// A list run again through a new session leaves the same texts and the same list.
TEST(SessionPartsList, RunAgainGivesTheSameTexts)
{
    Session first(",", Session::Keeping::PartsList);
    first.ChooseMaterial("Iron ( Fe )");
    first.AddObject("7874", PLATES);
    first.AddAperture("7874", HOLE);
    first.AddObject("2,5", {"Prism2", "10", "4", "5", 1});
    first.ChooseMaterial("Other");
    first.AddObject("8000", {"Sphere", "10", "", "", 3});
    first.Undo();

    Session again(",", Session::Keeping::PartsList);
    for (const PartsStep& step : first.Steps())
        again.Take(step);
    EXPECT_EQ(again.View(), first.View());
    EXPECT_EQ(again.Steps(), first.Steps());
    EXPECT_EQ(again.View().weight, "1,5624000000");
}

}  // namespace
}  // namespace pondrix
