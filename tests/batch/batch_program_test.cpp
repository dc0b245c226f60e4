// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pondrix-batch program itself: files, standard input, options, exit status and messages.
#include "decimal_separator.h"
#include "sample_lists.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace pondrix::batch {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scratch directory for one test, removed with it.
class BatchProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "pondrix-batch-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const std::string& content) const
    {
        std::ofstream(dir_ / name, std::ios::binary) << content;
        return dir_ / name;
    }

    // Runs the program with the arguments, standard input from a file (or /dev/null) and the
    // environment variables given as NAME=value on top of this process's own.
    Outcome Run(std::vector<std::string> args, const fs::path& input = "/dev/null",
                std::vector<std::string> environment = {}) const
    {
        const fs::path outPath = dir_ / "stdout", errPath = dir_ / "stderr";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

        args.insert(args.begin(), PONDRIX_BATCH_PROGRAM);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        for (char** variable = environ; *variable; ++variable)
            environment.emplace_back(*variable);  // later entries lose to the ones given
        std::vector<char*> envp;
        for (std::string& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        pid_t child = 0;
        Outcome outcome;
        const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return outcome;
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
        outcome.out = ReadAll(outPath);
        outcome.err = ReadAll(errPath);
        return outcome;
    }

    fs::path dir_;
};

using testing::TYPICAL_RUN;

TEST_F(BatchProgram, RunsAFileWithTheLocaleSeparator)
{
    const Outcome run = Run({Write("parts.csv", TYPICAL_RUN.input).string()}, "/dev/null", {"LC_ALL=C"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, TYPICAL_RUN.output);
    EXPECT_EQ(run.err, "");
}

TEST_F(BatchProgram, ReadsStandardInputWithADecimalComma)
{
    const fs::path input = Write("in.csv",
                                 "step;density;type;a;b;c\n"
                                 "density;7874;;;;\n"
                                 "object;;Parallelepiped;100;50;20\n"
                                 "object;;Parallelepiped;100;;20\n");
    const Outcome run = Run({"--decimal-comma", "-"}, input);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out,
              "row;step;volume;weight;error\n"
              "2;density;;;\n"
              "3;object;0,0001000000;0,7874000000;\n"
              "4;object;0,0001000000;0,7874000000;'' is not a valid integer value.\n");
    EXPECT_EQ(run.err, "");
}

// A locale that is not installed counts as the C locale, as the help text says.
TEST_F(BatchProgram, AnUninstalledLocaleWritesDecimalPoints)
{
    const Outcome run = Run({Write("parts.csv", TYPICAL_RUN.input).string()}, "/dev/null",
                            {"LC_ALL=", "LC_NUMERIC=xx_XX.UTF-8", "LANG=C"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("3,object,0.0002000000,1.5748000000,\n"), std::string::npos) << run.out;
}

struct BadRun {
    const char* name;
    std::vector<std::string> args;  // "@name" stands for the file of that name in the scratch directory
    std::string file;               // written as "input.csv" before the run, if not empty
    std::string error;              // "@" stands for the scratch directory
};

void PrintTo(const BadRun& c, std::ostream* os) { *os << c.name; }

class BatchProgramFault : public BatchProgram, public ::testing::WithParamInterface<BadRun> {};

TEST_P(BatchProgramFault, ExitsWithTwoAndOneLineAndNoOutput)
{
    const BadRun& c = GetParam();
    if (!c.file.empty()) Write("input.csv", c.file);
    std::vector<std::string> args;
    for (const std::string& arg : c.args)
        args.push_back(arg == "@" ? dir_.string() : arg.starts_with("@") ? (dir_ / arg.substr(1)).string() : arg);
    std::string error = c.error;
    if (const auto at = error.find('@'); at != std::string::npos) error.replace(at, 1, dir_.string());

    const Outcome run = Run(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, error + "\n");
}

const BadRun BAD_RUNS[] = {
    {"NoFile", {}, "", "pondrix-batch: no input file; give FILE, or - for standard input (see pondrix-batch --help)"},
    {"UnknownOption", {"--comma", "@input.csv"}, "",
     "pondrix-batch: unknown option '--comma' (see pondrix-batch --help)"},
    {"TwoFiles", {"a.csv", "b.csv"}, "", "pondrix-batch: one input file only, but 'b.csv' is a second (see pondrix-batch --help)"},
    {"MissingFile", {"@missing.csv"}, "", "@/missing.csv: cannot be opened: No such file or directory"},
    {"Directory", {"@"}, "", "@: is a directory, not a file"},
    {"BinaryFile", {"@input.csv"}, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "@/input.csv: row 1, column 1: not UTF-8 text"},
    {"TooManyFields", {"@input.csv"}, "step,type\nundo,,\n",
     "@/input.csv: row 2, column 3: the row has 3 fields, but the header names 2 columns"},
    {"UnknownColumn", {"@input.csv"}, "step,Type\n",
     "@/input.csv: row 1, column 2: unknown column 'Type'; the columns are step, material, density, type, a, b, "
     "c, quantity"},
};

INSTANTIATE_TEST_SUITE_P(Faults, BatchProgramFault, ::testing::ValuesIn(BAD_RUNS),
                         [](const auto& info) { return std::string(info.param.name); });

// One line of a hundred megabytes: refused at the row limit without being read whole.
TEST_F(BatchProgram, AHundredMegabyteLineIsRefused)
{
    const fs::path path = dir_ / "long.csv";
    {
        std::ofstream out(path, std::ios::binary);
        out << "step,a\nundo,";
        const std::string block(1 << 20, '5');
        for (int i = 0; i < 100; ++i)
            out << block;
        out << "\n";
    }
    ASSERT_EQ(fs::file_size(path), std::uintmax_t{12 + (100u << 20) + 1});
    const Outcome run = Run({path.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, path.string() + ": row 2, column 2: the row is longer than 1048576 bytes\n");
}

TEST_F(BatchProgram, HelpNamesTheSeparatorAndTheErrorColumn)
{
    const Outcome run = Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: pondrix-batch [--decimal-comma] FILE\n")) << run.out;
    EXPECT_NE(run.out.find("or \",\" with --decimal-comma"), std::string::npos);
    EXPECT_NE(run.out.find("the core's message with its closing full stop"), std::string::npos);
}

struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(DecimalSeparator, IsTheLocalesDecimalPoint)
{
    EXPECT_EQ(DecimalSeparatorOf(std::locale::classic()), ".");
    EXPECT_EQ(DecimalSeparatorOf(std::locale(std::locale::classic(), new Comma)), ",");
}

}  // namespace
}  // namespace pondrix::batch
