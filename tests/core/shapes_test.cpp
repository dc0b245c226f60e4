// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace pondrix {
namespace {

using enum ShapeKind;

// One row per solid in list order: list text, picture name, whether the b and c rows show,
// whether the aperture box offers it, and the volume of one set of dimensions in cubic
// millimetres, worked out by hand with the circle factor 0.7853975. A tolerance of zero asks
// for the exact value.
struct SolidRow {
    const char* name;
    ShapeKind kind;
    std::string_view listText;
    // Differs from the list text where that holds a blank: "Truncated cone" goes with
    // "Truncated_cone".
    std::string_view pictureName;
    bool usesB;
    bool usesC;
    bool aperture;
    // In the order a, b, c. An entry that the solid does not use stays 0, such as c of the
    // cylinder.
    Dimensions dims;
    long double volume;
    long double tolerance;
};

// The test framework finds this by argument-dependent lookup, so it has to stay in the namespace
// of SolidRow; without it a failing row would be printed as raw bytes.
void PrintTo(const SolidRow& row, std::ostream* os) { *os << row.name; }

class Solid : public testing::TestWithParam<SolidRow> {};

// Checks the catalogue entry first, then finds the same kind again through its list text, then
// computes the volume. The checks are EXPECT ones, so one wrong field does not hide the others of
// the row.
TEST_P(Solid, HasItsCatalogueRowAndVolume)
{
    const SolidRow& row = GetParam();
    const ShapeInfo& info = InfoOf(row.kind);
    EXPECT_EQ(info.kind, row.kind);
    EXPECT_EQ(info.listText, row.listText);
    EXPECT_EQ(info.pictureName, row.pictureName);
    EXPECT_EQ(info.usesB, row.usesB);
    EXPECT_EQ(info.usesC, row.usesC);
    EXPECT_EQ(info.aperture, row.aperture);
    EXPECT_EQ(FindShape(row.listText, ShapeSide::Objects), row.kind);
    // A solid that the aperture box does not offer must come back as an empty optional, although
    // its text is in the catalogue.
    EXPECT_EQ(FindShape(row.listText, ShapeSide::Apertures), row.aperture ? std::optional(row.kind) : std::nullopt);
    // Rows with whole-number results are compared exactly. Those with the circle factor or a root
    // cannot be held exactly in binary and need a margin.
    if (row.tolerance == 0) {
        EXPECT_EQ(ShapeVolume(row.kind, row.dims), row.volume);
    } else {
        EXPECT_NEAR(ShapeVolume(row.kind, row.dims), row.volume, row.tolerance);
    }
}

// The row name becomes part of the test name, which may hold no blanks, so it is kept apart from
// the list text. Round rows can be checked by hand: the pipe is 0.7853975 × (30² - 10²) × 50 =
// 31415.9, and the truncated cone is 0.7853975 × (12² + 12 × 6 + 6²) × 7 ÷ 3 = 0.7853975 × 588 =
// 461.81373.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, Solid,
    testing::Values(
        SolidRow{"Parallelepiped",
                 Parallelepiped,
                 "Parallelepiped",
                 "Parallelepiped",
                 true,
                 true,
                 true,
                 {100, 50, 20},
                 100000,
                 0},
        SolidRow{"Cylinder", Cylinder, "Cylinder", "Cylinder", true, false, true, {10, 1000, 0}, 78539.75L, 1e-9L},
        SolidRow{"Pipe", Pipe, "Pipe", "Pipe", true, true, false, {30, 10, 50}, 31415.9L, 1e-9L},
        SolidRow{"Prism1", Prism1, "Prism1", "Prism1", true, true, true, {3, 4, 10}, 60, 0},
        // A base of 6 with slanted sides of 5 stands 4 high.
        SolidRow{"Prism2", Prism2, "Prism2", "Prism2", true, true, true, {6, 5, 10}, 120, 0},
        SolidRow{"Hexahedron",
                 Hexahedron,
                 "Hexahedron",
                 "Hexahedron",
                 true,
                 false,
                 true,
                 {2, 1, 0},
                 3.46410161513775458705L,
                 1e-15L},
        SolidRow{"Sphere", Sphere, "Sphere", "Sphere", false, false, true, {10, 0, 0}, 523.598333333333333L, 1e-12L},
        // A cap 2 high of a sphere of radius 5: pi h^2 (3R - h) / 3.
        SolidRow{"PartOfSphere",
                 PartOfSphere,
                 "Part of sphere",
                 "Part_of_sphere",
                 true,
                 false,
                 true,
                 {5, 2, 0},
                 54.4542266666666667L,
                 1e-12L},
        SolidRow{"Cone", Cone, "Cone", "Cone", true, false, true, {12, 7, 0}, 263.89356L, 1e-12L},
        SolidRow{"TruncatedCone",
                 TruncatedCone,
                 "Truncated cone",
                 "Truncated_cone",
                 true,
                 true,
                 true,
                 {12, 6, 7},
                 461.81373L,
                 1e-12L},
        SolidRow{"Pyramid", Pyramid, "Pyramid", "Pyramid", true, true, true, {3, 4, 5}, 20, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindShape, MatchesWholeListTextsExactly)
{
    EXPECT_EQ(FindShape("Part of sphere", ShapeSide::Objects), PartOfSphere);
    EXPECT_EQ(InfoOf(PartOfSphere).pictureName, "Part_of_sphere");
    EXPECT_EQ(FindShape("Truncated cone", ShapeSide::Apertures), TruncatedCone);
    // Near misses, one reason each: the picture name, a lower-case letter, a blank behind or in
    // front, the box's starting text, an empty text and a mere beginning.
    for (const char* text : {"Part_of_sphere", "cylinder", "Cylinder ", " Cylinder", "Choose Type", "", "Cyl"}) {
        EXPECT_EQ(FindShape(text, ShapeSide::Objects), std::nullopt) << text;
    }
}

TEST(FindShape, ThePipeIsNoAperture)
{
    EXPECT_EQ(FindShape("Pipe", ShapeSide::Objects), Pipe);
    EXPECT_EQ(FindShape("Pipe", ShapeSide::Apertures), std::nullopt);
}

TEST(ShapeListTexts, ObjectsOfferElevenAndAperturesTheTenWithoutThePipe)
{
    const auto objects = ShapeListTexts(ShapeSide::Objects);
    const auto apertures = ShapeListTexts(ShapeSide::Apertures);
    const std::vector<std::string_view> expected{"Parallelepiped", "Cylinder",       "Pipe",   "Prism1",
                                                 "Prism2",         "Hexahedron",     "Sphere", "Part of sphere",
                                                 "Cone",           "Truncated cone", "Pyramid"};
    EXPECT_EQ(objects, expected);
    // Erasing from the full list keeps the order of the rest, so this also checks that both boxes
    // list their solids in the same order.
    auto withoutPipe = expected;
    std::erase(withoutPipe, "Pipe");
    EXPECT_EQ(apertures, withoutPipe);
    // The position in the catalogue has to equal the enum value. A kind added in the enum and the
    // catalogue at different places fails here.
    for (std::size_t i = 0; i < ShapeCatalogue().size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(ShapeCatalogue()[i].kind), i);
    }
}

TEST(ShapeVolume, GivenRules)
{
    EXPECT_EQ(ShapeVolume(Parallelepiped, {100, 50, 20}), 100000.0L);
    EXPECT_NEAR(ShapeVolume(Cylinder, {10, 1000, 0}), 78539.75L, 1e-9L);
}

// Lets a test leave out the dimensions a solid does not use; they are passed as 0.
long double Volume(ShapeKind kind, float a, float b = 0, float c = 0) { return ShapeVolume(kind, {a, b, c}); }

// The round solids share one circle factor, so the catalogue agrees with itself.
TEST(ShapeVolume, SolidsAgreeWithEachOther)
{
    // Held as long double so that the expected sphere volume below is worked out at the precision
    // of the result.
    const long double piQuarter = PI_QUARTER;
    // Dimension a of the pipe is the outer diameter, b the bore and c the length, whereas the
    // cylinder takes its length as b.
    EXPECT_NEAR(Volume(Pipe, 30, 10, 50), Volume(Cylinder, 30, 50) - Volume(Cylinder, 10, 50), 1e-9L);
    EXPECT_NEAR(Volume(Cone, 12, 7), Volume(Cylinder, 12, 7) / 3, 1e-12L);
    // The two limits of a truncated cone: equal end diameters give a cylinder, and a second
    // diameter of 0 gives a full cone.
    EXPECT_NEAR(Volume(TruncatedCone, 12, 12, 7), Volume(Cylinder, 12, 7), 1e-12L);
    EXPECT_NEAR(Volume(TruncatedCone, 12, 0, 7), Volume(Cone, 12, 7), 1e-12L);
    EXPECT_NEAR(Volume(PartOfSphere, 5, 10), Volume(Sphere, 10), 1e-12L);  // a cap as high as the whole sphere
    EXPECT_NEAR(Volume(PartOfSphere, 5, 5), Volume(Sphere, 10) / 2, 1e-12L);
    // The sphere is the circle factor × a³ × 2 ÷ 3, and 2³ × 2 = 16. Its a is a diameter, while
    // the cap above takes a radius, hence 5 there against 10.
    EXPECT_NEAR(Volume(Sphere, 2), piQuarter * 16 / 3, 1e-15L);
    EXPECT_NEAR(Volume(Prism1, 3, 4, 10), Volume(Parallelepiped, 3, 4, 10) / 2, 1e-15L);
    EXPECT_NEAR(Volume(Prism2, 6, 5, 10), 120, 1e-15L);  // height 4 over a base of 6
    EXPECT_NEAR(Volume(Pyramid, 3, 4, 5), 20, 1e-15L);
    EXPECT_NEAR(Volume(Hexahedron, 2, 1), 2 * std::sqrt(3.0L), 1e-15L);  // six equilateral triangles of side 2/sqrt(3)
}

TEST(ShapeVolume, APrismWhoseSlantedSideIsTooShortCannotExist)
{
    // The height comes from b² - (a ÷ 2)²: 25 - 25 = 0 gives a volume of 0, while 4.99² = 24.9001
    // falls below 25 and leaves no real height, so the call throws.
    EXPECT_EQ(Volume(Prism2, 10, 5, 3), 0);  // flat, but it exists
    EXPECT_THROW(Volume(Prism2, 10, 4.99f, 3), GeometryError);
}

}  // namespace
}  // namespace pondrix
