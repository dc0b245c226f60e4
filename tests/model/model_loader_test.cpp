// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The model module as the programs find and load it. This test is built in a folder of its
// own, where no module lies beside it and none is installed, as a program without the module;
// it links the loader only, not the kernel.
#include "model/model_loader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace pondrix::model {
namespace {

namespace fs = std::filesystem;

const std::string BUILT_MODULE = PONDRIX_BUILT_MODULE;
const std::string OTHER_ABI_MODULE = PONDRIX_OTHER_ABI_MODULE;
const fs::path FIXTURES = PONDRIX_MODEL_FIXTURES;

TEST(ModelModule, TheBuiltModuleMeasures)
{
    const TModelModule module = LoadModelModule({BUILT_MODULE});
    ASSERT_EQ(module.failure, "");
    ASSERT_NE(module.measure, nullptr);
    TModelRequest request;
    request.path = (FIXTURES / "box_100x50x20.step").string();
    TModelMeasure measure;
    module.measure(request, measure);
    EXPECT_EQ(measure.fault, "");
    EXPECT_NEAR(measure.volume, 100'000, 1e-4);
}

TEST(ModelModule, TheFirstPathThatLoads)
{
    const TModelModule module = LoadModelModule({"/nonexistent/libpondrix_model.so", BUILT_MODULE});
    EXPECT_EQ(module.failure, "");
    EXPECT_NE(module.measure, nullptr);
}

struct TBrokenModule {
    const char* name;
    std::string path;
    std::string failure;  // what the failure begins with
};

void PrintTo(const TBrokenModule& broken, std::ostream* out) { *out << broken.name; }

class BrokenModules : public ::testing::TestWithParam<TBrokenModule> {};

TEST_P(BrokenModules, NoEntryAndWhy)
{
    const TModelModule module = LoadModelModule({GetParam().path});
    EXPECT_EQ(module.measure, nullptr);
    EXPECT_EQ(module.failure.substr(0, GetParam().failure.size()), GetParam().failure) << module.failure;
}

std::string NotALibrary()
{
    const fs::path path =
        fs::temp_directory_path() / ("pondrix_" + std::to_string(::getpid()) + "_libpondrix_model.so");
    std::ofstream(path) << "not a library\n";
    return path.string();
}

INSTANTIATE_TEST_SUITE_P(
    Modules, BrokenModules,
    ::testing::Values(TBrokenModule{"Missing", "/nonexistent/libpondrix_model.so",
                                    "/nonexistent/libpondrix_model.so is missing"},
                      TBrokenModule{"NotALibrary", NotALibrary(), NotALibrary() + ": "},
                      TBrokenModule{"AnotherLibrary", "/lib/x86_64-linux-gnu/libm.so.6",
                                    "/lib/x86_64-linux-gnu/libm.so.6 lacks the model module's entry points"},
                      TBrokenModule{"AnotherVersion", OTHER_ABI_MODULE,
                                    OTHER_ABI_MODULE + " was built for another version of the program"}),
    [](const auto& info) { return std::string(info.param.name); });

// A program without the module beside it or installed gives the one message, and no measure.
TEST(ModelModule, MissingGivesOneMessage)
{
    const std::vector<std::string> paths = ModelModulePaths();
    ASSERT_EQ(paths.size(), 2u);
    TModelRequest request;
    request.path = (FIXTURES / "box_100x50x20.step").string();
    const TModelReading reading = ReadModel(request);
    EXPECT_EQ(reading.moduleFault,
              "Models cannot be read: the model module could not be loaded (" + paths.back() + " is missing).");
    EXPECT_EQ(reading.measure.volume, 0);
    EXPECT_EQ(reading.measure.fault, "");
}

}  // namespace
}  // namespace pondrix::model
