#include "shapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pondrix {
namespace {

using enum ShapeKind;

TEST(FindShape, MatchesWholeListTextsExactly)
{
    EXPECT_EQ(FindShape("Part of sphere", ShapeSide::Objects), PartOfSphere);
    EXPECT_EQ(InfoOf(PartOfSphere).pictureName, "Part_of_sphere");
    EXPECT_EQ(FindShape("Truncated cone", ShapeSide::Apertures), TruncatedCone);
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
    const std::vector<std::string_view> expected{"Parallelepiped", "Cylinder", "Pipe", "Prism1",
                                                 "Prism2", "Hexahedron", "Sphere", "Part of sphere",
                                                 "Cone", "Truncated cone", "Pyramid"};
    EXPECT_EQ(objects, expected);
    auto withoutPipe = expected;
    std::erase(withoutPipe, "Pipe");
    EXPECT_EQ(apertures, withoutPipe);
    for (std::size_t i = 0; i < ShapeCatalogue().size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(ShapeCatalogue()[i].kind), i);
    }
}

TEST(ShapeVolume, GivenRules)
{
    EXPECT_EQ(ShapeVolume(Parallelepiped, {100, 50, 20}), 100000.0L);
    EXPECT_NEAR(ShapeVolume(Cylinder, {10, 1000, 0}), 78539.75L, 1e-9L);
}

long double Volume(ShapeKind kind, float a, float b = 0, float c = 0) { return ShapeVolume(kind, {a, b, c}); }

// The round solids share one circle factor, so the catalogue agrees with itself.
TEST(ShapeVolume, SolidsAgreeWithEachOther)
{
    const long double piQuarter = PI_QUARTER;
    EXPECT_NEAR(Volume(Pipe, 30, 10, 50), Volume(Cylinder, 30, 50) - Volume(Cylinder, 10, 50), 1e-9L);
    EXPECT_NEAR(Volume(Cone, 12, 7), Volume(Cylinder, 12, 7) / 3, 1e-12L);
    EXPECT_NEAR(Volume(TruncatedCone, 12, 12, 7), Volume(Cylinder, 12, 7), 1e-12L);
    EXPECT_NEAR(Volume(TruncatedCone, 12, 0, 7), Volume(Cone, 12, 7), 1e-12L);
    EXPECT_NEAR(Volume(PartOfSphere, 5, 10), Volume(Sphere, 10), 1e-12L);  // a cap as high as the whole sphere
    EXPECT_NEAR(Volume(PartOfSphere, 5, 5), Volume(Sphere, 10) / 2, 1e-12L);
    EXPECT_NEAR(Volume(Sphere, 2), piQuarter * 16 / 3, 1e-15L);
    EXPECT_NEAR(Volume(Prism1, 3, 4, 10), Volume(Parallelepiped, 3, 4, 10) / 2, 1e-15L);
    EXPECT_NEAR(Volume(Prism2, 6, 5, 10), 120, 1e-15L);  // height 4 over a base of 6
    EXPECT_NEAR(Volume(Pyramid, 3, 4, 5), 20, 1e-15L);
    EXPECT_NEAR(Volume(Hexahedron, 2, 1), 2 * std::sqrt(3.0L), 1e-15L);  // six equilateral triangles of side 2/sqrt(3)
}

TEST(ShapeVolume, APrismWhoseSlantedSideIsTooShortCannotExist)
{
    EXPECT_EQ(Volume(Prism2, 10, 5, 3), 0);  // flat, but it exists
    EXPECT_THROW(Volume(Prism2, 10, 4.99f, 3), GeometryError);
}

}  // namespace
}  // namespace pondrix
