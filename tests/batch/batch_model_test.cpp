// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Model steps through the batch runner: measured from their files, failed where a file cannot
// be, replayed from the recorded volume where the file is gone, and a changed file said once.
#include "batch/batch_job.h"
#include "batch_in_memory.h"
#include "core/session.h"
#include "format/parts_list_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace pondrix::batch {
namespace {

namespace fs = std::filesystem;
using testing::RunInMemory;

const std::string FIXTURES = PONDRIX_MODEL_FIXTURES;
// The SHA-256 of the box fixture's bytes, as sha256sum gives it.
const std::string BOX_SHA256 = "14ff2bf17f65260f48950a2c573e890179297743c507d49e4e6ff993b00aef98";

TBatchOptions InFixtures()
{
    TBatchOptions options;
    options.modelFolder = FIXTURES;
    return options;
}

// Two boxes of 100 000 mm³ are 0.0002 m³, 1.5748 kg of iron; the cylinder of 25 000 pi mm³,
// whose single is 78 539.8125, cut out leaves 0.00012146 m³, 0.95638 kg; the STL cube of
// 10 mm adds 0.000001 m³.
TEST(BatchModels, MeasuredFromTheirFiles)
{
    const auto run = RunInMemory(
        "step,material,file,side,quantity\n"
        "material,Iron ( Fe ),,,\n"
        "model,,box_100x50x20.step,,2\n"
        "model,,cylinder_d10x1000.stp,aperture,\n"
        "model,,cube_binary.stl,object,1\n",
        InFixtures());
    EXPECT_EQ(run.exitCode, EXIT_ALL_RAN);
    EXPECT_EQ(run.out,
              "row,step,volume,weight,error,cost,currency\n"
              "2,material,,,,,\n"
              "3,model,0.0002000000,1.5748000000,,,\n"
              "4,model,0.0001214600,0.9563800000,,,\n"
              "5,model,0.0001224600,0.9642500000,,,\n"
              ",per piece,0.0001224600,0.9642500000,,,\n"
              ",1 piece,0.0001224600,0.9642500000,,,\n");
    EXPECT_EQ(run.err, "");
}

// A file with a path of its own is read there, whatever the list's folder; STL in inches with
// the option: a 10 in cube is 16 387 064 mm³, 0.016387 m³.
TEST(BatchModels, AbsolutePathsAndInches)
{
    TBatchOptions options;
    options.modelFolder = "/nonexistent";
    options.stlUnit = model::StlUnit::Inches;
    const auto run = RunInMemory("step,density,file\ndensity,1000,\nmodel,," + FIXTURES + "/cube_text.stl\n", options);
    EXPECT_EQ(run.exitCode, EXIT_ALL_RAN);
    EXPECT_EQ(run.out,
              "row,step,volume,weight,error,cost,currency\n2,density,,,,,\n3,model,0.0163870000,16.3870000000,,,\n"
              ",per piece,0.0163870000,16.3870000000,,,\n,1 piece,0.0163870000,16.3870000000,,,\n");
}

// A model that cannot be measured is a failed step: the totals stay, the reason is in the
// error column, and the run goes on.
TEST(BatchModels, UnmeasurableModelsAreFailedSteps)
{
    const auto run = RunInMemory(
        "step,density,file\n"
        "density,1000,\n"
        "model,,box_100x50x20.step\n"
        "model,,cube_with_hole.stl\n"
        "model,,gone.step\n"
        "model,,open_shell.step\n",
        InFixtures());
    EXPECT_EQ(run.exitCode, EXIT_STEP_FAILED);
    EXPECT_EQ(run.out,
              "row,step,volume,weight,error,cost,currency\n"
              "2,density,,,,,\n"
              "3,model,0.0001000000,0.1000000000,,,\n"
              "4,model,0.0001000000,0.1000000000,'cube_with_hole.stl' cannot be measured: its mesh has holes: 3 "
              "edges belong to one triangle only.,,\n"
              "5,model,0.0001000000,0.1000000000,'gone.step' cannot be measured: it cannot be opened (no such file "
              "or directory),,\n"
              "6,model,0.0001000000,0.1000000000,'open_shell.step' cannot be measured: a shell of it is not closed.,,\n"
              ",per piece,0.0001000000,0.1000000000,,,\n"
              ",1 piece,0.0001000000,0.1000000000,,,\n");
}

// A module that does not load fails each model step with the one message; the others run.
TEST(BatchModels, MissingModuleFailsTheModelSteps)
{
    TBatchOptions options = InFixtures();
    options.readModel = [](const model::TModelRequest&) {
        return model::TModelReading{{}, model::ModuleFaultMessage("/usr/lib/pondrix/libpondrix_model.so is missing")};
    };
    const auto run =
        RunInMemory("step,type,a,b,c,file\nobject,Parallelepiped,10,10,10,\nmodel,,,,,box_100x50x20.step\n", options);
    EXPECT_EQ(run.exitCode, EXIT_STEP_FAILED);
    EXPECT_EQ(run.out,
              "row,step,volume,weight,error,cost,currency\n"
              "2,object,0.0000010000,0.0000000000,,,\n"
              "3,model,0.0000010000,0.0000000000,Models cannot be read: the model module could not be loaded "
              "(/usr/lib/pondrix/libpondrix_model.so is missing).,,\n"
              ",per piece,0.0000010000,0.0000000000,,,\n"
              ",1 piece,0.0000010000,0.0000000000,,,\n");
}

// A list saved with its model steps replays from the recorded volumes on a machine without
// the files, with the texts the window showed.
TEST(BatchModels, SavedListReplaysWithoutTheFiles)
{
    Session window(".", Session::Keeping::PartsList);
    window.ChooseMaterial("Aluminium ( Al )");
    window.AddModel(window.View().density, {"parts/bracket.step", "100000", BOX_SHA256, ShapeSide::Objects, 3});
    window.AddModel(window.View().density, {"parts/hole.stl", "78539.81", BOX_SHA256, ShapeSide::Apertures, 1});
    std::ostringstream saved;
    format::WritePartsList(saved, window.Steps(), ".");
    TBatchOptions options;
    options.modelFolder = "/nonexistent";
    const auto run = RunInMemory(saved.str(), options);
    EXPECT_EQ(run.exitCode, EXIT_ALL_RAN);
    EXPECT_EQ(run.err, "");
    std::string expected = "row,step,volume,weight,error,cost,currency\n";
    long row = 2;
    for (const PartsStep& step : window.Steps())
        expected += std::to_string(row++) + "," + std::string(format::StepName(step.kind)) + "," + step.volume + "," +
                    step.weight + ",,,\n";
    expected += ",per piece," + window.Steps().back().volume + "," + window.Steps().back().weight + ",,,\n";
    expected += ",1 piece," + window.Steps().back().volume + "," + window.Steps().back().weight + ",,,\n";
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(window.Steps().back().volume, "0.0002214600");
}

// A file whose bytes are not the ones recorded is said once, however often the list uses it,
// and the recorded volume is used; a file as recorded is not mentioned.
TEST(BatchModels, ChangedFileSaidOnce)
{
    const std::string other(64, '0');
    const auto run = RunInMemory(
        "step,density,file,model volume,sha256\n"
        "density,1000,,,\n"
        "model,,box_100x50x20.step,5000," +
            other +
            "\n"
            "model,,box_100x50x20.step,5000," +
            other +
            "\n"
            "model,,cube_text.stl,5000,19acd6d7ef6583df699ceea7b059eaefec42c1a2d50204480128e49a40ff2b80\n"
            "model,,box_100x50x20.step,5000," +
            BOX_SHA256 + "\n",
        InFixtures());
    EXPECT_EQ(run.exitCode, EXIT_ALL_RAN);
    EXPECT_EQ(run.out,
              "row,step,volume,weight,error,cost,currency\n"
              "2,density,,,,,\n"
              "3,model,0.0000050000,0.0050000000,,,\n"
              "4,model,0.0000100000,0.0100000000,,,\n"
              "5,model,0.0000150000,0.0150000000,,,\n"
              "6,model,0.0000200000,0.0200000000,,,\n"
              ",per piece,0.0000200000,0.0200000000,,,\n"
              ",1 piece,0.0000200000,0.0200000000,,,\n");
    EXPECT_EQ(run.err,
              "list.csv: row 3: 'box_100x50x20.step' has changed since the list recorded its volume; the recorded "
              "volume is used\n");
}

// A file that is there but cannot be read is said once too, and the recorded volume is used.
TEST(BatchModels, UncheckableFileSaidOnce)
{
    const fs::path folder = fs::temp_directory_path() / ("pondrix-batch-model-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    ASSERT_EQ(::mkfifo((folder / "fifo.step").c_str(), 0600), 0);
    TBatchOptions options;
    options.modelFolder = folder.string();
    const auto run = RunInMemory(
        "step,density,file,model volume,sha256\ndensity,1000,,,\nmodel,,fifo.step,5000," + BOX_SHA256 + "\n", options);
    fs::remove_all(folder);
    EXPECT_EQ(run.exitCode, EXIT_ALL_RAN);
    EXPECT_EQ(run.out,
              "row,step,volume,weight,error,cost,currency\n2,density,,,,,\n3,model,0.0000050000,0.0050000000,,,\n"
              ",per piece,0.0000050000,0.0050000000,,,\n,1 piece,0.0000050000,0.0050000000,,,\n");
    EXPECT_EQ(run.err,
              "list.csv: row 3: 'fifo.step' cannot be checked against the SHA-256 the list recorded, as it is not a "
              "regular file; the recorded volume is used\n");
}

}  // namespace
}  // namespace pondrix::batch
