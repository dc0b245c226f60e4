// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// pondrix-batch with the user's own materials: the user's file, --materials, and lists that
// recorded the density of a material another machine may not have.
#include "batch_program_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace pondrix::batch {
namespace {

namespace fs = std::filesystem;
using testing::TOutcome;

// Runs the batch program on small lists while varying where its own materials come from, and
// compares exit status, standard output and standard error with exact text. UserFile puts a file
// where Run points XDG_CONFIG_HOME, so it has to be called before Run; Write makes the lists and
// the files named by --materials in the same scratch folder. One table of faulty material files
// feeds a single parameterized test, which swaps placeholders for the real paths.
const std::string MATERIALS = "material,density\nStainless steel 304,7930\nPEEK,1310\n";

// A plate 100 x 50 x 20 of the material, by name alone.
const std::string PEEK_PLATE = "step,material,type,a,b,c\nmaterial,PEEK,,,,\nobject,,Parallelepiped,100,50,20\n";
const std::string PEEK_PLATE_OUT =
    "row,step,volume,weight,error,cost,currency\n2,material,,,,,\n3,object,0.0001000000,0.1310000000,,,\n"
    ",per piece,0.0001000000,0.1310000000,,,\n,1 piece,0.0001000000,0.1310000000,,,\n";

// The same plate as a list saved in the window records it, with the density chosen.
const std::string RECORDED_PLATE =
    "step,material,density,type,a,b,c\nmaterial,PEEK,1310,,,,\nobject,,,Parallelepiped,100,50,20\n";

// Each test gets a new scratch folder, so no user file exists until the test calls UserFile.
class BatchMaterials : public testing::TScratchTest {
protected:
    // The user's own file, where XDG_CONFIG_HOME points for every run of these tests.
    fs::path UserFile(const std::string& content) const
    {
        // The stream in Write makes no folders and its failure is not checked, so without this
        // line the file would silently be absent.
        fs::create_directories(dir_ / "config/pondrix");
        return Write("config/pondrix/materials.csv", content);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
};

TEST_F(BatchMaterials, TheUsersOwnMaterialsAreItemsOfTheBox)
{
    UserFile(MATERIALS);
    const TOutcome run = Run({.args = {Write("list.csv", PEEK_PLATE).string()}});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, PEEK_PLATE_OUT);
}

TEST_F(BatchMaterials, MaterialsOptionReadsAnotherFileInstead)
{
    // Density 1 would give the plate a weight of 0.0001 instead of 0.131, so the expected output
    // shows that the user's file was not used.
    UserFile("material,density\nPEEK,1\n");
    // This file has ";" between fields and a decimal comma while the list has "," between fields:
    // 1310,0 still has to be read as 1310.
    const fs::path other = Write("other.csv", "material;density\nPEEK;1310,0\n");
    const TOutcome run = Run({.args = {"--materials", other.string(), Write("list.csv", PEEK_PLATE).string()}});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, PEEK_PLATE_OUT);
}

// Without the material, a bare name is a misspelling; a recorded density runs the same.
TEST_F(BatchMaterials, DevNullReadsNoneAndARecordedDensityStandsIn)
{
    // With PEEK in the user's file, the refusal below can only come from /dev/null taking that
    // file's place.
    UserFile(MATERIALS);
    const fs::path bare = Write("bare.csv", PEEK_PLATE);
    const TOutcome refused = Run({.args = {"--materials", "/dev/null", bare.string()}});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, "");
    // The box in the message ends at the built-in items: neither PEEK nor Stainless steel of the
    // user's file is among them.
    EXPECT_EQ(refused.err, bare.string() +
                               ": row 2, column 2 'material': 'PEEK' is not in the material box, which lists Iron "
                               "( Fe ), Aluminium ( Al ), Copper ( Cu ), Bronze, Brass, Silver ( Ag ), Gold ( Au ), "
                               "Lead ( Pb ), Magnesium ( Mg ), Tin ( Sn ), Zinc ( Zn ), Mercury ( Hg ), Concrete, "
                               "Brick, Ice, Glass, Benzine, Water, Oil, Spirit, Other, Choose Material\n");

    const fs::path recorded = Write("recorded.csv", RECORDED_PLATE);
    const TOutcome elsewhere = Run({.args = {"--materials", "/dev/null", recorded.string()}});
    // Here PEEK comes from the user's file with 1310, the same density the list records, so both
    // runs have to print the same rows.
    const TOutcome here = Run({.args = {recorded.string()}});
    EXPECT_EQ(elsewhere.err, "");
    EXPECT_EQ(elsewhere.exitCode, 0);
    EXPECT_EQ(elsewhere.out, PEEK_PLATE_OUT);
    EXPECT_EQ(here.out, elsewhere.out);
}

// A list weighed with PEEK at 1300, before PEEK was corrected to 1310, runs as it was weighed,
// and says so once.
TEST_F(BatchMaterials, ACorrectedOwnMaterialRunsWithTheDensityTheListRecords)
{
    UserFile(MATERIALS);
    const fs::path list = Write("list.csv",
                                "step,material,density,type,a,b,c\nmaterial,PEEK,1300,,,,\n"
                                "object,,,Parallelepiped,100,50,20\nmaterial,Water,1000,,,,\nmaterial,PEEK,1300,,,,\n");
    const TOutcome run = Run({.args = {list.string()}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "row,step,volume,weight,error,cost,currency\n2,material,,,,,\n3,object,0.0001000000,0.1300000000,,,\n"
              "4,material,0.0001000000,0.1300000000,,,\n5,material,0.0001000000,0.1300000000,,,\n"
              ",per piece,0.0001000000,0.1300000000,,,\n,1 piece,0.0001000000,0.1300000000,,,\n");
    EXPECT_EQ(run.err,
              list.string() + ": row 2: 'PEEK' has the density 1310 now; the list ran with the 1300 it records\n");
}

// The built-in materials never change: another density is a fault of the list.
TEST_F(BatchMaterials, ABuiltInMaterialWithAnotherDensityIsAFault)
{
    UserFile(MATERIALS);
    const fs::path list = Write("list.csv", "step,material,density\nmaterial,PEEK,1310\nmaterial,Water,999\n");
    const TOutcome run = Run({.args = {list.string()}});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              list.string() + ": row 3, column 3 'density': 'Water' has the density 1000, but the row records 999\n");
}

TEST_F(BatchMaterials, NoUserFileMeansNoOwnMaterials)
{
    // UserFile is not called, so even the config folder is absent. That is no fault for the
    // default place, while a missing file named by --materials is one (NamedFileMissing).
    const TOutcome run = Run({.args = {Write("list.csv", "step,material\nmaterial,Water\n").string()}});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
}

struct FaultyFile {
    const char* name;
    std::vector<std::string> args;  // "@m" is the materials file, "@l" the list
    // Left empty, no file is made at all and the path stays missing.
    std::string materials;          // "FIFO" and "folder" make those in the user file's place
    // When false, args has to hold "--materials" and "@m", or the program would never be told of
    // the file.
    bool userFile;                  // the file is the user's own, not named by --materials
    // It has to begin with "@m", because the test replaces its first two characters, and it has no
    // line end, which the test adds.
    std::string error;              // "@m" stands for the materials file's path
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const FaultyFile& c, std::ostream* out) { *out << c.name; }

const FaultyFile FAULTY_FILES[] = {
    {"UserFileWithABadRow",
     {"@l"},
     MATERIALS + "Steel,heavy\n",
     true,
     "@m: row 4: the density 'heavy' is not a number"},
    {"UserFileWithoutHeader",
     {"@l"},
     "PEEK,1310\n",
     true,
     "@m: row 1: the first row must name the two columns, material and density, and may name a third, price; no row "
     "was read"},
    {"UserFileIsAFifo", {"@l"}, "FIFO", true, "@m: is not a regular file"},
    {"UserFileIsAFolder", {"@l"}, "folder", true, "@m: is a directory, not a file"},
    {"NamedFileRepeatsAName",
     {"--materials", "@m", "@l"},
     MATERIALS + "PEEK,1300\n",
     false,
     "@m: row 4: 'PEEK' is already on row 3"},
    {"NamedFileNamesABuiltIn",
     {"--materials", "@m", "@l"},
     "material,density\nBrass,8470\n",
     false,
     "@m: row 2: 'Brass' is already in the material box"},
    {"NamedFileMissing", {"--materials", "@m", "@l"}, "", false, "@m: cannot be opened: No such file or directory"},
    {"NamedFileIsAFolder", {"--materials", "@m", "@l"}, "folder", false, "@m: is a directory, not a file"},
    {"NamedFileTooLarge",
     {"--materials", "@m", "@l"},
     std::string(1'000'001, '\n'),
     false,
     "@m: the file is larger than 1 MB"},
};

class BatchFaultyMaterials : public BatchMaterials, public ::testing::WithParamInterface<FaultyFile> {};

TEST_P(BatchFaultyMaterials, ExitStatusTwoNamingTheFileAndRow)
{
    const FaultyFile& c = GetParam();
    fs::create_directories(dir_ / "config/pondrix");
    const fs::path materials = c.userFile ? dir_ / "config/pondrix/materials.csv" : dir_ / "named.csv";
    // A FIFO or folder has to be made by its own call; only real content goes through Write, which
    // takes a name relative to the scratch folder.
    if (c.materials == "FIFO")
        ASSERT_EQ(mkfifo(materials.c_str(), 0600), 0);
    else if (c.materials == "folder")
        fs::create_directory(materials);
    else if (!c.materials.empty())
        Write(fs::relative(materials, dir_).string(), c.materials);
    // The list has no fault of its own, so the one line on standard error has to be about the
    // materials file.
    const fs::path list = Write("list.csv", "step,material\nmaterial,Water\n");
    std::vector<std::string> args;
    for (const std::string& arg : c.args)
        args.push_back(arg == "@m" ? materials.string() : arg == "@l" ? list.string() : arg);
    // Opening a FIFO that has no writer for reading blocks, so a program that tried it would be
    // killed after 20 seconds and fail the timedOut check.
    const TOutcome run = Run({.args = args, .limit = std::chrono::seconds(20)});
    std::string error = c.error;
    error.replace(0, 2, materials.string());
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, error + "\n");
}

// The case names become part of the test names, so they have to be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Files, BatchFaultyMaterials, ::testing::ValuesIn(FAULTY_FILES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchMaterials, MaterialsOptionNeedsAFile)
{
    // The option stands last and so has no value. The message is about the option, although
    // list.csv was not written to the scratch folder either.
    const TOutcome run = Run({.args = {"list.csv", "--materials"}});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "pondrix-batch: --materials needs a FILE (see pondrix-batch --help)\n");
}

}  // namespace
}  // namespace pondrix::batch
