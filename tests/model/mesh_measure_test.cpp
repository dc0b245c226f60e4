// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Closed meshes measured, and meshes that enclose nothing refused, each with its message.
#include "model/kernel/mesh_measure.h"
#include "model/kernel/model_fault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace pondrix::model {
namespace {

// A box from (x, y, z) of the sides given, each face two triangles counter-clockwise seen
// from outside, or clockwise where inward.
void AddBox(TMesh& mesh, std::array<double, 3> at, std::array<double, 3> side, bool inward = false)
{
    // Nodes already in the mesh stay, so this box's corner numbers start after them: for the
    // second of two boxes first is 8, and its faces name nodes 8 to 15 rather than the first box's
    // corners.
    const int first = static_cast<int>(mesh.nodes.size());
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner choose the near or far side along each axis: corner 5 is 101 in
        // binary, so x = 1, y = 0, z = 1.
        const int x = corner & 1, y = (corner >> 1) & 1, z = corner >> 2;
        mesh.nodes.push_back({at[0] + x * side[0], at[1] + y * side[1], at[2] + z * side[2]});
    }
    // Corners numbered x + 2y + 4z.
    const std::array<std::array<int, 3>, 12> faces{{{0, 2, 3},
                                                    {0, 3, 1},
                                                    {4, 5, 7},
                                                    {4, 7, 6},
                                                    {0, 1, 5},
                                                    {0, 5, 4},
                                                    {1, 3, 7},
                                                    {1, 7, 5},
                                                    {3, 2, 6},
                                                    {3, 6, 7},
                                                    {2, 0, 4},
                                                    {2, 4, 6}}};
    for (const auto& face : faces) {
        std::array<int, 3> triangle{first + face[0], first + face[1], first + face[2]};
        if (inward)
            std::swap(triangle[1], triangle[2]);
        mesh.triangles.push_back(triangle);
    }
}

TMesh Box(std::array<double, 3> side)
{
    TMesh mesh;
    AddBox(mesh, {0, 0, 0}, side);
    return mesh;
}

struct TMeasureCase {
    const char* name;
    TMesh mesh;
    std::size_t solids;
    double volume;
    std::array<double, 3> size;
};

void PrintTo(const TMeasureCase& known, std::ostream* out) { *out << known.name; }

class ClosedMeshes : public ::testing::TestWithParam<TMeasureCase> {};

TEST_P(ClosedMeshes, VolumeSolidsAndBox)
{
    const TMeasureCase& known = GetParam();
    const TMeshMeasure measure = MeasureMesh(known.mesh);
    EXPECT_EQ(measure.solids, known.solids);
    // The tolerance is relative: 1e-4 for the box of 100 000, but about 1.7e-10 for the
    // tetrahedron's 1/6.
    EXPECT_NEAR(measure.volume, known.volume, 1e-9 * known.volume);
    for (std::size_t axis = 0; axis < 3; ++axis)
        EXPECT_DOUBLE_EQ(measure.size[axis], known.size[axis]) << axis;
}

TMesh Tetrahedron()
{
    // The corner of a unit cube: 1/6.
    return {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}}};
}

TMesh TwoBoxes()
{
    // The boxes share no node and lie 20 mm apart, from x = 0 to 10 and from 30 to 50, so they
    // count as two solids within one extent of 50 x 10 x 10.
    TMesh mesh = Box({10, 10, 10});
    AddBox(mesh, {30, 0, 0}, {20, 10, 5});
    return mesh;
}

// A 10 mm cube with a 2 mm cube of void inside it, its faces turned inwards: 1000 - 8.
TMesh BoxWithVoid()
{
    // Two closed surfaces, yet one solid is expected: the inner cube spans 4 to 6 on each axis,
    // and as its faces run inwards its 8 is taken off.
    TMesh mesh = Box({10, 10, 10});
    AddBox(mesh, {4, 4, 4}, {2, 2, 2}, true);
    return mesh;
}

// Far from the origin, where the products of the coordinates are large.
TMesh FarBox()
{
    // The product of three such coordinates is near 6e18, where neighbouring doubles are 1024
    // apart, so a volume summed from products taken at the origin could not meet the 1e-4
    // tolerance.
    TMesh mesh;
    AddBox(mesh, {1e6, -2e6, 3e6}, {100, 50, 20});
    return mesh;
}

INSTANTIATE_TEST_SUITE_P(Meshes, ClosedMeshes,
                         ::testing::Values(TMeasureCase{"Box", Box({100, 50, 20}), 1, 100'000, {100, 50, 20}},
                                           TMeasureCase{"Tetrahedron", Tetrahedron(), 1, 1.0 / 6, {1, 1, 1}},
                                           TMeasureCase{"TwoSeparateBoxes", TwoBoxes(), 2, 2'000, {50, 10, 10}},
                                           TMeasureCase{"BoxWithVoid", BoxWithVoid(), 1, 992, {10, 10, 10}},
                                           TMeasureCase{"FarFromTheOrigin", FarBox(), 1, 100'000, {100, 50, 20}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TRefusedCase {
    const char* name;
    TMesh mesh;
    std::string message;
};

void PrintTo(const TRefusedCase& refused, std::ostream* out) { *out << refused.name; }

class RefusedMeshes : public ::testing::TestWithParam<TRefusedCase> {};

TEST_P(RefusedMeshes, OneMessageEach)
{
    try {
        MeasureMesh(GetParam().mesh);
        // FAIL ends the test if the mesh was measured after all. An exception of another type is
        // not caught here, and GoogleTest reports it as a failure.
        FAIL() << "measured";
    } catch (const TModelFault& fault) {
        EXPECT_EQ(fault.message, GetParam().message);
    }
}

TMesh Without(TMesh mesh, std::size_t triangle)
{
    // Later triangles move down by one, so taking out triangle 0 twice removes 0 and 1, the two
    // halves of the bottom. Their shared diagonal goes with them, which leaves 4 open edges, where
    // one missing triangle leaves 3.
    mesh.triangles.erase(mesh.triangles.begin() + static_cast<std::ptrdiff_t>(triangle));
    return mesh;
}

TMesh Flipped(TMesh mesh, std::size_t triangle)
{
    // Triangle 7 of a box is 1, 7, 5 and becomes 1, 5, 7. It then runs 1 to 5, 5 to 7 and 7 to 1,
    // the same way as its three neighbours, while each edge still belongs to two triangles:
    // flipped, but without a hole.
    std::swap(mesh.triangles[triangle][1], mesh.triangles[triangle][2]);
    return mesh;
}

TMesh InsideOut(TMesh mesh)
{
    // With every triangle turned the edges still pair up, so neither the hole nor the flip message
    // fits, and only the sign of the volume gives it away.
    for (auto& triangle : mesh.triangles)
        std::swap(triangle[1], triangle[2]);
    return mesh;
}

// Two triangles back to back: closed, but flat.
TMesh Flat() { return {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 1}}}; }

// 2000 x 2000 x 1000 is 4 000 000 000 mm³, above 2 147 483 647, the largest signed 32-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Meshes, RefusedMeshes,
    ::testing::Values(TRefusedCase{"OneTriangleMissing", Without(Box({1, 1, 1}), 3),
                                   "its mesh has holes: 3 edges belong to one triangle only"},
                      TRefusedCase{"TwoTrianglesMissing", Without(Without(Box({1, 1, 1}), 0), 0),
                                   "its mesh has holes: 4 edges belong to one triangle only"},
                      TRefusedCase{
                          "OneTriangleFlipped", Flipped(Box({1, 1, 1}), 7),
                          "its mesh has flipped triangles: 3 edges are run along the same way by two triangles"},
                      TRefusedCase{"InsideOut", InsideOut(Box({1, 1, 1})), "it encloses zero or negative volume"},
                      TRefusedCase{"Flat", Flat(), "it encloses zero or negative volume"},
                      TRefusedCase{"LargerThanAListRecords", Box({2000, 2000, 1000}),
                                   "its volume is larger than 2147483647 mm³, the most a list records"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pondrix::model
