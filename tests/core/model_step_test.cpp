// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A solid measured from a model file, as a step takes it: its volume text, its add, and the
// step kept and run again. Each figure is worked out by hand beside its case.
#include "core/calc_state.h"
#include "core/number_text.h"
#include "core/parts_list.h"
#include "core/session.h"
#include "core/step_volume.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pondrix {
namespace {

struct VolumeTextCase {
    const char* name;
    double cubicMillimetres;
    const char* separator;
    std::optional<std::string> text;
};

void PrintTo(const VolumeTextCase& c, std::ostream* os) { *os << c.name; }

class ModelVolumeText : public ::testing::TestWithParam<VolumeTextCase> {};

// The text is the shortest that reads back as the single of the volume.
TEST_P(ModelVolumeText, ShortestTextThatReadsBack)
{
    const VolumeTextCase& known = GetParam();
    const std::optional<std::string> text = FormatModelVolume(known.cubicMillimetres, known.separator);
    EXPECT_EQ(text, known.text);
    if (text) {
        EXPECT_EQ(ReadNumber(*text), static_cast<float>(known.cubicMillimetres));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, ModelVolumeText,
    ::testing::Values(VolumeTextCase{"WholeNumber", 100'000, ".", "100000"},
                      // 25 000 pi = 78 539.816…: its single is 78 539.8125, which "78539.81" reads as.
                      VolumeTextCase{"TrueCylinder", 78'539.81633974483, ".", "78539.81"},
                      VolumeTextCase{"DecimalComma", 78'539.81633974483, ",", "78539,81"},
                      // 8 in³ = 131 096.512 mm³, single 131 096.515625: "131096.51" and
                      // "131096.52" both read back as it; the nearer is taken.
                      VolumeTextCase{"EightCubicInches", 131'096.512, ".", "131096.52"},
                      VolumeTextCase{"LargestThatReadsBack", 2'147'483'520, ".", "2147483520"},
                      VolumeTextCase{"TooLargeToReadBack", 3e9, ".", std::nullopt},
                      VolumeTextCase{"Zero", 0, ".", std::nullopt}, VolumeTextCase{"BelowZero", -5, ".", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

std::string VolumeText(const CalcState& state) { return FormatTotal(state.Volume()); }
std::string WeightText(const CalcState& state) { return FormatTotal(state.Weight()); }

// Two 100 000 mm³ models are 0.0002 m³, 1.5748 kg of iron; a cylinder of 78 539.8125 mm³ cut
// out leaves 0.00012146018 m³, 0.95637745 kg.
TEST(ModelAdd, AddsAndCutsOutLikeASolid)
{
    CalcState state;
    state.AddModel(ShapeSide::Objects, "7874", 2, "100000");
    EXPECT_EQ(VolumeText(state), "0.0002000000");
    EXPECT_EQ(WeightText(state), "1.5748000000");
    state.AddModel(ShapeSide::Apertures, "7874", 1, "78539.81");
    EXPECT_EQ(VolumeText(state), "0.0001214600");
    EXPECT_EQ(WeightText(state), "0.9563800000");
    state.UndoLast();
    EXPECT_EQ(VolumeText(state), "0.0002000000");
}

// The same add as the typed box of the same size, to the bit.
TEST(ModelAdd, AsTheTypedBox)
{
    CalcState typed;
    CalcState model;
    typed.AddObject("2700", 3, "Parallelepiped", "100", "50", "20");
    model.AddModel(ShapeSide::Objects, "2700", 3, "100000");
    EXPECT_EQ(typed.Volume(), model.Volume());
    EXPECT_EQ(typed.Weight(), model.Weight());
}

// The reads in the order of the solids' adds: a failing volume text leaves the density, an
// object's quantity and the snapshot read before it; an aperture's quantity comes after it.
TEST(ModelAdd, FailingReadsLeaveWhatCameBefore)
{
    CalcState object;
    object.AddModel(ShapeSide::Objects, "1000", 1, "1000000");
    EXPECT_THROW(object.AddModel(ShapeSide::Objects, "x", 5, "1000"), ConversionError);
    EXPECT_EQ(object.Fields().density, 1000);
    EXPECT_EQ(object.Fields().objectQuantity, 1);
    EXPECT_THROW(object.AddModel(ShapeSide::Objects, "2000", 5, ""), ConversionError);
    EXPECT_EQ(object.Fields().density, 2000);
    EXPECT_EQ(object.Fields().objectQuantity, 5);
    EXPECT_EQ(object.Volume(), 0.001f);
    object.UndoLast();  // the snapshot the failed add retook
    EXPECT_EQ(object.Volume(), 0.001f);

    CalcState aperture;
    EXPECT_THROW(aperture.AddModel(ShapeSide::Apertures, "1000", 7, "1,2,3"), ConversionError);
    EXPECT_EQ(aperture.Fields().apertureQuantity, 0);
    EXPECT_EQ(aperture.Snapshots(), 1u);
}

// In inches the recorded mm³ are taken times 1 / 16387.064: a one-inch cube, 16 387.064 mm³
// (single 16 387.064453125), twice is 2.000000055 in³, whose single is 2, as the typed
// 1 × 1 × 1 in box twice; iron at 0.2844663 lb/in³ weighs 0.5689326 lb, shown to five digits.
TEST(ModelAdd, InInchesAsTheTypedBox)
{
    CalcState typed;
    CalcState model;
    typed.SwitchUnits(Units::Inches);
    model.SwitchUnits(Units::Inches);
    typed.AddObject("0.2844663", 2, "Parallelepiped", "1", "1", "1");
    model.AddModel(ShapeSide::Objects, "0.2844663", 2, "16387.064");
    EXPECT_EQ(model.Volume(), 2.0f);
    EXPECT_EQ(typed.Volume(), model.Volume());
    EXPECT_EQ(typed.Weight(), model.Weight());
    EXPECT_EQ(WeightText(model), "0.5689300000");
}

ModelTexts Model(std::string volume, ShapeSide side = ShapeSide::Objects, int quantity = 1)
{
    return {"bracket.step", std::move(volume), std::string(64, 'a'), side, quantity};
}

TEST(ModelSession, KeptAndRunAgain)
{
    Session session(".", Session::Keeping::PartsList);
    session.ChooseMaterial("Iron ( Fe )");
    EXPECT_TRUE(session.AddModel(session.View().density, Model("100000", ShapeSide::Objects, 2)).added);
    EXPECT_EQ(session.View().volume, "0.0002000000");
    EXPECT_EQ(session.View().weight, "1.5748000000");
    EXPECT_FALSE(session.AddModel(session.View().density, Model("nothing")).added);
    EXPECT_EQ(session.View().error, "'nothing' is not a valid integer value.");

    const PartsList kept = session.Steps();
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[1].kind, StepKind::Model);
    EXPECT_EQ(kept[1].model, Model("100000", ShapeSide::Objects, 2));
    EXPECT_EQ(kept[1].volume, "0.0002000000");
    EXPECT_EQ(kept[2].error, "'nothing' is not a valid integer value.");

    Session again(".", Session::Keeping::PartsList);
    for (const PartsStep& step : kept)
        again.Take(step);
    EXPECT_EQ(again.Steps(), kept);
}

// A step that cannot be taken shows its message and changes nothing else; it is kept with
// the message, and runs again as refused.
TEST(ModelSession, RefusedStepChangesNothing)
{
    Session session(".", Session::Keeping::PartsList);
    session.AddModel("1000", Model("1000000"));
    const SessionView before = session.View();
    const SessionView& refused =
        session.Refuse(ModelStep(Model("")), "'bracket.step' cannot be measured: it holds no solid");
    EXPECT_EQ(refused.error, "'bracket.step' cannot be measured: it holds no solid.");
    EXPECT_FALSE(refused.added);
    EXPECT_EQ(refused.volume, before.volume);
    EXPECT_EQ(refused.weight, before.weight);
    ASSERT_EQ(session.Steps().size(), 3u);
    EXPECT_EQ(session.Steps().back().error, "'bracket.step' cannot be measured: it holds no solid.");
    EXPECT_EQ(session.Steps().back().volume, before.volume);
    Session again(".", Session::Keeping::PartsList);
    for (const PartsStep& step : session.Steps())
        again.Take(step);
    EXPECT_EQ(again.View().error, "'bracket.step' has no recorded volume.");
    EXPECT_EQ(again.State().Snapshots(), session.State().Snapshots());
    // Undo goes back before the model's add: the refused step took no snapshot.
    EXPECT_EQ(session.Undo().volume, "0.0000000000");
}

// The texts of a model step survive the compact list, beside those of other steps.
TEST(ModelPartsList, GivesBackTheModelAsKept)
{
    PartsStep model = ModelStep({"dir/a,b \"c\".stp", "78539.81", std::string(64, 'f'), ShapeSide::Apertures, 1000});
    model.volume = "-0.0000785398";
    const PartsList list{SolidStep(StepKind::Object, {"Parallelepiped", "1", "2", "3", 4}), model,
                         PlainStep(StepKind::Undo)};
    EXPECT_EQ(list[1], model);
    EXPECT_EQ(list[0].model, ModelTexts{});
    EXPECT_EQ(list[2], PlainStep(StepKind::Undo));
}

// 78 539.8125 mm³ = 0.0000785398125 m³; two, cut out: 0.000157079625, five significant
// digits 0.00015708.
TEST(ModelStepVolume, WrittenAsMeasured)
{
    const std::optional<StepVolume> written = StepVolumeOf(ModelStep(Model("78539.81", ShapeSide::Apertures, 2)));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->formula, "V = 78\u00A0539.8125 mm³, measured from the file; × 2 = -0.0001570800 m³");
    EXPECT_EQ(written->share, "-0.0001570800");
}

// In inches the volume stays in mm³ as recorded, and the share is in in³: 78 539.8125 mm³ ×
// 2 / 16 387.064 = 9.58559 in³, five digits 9.5856.
TEST(ModelStepVolume, InInchesTheShareIsInCubicInches)
{
    const std::optional<StepVolume> written =
        StepVolumeOf(ModelStep(Model("78539.81", ShapeSide::Apertures, 2)), ".", Units::Inches);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->formula, "V = 78\u00A0539.8125 mm³, measured from the file; × 2 = -9.5856000000 in³");
    EXPECT_EQ(written->share, "-9.5856000000");
}

}  // namespace
}  // namespace pondrix
