// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Models measured from their files: the fixtures, whose volumes are known by hand, and outside
// files of every bad kind, each refused with its one message, without a hang or a crash.
#include "model/kernel/isolated_measure.h"
#include "model/kernel/measure_model.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

namespace pondrix::model {
namespace {

namespace fs = std::filesystem;

// This must stay above BOX, which is read from this folder during start-up: variables at namespace
// scope in one file are initialised in the order they are written.
const fs::path FIXTURES = PONDRIX_MODEL_FIXTURES;
constexpr double PI = std::numbers::pi;

// Runs the whole path from file name to result. A refusal comes back as text in the measure's
// fault, not as an exception, so callers compare that field, and an empty fault means the file was
// measured. No progress callback is set here.
TModelMeasure Measure(const fs::path& path, StlUnit unit = StlUnit::Millimetres, bool drawing = true)
{
    TModelRequest request;
    request.path = path.string();
    request.stlUnit = unit;
    request.drawing = drawing;
    TModelMeasure measure;
    MeasureModelFile(request, measure);
    return measure;
}

// One fixture and what it must measure. An empty drawingFault means a drawing is expected; a text
// means the model is measured all the same but comes without one.
struct TKnownModel {
    const char* name;
    const char* file;
    StlUnit unit;
    std::size_t solids;
    double volume;  // mm³, worked out by hand
    std::array<double, 3> size;
    std::string drawingFault = "";
};

// GoogleTest finds this by the argument's type and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const TKnownModel& known, std::ostream* out) { *out << known.name; }

class KnownModels : public ::testing::TestWithParam<TKnownModel> {};

TEST_P(KnownModels, VolumeWithinOnePartInABillion)
{
    const TKnownModel& known = GetParam();
    const TModelMeasure measure = Measure(FIXTURES / known.file, known.unit);
    // An assertion that ends the test, since the numbers below mean nothing for a file that was
    // refused.
    ASSERT_EQ(measure.fault, "");
    EXPECT_EQ(measure.solids, known.solids);
    // One part in 1e9 is about 0.00008 mm³ for the cylinder's 78 539.816. A rounded pi that gave
    // 78 539.75 would be off by 0.066 and fail.
    EXPECT_NEAR(measure.volume, known.volume, 1e-9 * known.volume);
    for (std::size_t axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(measure.size[axis], known.size[axis], 1e-6 * known.size[axis]) << "axis " << axis;
    EXPECT_EQ(measure.drawingFault, known.drawingFault);
    // The drawing and its fault exclude each other: there are segments exactly when no drawing
    // fault is expected.
    EXPECT_EQ(measure.drawing.empty(), !known.drawingFault.empty());
}

// An inch cubed is 16 387.064 mm³, which gives the 131 096.512 of 8 in³ and the 16 387 064 of 1
// 000 in³ below.
constexpr double INCH = 25.4;

// In the placed cubes, ten 1 mm cubes at a step of 2 mm reach 9 x 2 + 1 = 19 mm, and a hundred
// reach 199. A cube needs at least 12 triangles, so 10 000 of them make 120 000, well over the 50
// 000 that may be drawn, while volume and solids are still measured.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, KnownModels,
    ::testing::Values(
        TKnownModel{"Box", "box_100x50x20.step", StlUnit::Millimetres, 1, 100'000, {100, 50, 20}},
        // True pi: the calculation's Cylinder, with 0.7853975 for pi / 4, makes it 78 539.75.
        TKnownModel{"Cylinder", "cylinder_d10x1000.stp", StlUnit::Millimetres, 1, 25'000 * PI, {10, 10, 1000}},
        TKnownModel{
            "BoxWithThroughHole", "box_with_hole.step", StlUnit::Millimetres, 1, 100'000 - 500 * PI, {100, 50, 20}},
        TKnownModel{"TwoSolids", "two_solids.step", StlUnit::Millimetres, 2, 2'000, {50, 10, 10}},
        // Written in inches: 8 in³. The STL unit does not apply to STEP.
        TKnownModel{
            "StepInInches", "box_4x2x1_inches.STEP", StlUnit::Inches, 1, 131'096.512, {4 * INCH, 2 * INCH, INCH}},
        // Each placement of a part counts as a solid of its own; so many are not drawn.
        TKnownModel{"PlacedTenThousandTimes",
                    "placed_10000_times.step",
                    StlUnit::Millimetres,
                    10'000,
                    10'000,
                    {19, 19, 199},
                    "it has more than 50000 triangles to draw"},
        TKnownModel{"StlText", "cube_text.stl", StlUnit::Millimetres, 1, 1'000, {10, 10, 10}},
        TKnownModel{"StlBinary", "cube_binary.stl", StlUnit::Millimetres, 1, 1'000, {10, 10, 10}},
        // 1 000 in³.
        TKnownModel{"StlInInches", "cube_text.stl", StlUnit::Inches, 1, 16'387'064, {10 * INCH, 10 * INCH, 10 * INCH}}),
    [](const auto& info) { return std::string(info.param.name); });

// The scratch folder of one test, removed with it.
class ModelFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process number keeps test programs that run at the same time apart, and the test's
        // name keeps the tests of one process apart. A parameterised test's name holds a slash, as
        // in OneMessageEach/OpenMesh, so the path can be more than one folder deep, which is why
        // create_directories is used. Whatever an earlier run left under the same name is removed
        // first.
        folder_ = fs::temp_directory_path() / ("pondrix_model_" + std::to_string(::getpid()) + "_" + test->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Write(const std::string& name, const std::string& bytes) const
    {
        const fs::path path = folder_ / name;
        // The unnamed stream is closed at the end of this statement, so the bytes are on file
        // before the path is handed back. Binary mode keeps them as given.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path folder_;
};

// Gives the fixture's bytes unchanged, or an empty string where the file cannot be opened.
std::string ReadFixture(const char* name)
{
    std::ifstream in(FIXTURES / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A STEP file around the entities given.
std::string StepFile(const std::string& data)
{
    // The frame has the opening and closing marks that the reader asks for, so a file made here is
    // refused for its data and not for being cut short. The data must bring its own semicolons and
    // line ends, as Entity does.
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
           "FILE_NAME('','2026-01-01T00:00:00',(''),(''),'','','');\n"
           "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n" +
           data + "ENDSEC;\nEND-ISO-10303-21;\n";
}

// Entity(3, "PRODUCT('p','p','',(#2))") gives the line #3=PRODUCT('p','p','',(#2)); and the number
// must be unique within a file.
std::string Entity(int number, const std::string& body) { return "#" + std::to_string(number) + "=" + body + ";\n"; }

// Parts each used by the one before: an assembly nested that deep.
std::string NestedAssemblies(int depth)
{
    std::string data = Entity(1, "APPLICATION_CONTEXT('')") + Entity(2, "PRODUCT_CONTEXT('',#1,'mechanical')") +
                       Entity(3, "PRODUCT('p','p','',(#2))") + Entity(4, "PRODUCT_DEFINITION_FORMATION('','',#3)") +
                       Entity(5, "PRODUCT_DEFINITION_CONTEXT('part definition',#1,'design')");
    // One definition more than there are levels, as each usage joins two of them. Depth 100 gives
    // definitions #10 to #110 and usages #100000 to #100099; the two ranges stay apart as long as
    // depth is below 99 990.
    for (int level = 0; level <= depth; ++level)
        data += Entity(10 + level, "PRODUCT_DEFINITION('design','',#4,#5)");
    // Each usage names the assembly first and the part it uses second: level 0 joins #10 to #11,
    // level 1 joins #11 to #12, so the usages form a single chain.
    for (int level = 0; level < depth; ++level)
        data += Entity(100'000 + level, "NEXT_ASSEMBLY_USAGE_OCCURRENCE('','','',#" + std::to_string(10 + level) +
                                            ",#" + std::to_string(11 + level) + ",$)");
    return StepFile(data);
}

// Shapes each placing the one before, three references a level.
std::string NestedPlacements(int depth)
{
    std::string data = Entity(1, "REPRESENTATION_CONTEXT('','')") + Entity(2, "CARTESIAN_POINT('',(0.,0.,0.))") +
                       Entity(3, "AXIS2_PLACEMENT_3D('',#2,$,$)") + Entity(10, "SHAPE_REPRESENTATION('',(#3),#1)");
    int shape = 10;
    for (int level = 0; level < depth; ++level) {
        // Three numbers a level, after the first shape #10: level 0 takes #11, #12 and #13, level
        // 1 takes #14, #15 and #16. The new shape refers to its item, the item to its map and the
        // map to the shape before, so 200 levels make a chain of 600 references, over the limit of
        // 400.
        const int map = 11 + 3 * level, item = map + 1, next = map + 2;
        data += Entity(map, "REPRESENTATION_MAP(#3,#" + std::to_string(shape) + ")") +
                Entity(item, "MAPPED_ITEM('',#" + std::to_string(map) + ",#3)") +
                Entity(next, "SHAPE_REPRESENTATION('',(#" + std::to_string(item) + "),#1)");
        // The next level's map places this shape; without this step every level would place #10
        // and nothing would nest.
        shape = next;
    }
    return StepFile(data);
}

// Valid entities that form no solid. 100 000 of them stay under the limit of 2 000 000 entities,
// so such a file is read to its end and refused only for holding no solid.
std::string ManyPoints(int count)
{
    std::string data;
    for (int number = 1; number <= count; ++number)
        data += Entity(number, "CARTESIAN_POINT('',(1.,2.,3.))");
    return StepFile(data);
}

struct TRefusedFile {
    const char* name;
    const char* file;
    std::string bytes;  // written to file in the scratch folder; empty: a fixture of that name
    std::string fault;
};

void PrintTo(const TRefusedFile& refused, std::ostream* out) { *out << refused.name; }

// Joins the scratch folder of ModelFileTest with a parameter. WithParamInterface is used because
// TestWithParam would bring in a second ::testing::Test base.
class RefusedFiles : public ModelFileTest, public ::testing::WithParamInterface<TRefusedFile> {};

TEST_P(RefusedFiles, OneMessageEach)
{
    const TRefusedFile& refused = GetParam();
    // Empty bytes choose a fixture, so a file of no bytes cannot be a case here. The name matters
    // either way, since its ending is checked too.
    const fs::path path = refused.bytes.empty() ? FIXTURES / refused.file : Write(refused.file, refused.bytes);
    const TModelMeasure measure = Measure(path);
    EXPECT_EQ(measure.fault, refused.fault);
    // A refused file must leave no partial result behind, whichever stage refused it.
    EXPECT_EQ(measure.solids, 0u);
    EXPECT_TRUE(measure.drawing.empty());
}

// A good STEP file to spoil: its first half keeps the opening mark but loses the closing one, and
// under the name model.obj the whole of it can be refused only for its name.
const std::string BOX = ReadFixture("box_100x50x20.step");

// Each case is made to fail in one way. The string "\x7f" is kept apart from "ELF" because E is a
// hexadecimal digit and would be read into the escape. The parentheses reach 2 + 40 = 42 deep,
// over the 32 allowed. The 2 000 001 semicolons pass the entity limit by themselves, without a
// real entity. In the circle, #6 uses #7 and #7 uses #6. The refused STEP text is well framed, but
// its only entity is never closed.
INSTANTIATE_TEST_SUITE_P(
    Outside, RefusedFiles,
    ::testing::Values(
        TRefusedFile{"OpenMesh", "cube_with_hole.stl", "", "its mesh has holes: 3 edges belong to one triangle only"},
        TRefusedFile{"FlippedTriangle", "cube_one_flipped.stl", "",
                     "its mesh has flipped triangles: 3 edges are run along the same way by two triangles"},
        TRefusedFile{"InsideOutMesh", "cube_inside_out.stl", "", "it encloses zero or negative volume"},
        TRefusedFile{"StlClaimingMoreTriangles", "cube_claims_more.stl", "",
                     "it claims 1000 triangles but holds only 12"},
        TRefusedFile{"OpenShell", "open_shell.step", "", "a shell of it is not closed"},
        // The kernel follows a null reference in it: its process ends, the program goes on.
        TRefusedFile{"KernelCrashes", "null_reference.step", "", "the geometry kernel failed while reading it"},
        TRefusedFile{"MoreSolidsThanTheLimit", "placed_10100_times.step", "", "it has more than 10000 solids"},
        TRefusedFile{"GarbageStep", "garbage.step",
                     "\x7f"
                     "ELF\x02\x01\x01 not a model at all",
                     "it is not a STEP file: it does not begin with ISO-10303-21;"},
        TRefusedFile{"GarbageStl", "garbage.stl", "not a model at all",
                     "it is not an STL file: it is neither STL text nor binary STL"},
        TRefusedFile{"StlTextWithoutFacets", "empty.stl", "solid nothing\nendsolid nothing\n", "it holds no triangle"},
        TRefusedFile{"BrokenStlText", "broken.stl", "solid x\nfacet normal 0 0 0\nouter loop\nvertex 0 0\n",
                     "its STL text cannot be read"},
        TRefusedFile{"TruncatedStep", "truncated.step", BOX.substr(0, BOX.size() / 2),
                     "it is cut short: it does not end with END-ISO-10303-21;"},
        TRefusedFile{"StepTextTheReaderRefuses", "refused.step", StepFile("#1=CARTESIAN_POINT('',(0.,0.,0.)\n"),
                     "its STEP text cannot be read"},
        TRefusedFile{"StepWithoutSolid", "points.step", ManyPoints(10), "it holds no solid"},
        TRefusedFile{"HundredThousandEntities", "many.step", ManyPoints(100'000), "it holds no solid"},
        TRefusedFile{"MoreEntitiesThanTheLimit", "limit.step", StepFile(std::string(2'000'001, ';')),
                     "it has more than 2000000 entities"},
        TRefusedFile{"DeepParentheses", "deep.step",
                     StepFile("#1=CARTESIAN_POINT('',(" + std::string(40, '(') + std::string(41, ')') + ";\n"),
                     "its entities nest more than 32 parentheses deep"},
        TRefusedFile{"DeeplyNestedAssemblies", "nested.step", NestedAssemblies(100),
                     "its assemblies nest more than 40 deep"},
        TRefusedFile{
            "AssemblyThatContainsItself", "circle.step",
            StepFile(Entity(1, "APPLICATION_CONTEXT('')") + Entity(2, "PRODUCT_CONTEXT('',#1,'mechanical')") +
                     Entity(3, "PRODUCT('p','p','',(#2))") + Entity(4, "PRODUCT_DEFINITION_FORMATION('','',#3)") +
                     Entity(5, "PRODUCT_DEFINITION_CONTEXT('part definition',#1,'design')") +
                     Entity(6, "PRODUCT_DEFINITION('design','',#4,#5)") +
                     Entity(7, "PRODUCT_DEFINITION('design','',#4,#5)") +
                     Entity(8, "NEXT_ASSEMBLY_USAGE_OCCURRENCE('','','',#6,#7,$)") +
                     Entity(9, "NEXT_ASSEMBLY_USAGE_OCCURRENCE('','','',#7,#6,$)")),
            "it is damaged: an assembly contains itself"},
        TRefusedFile{"DeeplyNestedPlacements", "placed.step", NestedPlacements(200),
                     "its entities refer to one another more than 400 deep"},
        TRefusedFile{"OtherName", "model.obj", BOX,
                     "it is not a model file: its name ends in neither .step, .stp nor .stl"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files that are not regular files, or too large, are refused before a byte is read.
TEST_F(ModelFileTest, MissingFile)
{
    EXPECT_EQ(Measure(folder_ / "missing.step").fault, "it cannot be opened (no such file or directory)");
}

TEST_F(ModelFileTest, Fifo)
{
    const fs::path path = folder_ / "fifo.step";
    // Opening a FIFO to read normally waits for a writer, and there is none here, so a reader that
    // simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(Measure(path).fault, "it is not a regular file");
}

TEST_F(ModelFileTest, LinkToDevZero)
{
    const fs::path path = folder_ / "zero.stl";
    // The link has an accepted ending and its target never runs out of bytes, so the refusal has
    // to come from the kind of file behind the link.
    fs::create_symlink("/dev/zero", path);
    EXPECT_EQ(Measure(path).fault, "it is not a regular file");
}

TEST_F(ModelFileTest, Folder)
{
    // The folder's name ends in .step, so the name cannot be what gets it refused.
    fs::create_directory(folder_ / "folder.step");
    EXPECT_EQ(Measure(folder_ / "folder.step").fault, "it is a folder, not a file");
}

TEST_F(ModelFileTest, TwoHundredMegabytes)
{
    const fs::path path = folder_ / "large.stl";
    // Creates the file empty first, because resize_file needs one that exists.
    std::ofstream(path).close();
    fs::resize_file(path, 200'000'000);  // sparse: nothing is written
    EXPECT_EQ(Measure(path).fault, "it is larger than 64 MB");
}

// A link to a model is read as the model.
TEST_F(ModelFileTest, LinkToAModel)
{
    fs::create_symlink(FIXTURES / "box_100x50x20.step", folder_ / "linked.step");
    const TModelMeasure measure = Measure(folder_ / "linked.step");
    EXPECT_EQ(measure.fault, "");
    EXPECT_NEAR(measure.volume, 100'000, 1e-4);
}

// The hash is of the file's bytes, as sha256sum gives it, measured or not.
TEST_F(ModelFileTest, HashOfTheBytes)
{
    EXPECT_EQ(Measure(FIXTURES / "cube_binary.stl").sha256,
              "88b2bf7f94d846a90f1bb38739ad160a25a210734cfda388f8eafdf5569a9283");
    // This mesh is refused for its hole, as RefusedFiles shows, and must still come with its hash.
    EXPECT_EQ(Measure(FIXTURES / "cube_with_hole.stl").sha256,
              "1a472d3efaa616a010c43c8aedf07041b3e943229a8f625fe103cc56b22b0334");
    EXPECT_EQ(Measure(Write("empty.stl", "")).sha256,
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

// Seen from the front, the right and above, a box shows nine of its twelve edges: the three
// that meet at its back left bottom corner are hidden. A corner (x, y, z) lies on the drawing
// at ((x + y) / sqrt 2, (z - (x - y) / 2) * sqrt(2/3)).
std::pair<double, double> Drawn(double x, double y, double z)
{
    // The comment's second formula brought over one root: sqrt(2/3) / 2 = 1 / sqrt 6. For a cube
    // of side 10, (10, 0, 0) lands at (7.07, -4.08). The hidden corner (0, 10, 0) lands at (7.07,
    // 4.08), exactly on the front corner (10, 0, 10), yet its three edges leave that point in
    // other directions than the visible ones, so a hidden edge drawn by mistake would match none
    // of the nine.
    return {(x + y) / std::sqrt(2.0), (2 * z - x + y) / std::sqrt(6.0)};
}

bool SameSegment(const TSegment& drawn, std::pair<double, double> from, std::pair<double, double> to)
{
    const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
    const auto at = [&](double x, double y, std::pair<double, double> point) {
        return near(x, point.first) && near(y, point.second);
    };
    // A segment may be drawn from either end, so both orders count as the same.
    return (at(drawn.x1, drawn.y1, from) && at(drawn.x2, drawn.y2, to)) ||
           (at(drawn.x1, drawn.y1, to) && at(drawn.x2, drawn.y2, from));
}

class BoxDrawing : public ::testing::TestWithParam<const char*> {};

TEST_P(BoxDrawing, NineVisibleEdges)
{
    const TModelMeasure measure = Measure(FIXTURES / GetParam());
    ASSERT_EQ(measure.fault, "");
    const double s = 10;
    const std::array<std::array<std::array<double, 3>, 2>, 9> visible{{
        {{{s, 0, 0}, {s, s, 0}}},  // bottom, right
        {{{0, 0, 0}, {s, 0, 0}}},  // bottom, front
        {{{0, 0, 0}, {0, 0, s}}},  // upright, front left
        {{{s, 0, 0}, {s, 0, s}}},  // upright, front right
        {{{s, s, 0}, {s, s, s}}},  // upright, back right
        {{{0, 0, s}, {s, 0, s}}},  // top
        {{{s, 0, s}, {s, s, s}}},
        {{{s, s, s}, {0, s, s}}},
        {{{0, s, s}, {0, 0, s}}},
    }};
    // The nine edges land in nine different places, so with exactly nine segments and a match for
    // each edge, nothing else can have been drawn: no hidden edge and no diagonal of a face.
    ASSERT_EQ(measure.drawing.size(), visible.size());
    for (const auto& edge : visible) {
        const auto from = Drawn(edge[0][0], edge[0][1], edge[0][2]);
        const auto to = Drawn(edge[1][0], edge[1][1], edge[1][2]);
        EXPECT_TRUE(
            std::ranges::any_of(measure.drawing, [&](const TSegment& drawn) { return SameSegment(drawn, from, to); }))
            << "(" << edge[0][0] << " " << edge[0][1] << " " << edge[0][2] << ") to (" << edge[1][0] << " "
            << edge[1][1] << " " << edge[1][2] << ")";
    }
}

// The cube as a mesh draws as the cube: the triangles' diagonals lie in the faces.
INSTANTIATE_TEST_SUITE_P(Cubes, BoxDrawing, ::testing::Values("cube_text.stl", "cube_binary.stl"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in a test's
                             // name, so the ending is cut off: cube_text.stl becomes cube_text.
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

// Progress runs from 0 to 1; an answer of false stops the reading with its own message.
TEST(ModelProgress, RunsUpToTheEnd)
{
    TModelRequest request;
    request.path = (FIXTURES / "box_with_hole.step").string();
    std::vector<double> told;
    request.progress = [&](double done) {
        // told is caught by reference and must outlive the measuring, which reports through this
        // callback. The order of the reports is kept, and is checked below; equal neighbours still
        // count as sorted.
        told.push_back(done);
        return true;
    };
    TModelMeasure measure;
    MeasureModelFile(request, measure);
    ASSERT_EQ(measure.fault, "");
    ASSERT_FALSE(told.empty());
    // The ends are compared exactly: the first report must be 0.0 itself and the last 1.0 itself.
    EXPECT_EQ(told.front(), 0.0);
    EXPECT_EQ(told.back(), 1.0);
    EXPECT_TRUE(std::ranges::is_sorted(told));
}

class CancelledReading : public ::testing::TestWithParam<double> {};

TEST_P(CancelledReading, StopsWithItsMessage)
{
    TModelRequest request;
    request.path = (FIXTURES / "box_with_hole.step").string();
    const double stopAt = GetParam();
    // Says stop at the first report that is not below stopAt. With 0.0 that is the very first one;
    // with 0.9 it comes late, but it does come, since the last report is 1.0.
    request.progress = [stopAt](double done) { return done < stopAt; };
    TModelMeasure measure;
    MeasureModelFile(request, measure);
    EXPECT_TRUE(measure.cancelled);
    EXPECT_EQ(measure.fault, "its reading was cancelled");
    // Even a reading stopped at 0.9 gives no volume, whereas the hash is there even when stopped
    // at the first report.
    EXPECT_EQ(measure.volume, 0);
    EXPECT_EQ(measure.sha256, "86526fb40d0c755f79a296c0a7812fc88021d5e92ce8a5a5ab23779992a1b7ba");
}

INSTANTIATE_TEST_SUITE_P(Stages, CancelledReading, ::testing::Values(0.0, 0.5, 0.7, 0.9));

// The process that reads is stopped when it takes too long or holds too much memory.
std::string FixtureBytes(const char* name) { return ReadFixture(name); }

TEST(ModelChild, StoppedAfterItsTime)
{
    TModelMeasure measure;
    // The limits are seconds, then bytes. With 0 seconds no reading is quick enough, while memory
    // keeps its usual limit so that only the time can run out.
    MeasureIsolated(FixtureBytes("box_with_hole.step"), ModelFormat::Step, {}, measure, {0, MAX_MODEL_MEMORY_BYTES});
    EXPECT_EQ(measure.fault, "reading it took longer than 0 seconds");
    EXPECT_EQ(measure.volume, 0);
}

TEST(ModelChild, StoppedWhenItHoldsTooMuch)
{
    TModelMeasure measure;
    // KnownModels measures this same file without a fault, so it is the limit of 1 000 000 bytes
    // that stops it here. The message counts that as 1 MB.
    MeasureIsolated(FixtureBytes("placed_10000_times.step"), ModelFormat::Step, {}, measure,
                    {MAX_MODEL_SECONDS, 1'000'000});
    EXPECT_EQ(measure.fault, "reading it would take more than 1 MB of memory");
    EXPECT_EQ(measure.volume, 0);
}

}  // namespace
}  // namespace pondrix::model
