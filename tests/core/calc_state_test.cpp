// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc_state.h"
#include "core/number_text.h"
#include "core/shapes.h"

#include <gtest/gtest.h>

#include <string>

namespace pondrix {
namespace {

// Totals are compared as shown, with ten decimals, so the last bits of the float do not matter to
// tests that use these two helpers.
std::string VolumeText(const CalcState& state) { return FormatTotal(state.Volume()); }
std::string WeightText(const CalcState& state) { return FormatTotal(state.Weight()); }

TEST(CalcState, TypicalRun)
{
    CalcState state;
    // Dimensions are in millimetres, totals in cubic metres and kilograms: 2 × 100 × 50 × 20 =
    // 200000 mm³ = 0.0002 m³, and × 7874 gives 1.5748.
    state.AddObject("7874", 2, "Parallelepiped", "100", "50", "20");
    EXPECT_EQ(VolumeText(state), "0.0002000000");
    EXPECT_EQ(WeightText(state), "1.5748000000");

    // AddAperture takes its quantity between a and b, while AddObject takes it before the type.
    // The hole is π/4 × 10² × 20 = 1570.8 mm³, which leaves 0.0001984292 m³ and 1.56243 kg; the
    // expected texts keep five significant digits of both and fill up with zeros.
    state.AddAperture("7874", "Cylinder", "10", 1, "20", "");
    EXPECT_EQ(VolumeText(state), "0.0001984300");
    EXPECT_EQ(WeightText(state), "1.5624000000");

    state.UndoLast();
    EXPECT_EQ(VolumeText(state), "0.0002000000");
    EXPECT_EQ(WeightText(state), "1.5748000000");
}

TEST(CalcState, CylinderOfWater)
{
    CalcState state;
    // A cylinder has no use for c. If c were read all the same, this text would throw a
    // ConversionError and end the test.
    state.AddObject("1000", 1, "Cylinder", "10", "1000", "garbage in the hidden c entry");
    EXPECT_EQ(VolumeText(state), "0.0000785400");
    EXPECT_EQ(WeightText(state), "0.0785400000");
}

// Totals are not held at zero: 100 × 50 × 20 mm is taken from nothing, giving -0.0001 m³ and, at
// 7874, -0.7874 kg.
TEST(CalcState, AnApertureFirstGivesNegativeTotals)
{
    CalcState state;
    state.AddAperture("7874", "Parallelepiped", "100", 1, "50", "20");
    EXPECT_EQ(VolumeText(state), "-0.0001000000");
    EXPECT_EQ(WeightText(state), "-0.7874000000");
}

TEST(CalcState, QuantityMultipliesTheSolid)
{
    CalcState one;
    CalcState thousand;
    one.AddObject("1", 1, "Pyramid", "30", "20", "10");
    thousand.AddObject("1", 1000, "Pyramid", "30", "20", "10");
    // 30 × 20 × 10 / 3 = 2000 mm³ = 2e-6 m³. The floats are compared exactly, so multiplying by
    // the quantity must not add a rounding error of its own.
    EXPECT_EQ(one.Volume(), 2e-6f);
    EXPECT_EQ(thousand.Volume(), 2e-3f);
}

TEST(CalcState, AnAddWithoutTypeReadsAAndReweighs)
{
    CalcState state;
    state.AddObject("1000", 1, "Parallelepiped", "100", "100", "100");
    // The entry a is read even when the type names no solid, so an empty one fails. In the next
    // call a is "5" and the unreadable b and c are left alone; the volume stays and the weight
    // becomes 0.001 × 2000 = 2.
    EXPECT_THROW(state.AddObject("2000", 1, "Choose Type", "", "", ""), ConversionError);

    state.AddObject("2000", 1, "Choose Type", "5", "x", "x");
    EXPECT_EQ(VolumeText(state), "0.0010000000");
    EXPECT_EQ(WeightText(state), "2.0000000000");
    state.UndoLast();  // to the snapshot retaken by the add without a type, not the one before
    EXPECT_EQ(VolumeText(state), "0.0010000000");
    EXPECT_EQ(WeightText(state), "1.0000000000");
}

TEST(CalcState, UndoIsOneStepAndLeavesTheDensity)
{
    CalcState state;
    state.AddObject("1000", 1, "Parallelepiped", "100", "100", "100");
    state.AddObject("1000", 1, "Parallelepiped", "100", "100", "100");
    // Setting the density does not work the weight out again, and undo does not put the density
    // back. The second undo restores the same snapshot once more, so the totals stay at one cube.
    state.SetDensity(19320);
    state.UndoLast();
    state.UndoLast();
    EXPECT_EQ(VolumeText(state), "0.0010000000");
    EXPECT_EQ(WeightText(state), "1.0000000000");
    EXPECT_EQ(state.Density(), 19320);
}

TEST(CalcState, ResetClearsEverythingIncludingTheSnapshot)
{
    CalcState state;
    state.AddObject("1000", 3, "Sphere", "10", "", "");
    state.ResetAll();
    state.UndoLast();
    // Comparing the fields as a whole also covers the density, dimensions and quantity stored by
    // the add, which undo alone would leave in place.
    EXPECT_EQ(state.Fields(), CalcFields{});
}

// The density the weight shown was worked out with: taken by each add that works the weight
// out, kept by the undo snapshot, put back by undo, cleared by reset.
TEST(CalcState, WeighedDensityIsTheOneTheWeightWasWorkedOutWith)
{
    CalcState state;
    EXPECT_EQ(state.WeighedDensity(), std::nullopt);
    state.AddObject("7874", 2, "Parallelepiped", "100", "50", "20");
    EXPECT_EQ(state.WeighedDensity(), 7874.0f);
    // A new density in the state is not the weight's until an add works it out.
    state.SetDensity(8940);
    EXPECT_EQ(state.WeighedDensity(), 7874.0f);
    // An add that reads its density and then fails works nothing out.
    EXPECT_THROW(state.AddObject("8940", 1, "Cylinder", "x", "20", ""), ConversionError);
    EXPECT_EQ(state.Density(), 8940.0f);
    EXPECT_EQ(state.WeighedDensity(), 7874.0f);
    state.AddObject("8940", 1, "Cylinder", "10", "20", "");
    EXPECT_EQ(state.WeighedDensity(), 8940.0f);
    // The last add took its snapshot while the weight still came from 7874, so that value returns
    // with the totals. Density() stays at 8940, and the two differ until another add works out the
    // weight.
    state.UndoLast();
    EXPECT_EQ(state.WeighedDensity(), 7874.0f);
    EXPECT_EQ(state.Density(), 8940.0f);
    state.ResetAll();
    EXPECT_EQ(state.WeighedDensity(), std::nullopt);
}

TEST(CalcState, UndoBeforeAnyAddPutsBackNoWeighing)
{
    CalcState state;
    // The first add saves the state from before any weighing, so its snapshot holds no density,
    // rather than a zero.
    state.AddObject("1000", 1, "Sphere", "10", "", "");
    state.UndoLast();
    EXPECT_EQ(state.WeighedDensity(), std::nullopt);
}

// Every add that reads its density takes a snapshot, failing or not; one whose density does
// not read takes none.
TEST(CalcState, SnapshotsCountTheAddsThatTookOne)
{
    CalcState state;
    EXPECT_EQ(state.Snapshots(), 0u);
    state.AddObject("1000", 1, "Sphere", "10", "", "");
    EXPECT_EQ(state.Snapshots(), 1u);
    EXPECT_THROW(state.AddAperture("1000", "Cylinder", "", 1, "5", ""), ConversionError);
    EXPECT_EQ(state.Snapshots(), 2u);
    EXPECT_THROW(state.AddAperture("x", "Cylinder", "1", 1, "5", ""), ConversionError);
    EXPECT_EQ(state.Snapshots(), 2u);
    // Undo neither takes a snapshot nor gives one back: the number counts those taken, not the
    // steps that can be undone.
    state.UndoLast();
    EXPECT_EQ(state.Snapshots(), 2u);
}

// Each read stores its value at once; a failing read keeps what came before it.
struct PartialCase {
    const char* name;
    bool aperture;
    const char* density;
    const char* a;
    const char* b;
    const char* c;
    // The complete state after the failing add, including the values that must not have changed.
    CalcFields expected;
    std::string failure;  // the error's kind and message
};

void PrintTo(const PartialCase& tc, std::ostream* os) { *os << tc.name; }

class FailingAdd : public testing::TestWithParam<PartialCase> {};

CalcState StateAfterOneAdd()
{
    CalcState state;
    state.AddObject("1000", 1, "Parallelepiped", "100", "100", "100");
    return state;
}

// Before the add under test the totals are 0.002 and 2, and the snapshot holds 0.001 and 1. An add
// that gets past its density moves the snapshot to 0.002; one that fails on the density leaves it.
// The quantity 7 differs from the earlier 1, so it shows whether the quantity was stored.
TEST_P(FailingAdd, KeepsWhatWasReadBeforeTheFailure)
{
    const PartialCase& tc = GetParam();
    CalcState state = StateAfterOneAdd();
    state.AddObject("1000", 1, "Parallelepiped", "100", "100", "100");  // snapshot now differs from the totals
    // Stays in place if nothing is thrown, so a missing error fails the comparison below.
    std::string failure = "no failure";
    try {
        if (tc.aperture) {
            state.AddAperture(tc.density, "Prism2", tc.a, 7, tc.b, tc.c);
        } else {
            state.AddObject(tc.density, 7, "Prism2", tc.a, tc.b, tc.c);
        }
    } catch (const ConversionError& error) {
        failure = std::string("ConversionError: ") + error.what();
    } catch (const GeometryError& error) {
        failure = std::string("GeometryError: ") + error.what();
    }
    EXPECT_EQ(failure, tc.failure);
    EXPECT_EQ(state.Fields(), tc.expected);
}

// Volume and weight are fixed at two cubes, because a failing add must leave the totals alone. The
// undo weight uses 1000, the density both cubes were weighed with, even where the failing add has
// already stored 500.
CalcFields Expect(float density, float undoVolume, Dimensions object, float objectQuantity, Dimensions aperture,
                  float apertureQuantity)
{
    CalcFields fields;
    fields.density = density;
    fields.volume = 0.002f;
    fields.weight = 2;
    fields.object = object;
    fields.objectQuantity = objectQuantity;
    fields.aperture = aperture;
    fields.apertureQuantity = apertureQuantity;
    fields.undoVolume = undoVolume;
    fields.undoWeight = undoVolume * 1000;
    return fields;
}

constexpr Dimensions CUBE{100, 100, 100};
const float ONE_CUBE = 0.001f;
const float TWO_CUBES = 0.002f;
// The bare message has no full stop at its end; ErrorBoxText adds one only for display.
const std::string BAD_X = "ConversionError: 'x' is not a valid integer value";
// For a = 6 half the base is 3, so b = 2 is refused, while b = 5 lets the other cases fail on a
// read alone.
const std::string GEOMETRY = "GeometryError: The slanted side b must be at least half the base a.";

// The cases pin the order of reads. An object stores density, quantity, a, b, c: with a bad a, the
// new 7 stands beside the old cube. An aperture stores density, a, quantity, b, c: with a bad a
// its quantity is still 0, with a bad b it holds {6, 0, 0} and 7. The impossible prisms keep all
// three dimensions, since the shape is checked after the reads.
INSTANTIATE_TEST_SUITE_P(
    Reads, FailingAdd,
    testing::Values(
        PartialCase{"ObjectBadDensity", false, "x", "6", "5", "4", Expect(1000, ONE_CUBE, CUBE, 1, {}, 0), BAD_X},
        PartialCase{"ObjectBadA", false, "500", "x", "5", "4", Expect(500, TWO_CUBES, CUBE, 7, {}, 0), BAD_X},
        PartialCase{"ObjectBadB", false, "500", "6", "x", "4", Expect(500, TWO_CUBES, {6, 100, 100}, 7, {}, 0), BAD_X},
        PartialCase{"ObjectBadC", false, "500", "6", "5", "x", Expect(500, TWO_CUBES, {6, 5, 100}, 7, {}, 0), BAD_X},
        PartialCase{"ObjectImpossiblePrism", false, "500", "6", "2", "4", Expect(500, TWO_CUBES, {6, 2, 4}, 7, {}, 0),
                    GEOMETRY},
        PartialCase{"ApertureBadDensity", true, "x", "6", "5", "4", Expect(1000, ONE_CUBE, CUBE, 1, {}, 0), BAD_X},
        PartialCase{"ApertureBadA", true, "500", "x", "5", "4", Expect(500, TWO_CUBES, CUBE, 1, {}, 0), BAD_X},
        PartialCase{"ApertureBadB", true, "500", "6", "x", "4", Expect(500, TWO_CUBES, CUBE, 1, {6, 0, 0}, 7), BAD_X},
        PartialCase{"ApertureBadC", true, "500", "6", "5", "x", Expect(500, TWO_CUBES, CUBE, 1, {6, 5, 0}, 7), BAD_X},
        PartialCase{"ApertureImpossiblePrism", true, "500", "6", "2", "4",
                    Expect(500, TWO_CUBES, CUBE, 1, {6, 2, 4}, 7), GEOMETRY}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalcState, UndoAfterAFailedAddReturnsToJustBeforeIt)
{
    CalcState state = StateAfterOneAdd();
    state.AddObject("1000", 1, "Parallelepiped", "100", "100", "100");
    // The failing add takes its snapshot at two cubes before it reads "oops". Without that, undo
    // would go back to one cube and lose the second add, which had succeeded.
    EXPECT_THROW(state.AddObject("1000", 1, "Cylinder", "10", "oops", ""), ConversionError);
    state.UndoLast();
    EXPECT_EQ(VolumeText(state), "0.0020000000");
}

}  // namespace
}  // namespace pondrix
