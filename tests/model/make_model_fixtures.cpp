// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the model fixtures the tests measure: small solids whose volume is known by hand,
// made with the kernel's own primitives and written by its STEP writer, and STL meshes written
// here, as text and as binary. The written files are kept in the tree; run this again only to
// change them:
//   make_model_fixtures tests/model/fixtures
// With --plate N PATH or --grooved-plate N PATH it writes a plate with N x N holes instead, for
// the benchmark.
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeShell.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPControl_Writer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <gp_Trsf.hxx>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

TopoDS_Shape Moved(const TopoDS_Shape& shape, double x, double y, double z)
{
    gp_Trsf move;
    move.SetTranslation(gp_Vec(x, y, z));
    return BRepBuilderAPI_Transform(shape, move, true).Shape();
}

// A row of copies of the shape, each placed `step` further along the axis.
TopoDS_Shape Row(const TopoDS_Shape& shape, int count, double step, int axis)
{
    TopoDS_Compound row;
    BRep_Builder builder;
    builder.MakeCompound(row);
    for (int i = 0; i < count; ++i) {
        gp_Trsf move;
        move.SetTranslation(gp_Vec(axis == 0 ? step * i : 0, axis == 1 ? step * i : 0, axis == 2 ? step * i : 0));
        builder.Add(row, shape.Located(TopLoc_Location(move)));
    }
    return row;
}

enum class Placements { Copied, AsAssembly };

// The writer stamps the time it wrote; a fixed stamp keeps the files the same from run to run.
void WriteStep(const TopoDS_Shape& shape, const std::string& path, const char* unit = "MM",
               Placements placements = Placements::Copied)
{
    Interface_Static::SetCVal("write.step.unit", unit);
    Interface_Static::SetIVal("write.step.assembly", placements == Placements::AsAssembly ? 1 : 0);
    STEPControl_Writer writer;
    if (writer.Transfer(shape, STEPControl_AsIs) != IFSelect_RetDone ||
        writer.Write(path.c_str()) != IFSelect_RetDone) {
        std::cerr << path << ": the STEP writer failed\n";
        std::exit(1);
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string written = text.str();
    const std::string stamped = "FILE_NAME('Open CASCADE Shape Model','";
    const auto at = written.find(stamped);
    if (at != std::string::npos)
        written.replace(at + stamped.size(), 19, "2026-01-01T00:00:00");
    std::ofstream(path, std::ios::binary) << written;
}

using Point = std::array<float, 3>;
using Triangle = std::array<Point, 3>;

// A cube of side 10 from the origin, each face two triangles counter-clockwise seen from outside.
std::vector<Triangle> Cube()
{
    const std::array<Point, 8> p{
        {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}}};
    const std::array<std::array<int, 3>, 12> faces{{{0, 2, 1},
                                                    {0, 3, 2},
                                                    {4, 5, 6},
                                                    {4, 6, 7},
                                                    {0, 1, 5},
                                                    {0, 5, 4},
                                                    {1, 2, 6},
                                                    {1, 6, 5},
                                                    {2, 3, 7},
                                                    {2, 7, 6},
                                                    {3, 0, 4},
                                                    {3, 4, 7}}};
    std::vector<Triangle> triangles;
    for (const auto& face : faces)
        triangles.push_back({p[face[0]], p[face[1]], p[face[2]]});
    return triangles;
}

void WriteStlText(const std::vector<Triangle>& triangles, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "solid cube\n";
    for (const Triangle& triangle : triangles) {
        out << "  facet normal 0 0 0\n    outer loop\n";
        for (const Point& point : triangle)
            out << "      vertex " << point[0] << ' ' << point[1] << ' ' << point[2] << '\n';
        out << "    endloop\n  endfacet\n";
    }
    out << "endsolid cube\n";
}

// The header begins with "solid", as some writers' binary files do.
void WriteStlBinary(const std::vector<Triangle>& triangles, const std::string& path, std::uint32_t claimed)
{
    std::ofstream out(path, std::ios::binary);
    std::string header(80, ' ');
    header.replace(0, 18, "solid binary cube ");
    out << header;
    const auto put32 = [&out](std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            out.put(static_cast<char>(value >> shift));
    };
    put32(claimed);
    for (const Triangle& triangle : triangles) {
        for (int i = 0; i < 3; ++i)
            put32(0);  // the normal, which readers work out again
        for (const Point& point : triangle)
            for (const float coordinate : point) {
                std::uint32_t bits = 0;
                std::memcpy(&bits, &coordinate, sizeof bits);
                put32(bits);
            }
        out.put(0).put(0);
    }
}

void WriteFixtures(const std::string& folder)
{
    const auto at = [&folder](const char* name) { return folder + "/" + name; };
    // 100 x 50 x 20 = 100 000 mm³.
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(100, 50, 20).Shape();
    WriteStep(box, at("box_100x50x20.step"));
    // Diameter 10, length 1000: 25 000 pi mm³.
    WriteStep(BRepPrimAPI_MakeCylinder(5, 1000).Shape(), at("cylinder_d10x1000.stp"));
    // The box with a hole of diameter 10 through its 20 mm: 100 000 - 500 pi mm³.
    const TopoDS_Shape drill = Moved(BRepPrimAPI_MakeCylinder(5, 40).Shape(), 50, 25, -10);
    WriteStep(BRepAlgoAPI_Cut(box, drill).Shape(), at("box_with_hole.step"));
    // Two separate solids: 10 x 10 x 10 and 20 x 10 x 5, 2 000 mm³ in all.
    TopoDS_Compound two;
    BRep_Builder builder;
    builder.MakeCompound(two);
    builder.Add(two, BRepPrimAPI_MakeBox(10, 10, 10).Shape());
    builder.Add(two, Moved(BRepPrimAPI_MakeBox(20, 10, 5).Shape(), 30, 0, 0));
    WriteStep(two, at("two_solids.step"));
    // 4 x 2 x 1 inches, written in inches: 8 in³ = 131 096.512 mm³. The writer takes
    // millimetres and writes inches.
    WriteStep(BRepPrimAPI_MakeBox(4 * 25.4, 2 * 25.4, 1 * 25.4).Shape(), at("box_4x2x1_inches.STEP"), "INCH");
    // The box's faces but one, as a shell: open.
    BRep_Builder shellBuilder;
    TopoDS_Shell open;
    shellBuilder.MakeShell(open);
    int face = 0;
    for (TopExp_Explorer faces(box, TopAbs_FACE); faces.More(); faces.Next())
        if (face++ > 0)
            shellBuilder.Add(open, faces.Current());
    WriteStep(open, at("open_shell.step"));
    // A 1 mm cube placed 10 x 10 x 100 times, as an assembly of assemblies that places each
    // part once and each assembly many times: 10 000 solids, 10 000 mm³. And 10 100 of them,
    // more than the limit.
    const TopoDS_Shape layer = Row(Row(BRepPrimAPI_MakeBox(1, 1, 1).Shape(), 10, 2, 0), 10, 2, 1);
    WriteStep(Row(layer, 100, 2, 2), at("placed_10000_times.step"), "MM", Placements::AsAssembly);
    WriteStep(Row(layer, 101, 2, 2), at("placed_10100_times.step"), "MM", Placements::AsAssembly);

    // A 10 mm cube: 1 000 mm³, as text and as binary.
    std::vector<Triangle> cube = Cube();
    WriteStlText(cube, at("cube_text.stl"));
    WriteStlBinary(cube, at("cube_binary.stl"), 12);
    // The binary cube's header claims 1 000 triangles.
    WriteStlBinary(cube, at("cube_claims_more.stl"), 1000);
    // One triangle missing: a hole.
    std::vector<Triangle> holed(cube.begin(), cube.end() - 1);
    WriteStlText(holed, at("cube_with_hole.stl"));
    // One triangle turned the other way.
    std::vector<Triangle> flipped = cube;
    std::swap(flipped[5][1], flipped[5][2]);
    WriteStlText(flipped, at("cube_one_flipped.stl"));
    // Every triangle turned: closed, but inside out.
    std::vector<Triangle> inverted = cube;
    for (Triangle& triangle : inverted)
        std::swap(triangle[1], triangle[2]);
    WriteStlText(inverted, at("cube_inside_out.stl"));
}

// A plate of 300 x 300 x 10 mm with N x N holes of diameter 2 through it. With grooves, 1 mm
// wide and deep, across both sides between every ten rows of holes, so that each side is many
// faces of a hundred holes each, as on a machined part, rather than one face with every hole.
void WritePlate(int holes, const std::string& path, bool grooved)
{
    const double pitch = 300.0 / holes;
    TopTools_ListOfShape drills;
    for (int row = 0; row < holes; ++row)
        for (int column = 0; column < holes; ++column)
            drills.Append(
                Moved(BRepPrimAPI_MakeCylinder(1, 20).Shape(), (column + 0.5) * pitch, (row + 0.5) * pitch, -5));
    for (int line = 10; grooved && line < holes; line += 10)
        for (const double z : {-0.5, 9.5}) {
            drills.Append(Moved(BRepPrimAPI_MakeBox(1, 320, 1).Shape(), line * pitch - 0.5, -10, z));
            drills.Append(Moved(BRepPrimAPI_MakeBox(320, 1, 1).Shape(), -10, line * pitch - 0.5, z));
        }
    BRepAlgoAPI_Cut cut;
    TopTools_ListOfShape plate;
    plate.Append(BRepPrimAPI_MakeBox(300, 300, 10).Shape());
    cut.SetArguments(plate);
    cut.SetTools(drills);
    cut.SetRunParallel(true);
    cut.Build();
    if (!cut.IsDone()) {
        std::cerr << "the plate's holes could not be cut\n";
        std::exit(1);
    }
    WriteStep(cut.Shape(), path);
}

}  // namespace

int main(int argc, char** argv)
{
    Message::DefaultMessenger()->ChangePrinters().Clear();
    if (argc == 4 && (std::string(argv[1]) == "--plate" || std::string(argv[1]) == "--grooved-plate")) {
        WritePlate(std::atoi(argv[2]), argv[3], std::string(argv[1]) == "--grooved-plate");
        return 0;
    }
    if (argc != 2) {
        std::cerr << "usage: make_model_fixtures FOLDER | --plate N PATH | --grooved-plate N PATH\n";
        return 2;
    }
    WriteFixtures(argv[1]);
    return 0;
}
