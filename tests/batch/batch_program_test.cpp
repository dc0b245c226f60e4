// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pondrix-batch program itself: files, standard input, options, exit status and messages.
#include "batch/decimal_separator.h"
#include "batch_program_run.h"
#include "sample_lists.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pondrix::batch {
namespace {

namespace fs = std::filesystem;
using testing::CLOSED;
using testing::TOutcome;
using testing::TYPICAL_RUN;

// The fixtures with parameters further down derive from this one too, so every test that uses a
// file has the same dir_, Write and Run to work with.
class BatchProgram : public testing::TScratchTest {};

TEST_F(BatchProgram, RunsAFileWithTheLocaleSeparator)
{
    // LC_ALL outranks the other locale variables, so the expected decimal points do not depend on
    // the locale of the machine that runs the test.
    const TOutcome run = Run({.args = {Write("parts.csv", TYPICAL_RUN.input).string()}, .environment = {"LC_ALL=C"}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, TYPICAL_RUN.output);
    EXPECT_EQ(run.err, "");
}

// A model's file is named from the list's folder, or from the current folder for standard
// input; the program loads the module beside it. 100 000 mm³ of water weigh 0.1 kg.
TEST_F(BatchProgram, MeasuresModelsNamedFromTheListsFolder)
{
    fs::create_directories(dir_ / "lists" / "parts");
    fs::copy_file(fs::path(PONDRIX_MODEL_FIXTURES) / "box_100x50x20.step", dir_ / "lists" / "parts" / "box.step");
    const std::string list = "step,density,file\ndensity,1000,\nmodel,,parts/box.step\n";
    const std::string output =
        "row,step,volume,weight,error,cost,currency\n2,density,,,,,\n"
        "3,model,0.0001000000,0.1000000000,,,\n,per piece,0.0001000000,0.1000000000,,,\n"
        ",1 piece,0.0001000000,0.1000000000,,,\n";
    // The path parts/box.step is relative and the list lies in lists, so the model is found only
    // if the program starts from the list's folder and not from its own working directory.
    const TOutcome fromFile = Run({.args = {Write("lists/parts.csv", list).string()}, .environment = {"LC_ALL=C"}});
    EXPECT_EQ(fromFile.exitCode, 0);
    EXPECT_EQ(fromFile.out, output);
    EXPECT_EQ(fromFile.err, "");
    // The same list now lies directly in dir_, which has no parts folder, and arrives on standard
    // input. The working directory is then the one place from which parts/box.step leads to the
    // model.
    const TOutcome fromInput = Run({.args = {"-"},
                                    .input = Write("elsewhere.csv", list).string(),
                                    .environment = {"LC_ALL=C"},
                                    .workdir = dir_ / "lists"});
    EXPECT_EQ(fromInput.exitCode, 0);
    EXPECT_EQ(fromInput.out, output);
}

TEST_F(BatchProgram, ReadsStandardInputWithADecimalComma)
{
    // With the comma taken as decimal sign the fields are separated by semicolons, on the way in
    // and on the way out. The last row leaves b empty to make one step fail.
    const fs::path input = Write("in.csv",
                                 "step;density;type;a;b;c\n"
                                 "density;7874;;;;\n"
                                 "object;;Parallelepiped;100;50;20\n"
                                 "object;;Parallelepiped;100;;20\n");
    const TOutcome run = Run({.args = {"--decimal-comma", "-"}, .input = input});
    // A step that fails gives status 1, not 2: the rows are still written, the message goes into
    // the error column and standard error stays empty. 100 x 50 x 20 mm is 0.0001 m³, times 7874
    // is 0.7874 kg, and the failed row 4 leaves both figures as they were.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out,
              "row;step;volume;weight;error;cost;currency\n"
              "2;density;;;;;\n"
              "3;object;0,0001000000;0,7874000000;;;\n"
              "4;object;0,0001000000;0,7874000000;'' is not a valid integer value.;;\n"
              ";per piece;0,0001000000;0,7874000000;;;\n"
              ";1 piece;0,0001000000;0,7874000000;;;\n");
    EXPECT_EQ(run.err, "");
}

// A locale that is not installed counts as the C locale, as the help text says.
TEST_F(BatchProgram, AnUninstalledLocaleWritesDecimalPoints)
{
    // An empty LC_ALL counts as not set, so the lookup goes on to LC_NUMERIC, which names the
    // missing locale. LANG comes last and is not reached.
    const TOutcome run = Run({.args = {Write("parts.csv", TYPICAL_RUN.input).string()},
                              .environment = {"LC_ALL=", "LC_NUMERIC=xx_XX.UTF-8", "LANG=C"}});
    EXPECT_EQ(run.exitCode, 0);
    // One row is enough to show the separator: two boxes of 0.0001 m³ are 0.0002 m³, and times
    // 7874 they weigh 1.5748 kg.
    EXPECT_NE(run.out.find("3,object,0.0002000000,1.5748000000,,,\n"), std::string::npos) << run.out;
}

// Misspelt names are faults of the list unless --as-typed asks for the window's behaviour.
TEST_F(BatchProgram, AsTypedRunsNamesTheBoxesDoNotList)
{
    // The material box spells its entry "Iron ( Fe )" with inner spaces, and the type box has
    // "Cylinder", so this list holds one misspelt name of each kind.
    const fs::path input = Write("typed.csv",
                                 "step,material,type,a,b,c\n"
                                 "material,Iron (Fe),,,,\n"
                                 "object,,Parallelepiped,100,50,20\n"
                                 "aperture,,Cylnder,10,20,\n");
    const TOutcome run = Run({.args = {"--as-typed", input.string()}});
    // As typed, neither name is an error: the unknown material leaves the weight at zero, the
    // unknown type cuts nothing out of the 0.0001 m³, and the status stays 0.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              "row,step,volume,weight,error,cost,currency\n"
              "2,material,,,,,\n"
              "3,object,0.0001000000,0.0000000000,,,\n"
              "4,aperture,0.0001000000,0.0000000000,,,\n"
              ",per piece,0.0001000000,0.0000000000,,,\n"
              ",1 piece,0.0001000000,0.0000000000,,,\n");
    EXPECT_EQ(run.err, "");
}

// After "--" an argument that starts with "-" is the file.
TEST_F(BatchProgram, EndOfOptionsLetsAFileStartWithADash)
{
    Write("-parts.csv", TYPICAL_RUN.input);
    // The name is given relative to the working directory, because a full path would start with a
    // slash and would not put "--" to the test.
    const TOutcome run = Run({.args = {"--", "-parts.csv"}, .workdir = dir_});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, TYPICAL_RUN.output);
    EXPECT_EQ(run.err, "");
    // The counterpart: the same existing file without "--" is taken for an option and ends as a
    // usage error with status 2.
    const TOutcome withoutEnd = Run({.args = {"-parts.csv"}, .workdir = dir_});
    EXPECT_EQ(withoutEnd.exitCode, 2);
    EXPECT_EQ(withoutEnd.err, "pondrix-batch: unknown option '-parts.csv' (see pondrix-batch --help)\n");
}

// Writes the text into the FIFO from a thread; joining releases a writer whose reader never came.
class TFifoFeed {
public:
    // The FIFO must exist before the thread starts, or the stream would create an ordinary file of
    // that name. Opening a FIFO for writing blocks until a reader opens it, which is why this
    // happens in a thread. The thread has its own copy of the text but reads path_ through this
    // object.
    TFifoFeed(fs::path path, std::string text) : path_(std::move(path))
    {
        EXPECT_EQ(mkfifo(path_.c_str(), 0600), 0) << std::strerror(errno);
        writer_ = std::thread([this, text] { std::ofstream(path_, std::ios::binary) << text; });
    }
    ~TFifoFeed()
    {
        // Opening the read end with O_NONBLOCK returns at once even without a writer, and it wakes
        // a writer still blocked in its own open. It has to come before the join, which would
        // otherwise wait forever if the program never opened the FIFO.
        const int release = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        writer_.join();
        // The read end stays open until the writer is done, since writing to a FIFO without a
        // reader raises SIGPIPE, which would end the test process. The text is short enough for
        // the pipe's buffer, so nobody has to read it.
        if (release >= 0)
            close(release);
    }

private:
    // Used by the writer thread, so it must not change or go away before the destructor has
    // joined.
    fs::path path_;
    std::thread writer_;
};

// One way to hand a FIFO to the program. The name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct FifoCase {
    const char* name;
    std::vector<std::string> args;  // "@" stands for the FIFO
    // When false, standard input is /dev/null, so the list can come from the file argument alone.
    bool fifoOnStandardInput;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in its
// reports, where it would otherwise dump the bytes of the struct.
void PrintTo(const FifoCase& c, std::ostream* os) { *os << c.name; }

// BatchProgram already brings in the test base class, so only the parameter interface is added
// here; TestWithParam would bring that base in a second time.
class BatchProgramFifo : public BatchProgram, public ::testing::WithParamInterface<FifoCase> {};

// A list that cannot be read twice is read as a file is: once.
TEST_P(BatchProgramFifo, ReadsTheListOnce)
{
    const FifoCase& c = GetParam();
    const fs::path fifo = dir_ / "parts.fifo";
    // Made before the run so that a writer is waiting, and kept to the end of the test, when its
    // destructor joins the thread.
    TFifoFeed feed(fifo, TYPICAL_RUN.input);
    std::vector<std::string> args;
    for (const std::string& arg : c.args)
        args.push_back(arg == "@" ? fifo.string() : arg);
    // The feed writes once and closes. A program that opened the FIFO a second time would wait for
    // a writer that never comes, and the limit turns that wait into a failure.
    const TOutcome run = Run({.args = args,
                              .input = c.fifoOnStandardInput ? fifo.string() : "/dev/null",
                              .limit = std::chrono::seconds(20)});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, TYPICAL_RUN.output);
    EXPECT_EQ(run.err, "");
}

const FifoCase FIFOS[] = {
    {"FifoAsFile", {"@"}, false},
    {"FifoOnStandardInput", {"-"}, true},
};

// The list on standard input from a pipe, named as the file /dev/stdin.
TEST_F(BatchProgram, ReadsDevStdinFromAPipe)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // Nobody reads yet, so this write must fit into the pipe's buffer; the few hundred bytes of
    // the typical list do. A much longer list would block here for good.
    ASSERT_EQ(write(ends[1], TYPICAL_RUN.input.data(), TYPICAL_RUN.input.size()),
              static_cast<ssize_t>(TYPICAL_RUN.input.size()));
    // The program sees the end of its input only when every write end is closed, so this one has
    // to go before the run starts.
    close(ends[1]);
    const TOutcome run = Run({.args = {"/dev/stdin"}, .inputDescriptor = ends[0], .limit = std::chrono::seconds(20)});
    close(ends[0]);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, TYPICAL_RUN.output);
    EXPECT_EQ(run.err, "");
}

// The generator names the tests after the cases, such as
// Fifos/BatchProgramFifo.ReadsTheListOnce/FifoAsFile, instead of numbering them.
INSTANTIATE_TEST_SUITE_P(Fifos, BatchProgramFifo, ::testing::ValuesIn(FIFOS),
                         [](const auto& info) { return std::string(info.param.name); });

// Standard output closed: the run must not write its rows anywhere else, nor claim success.
TEST_F(BatchProgram, AClosedStandardOutputIsExitTwoAndLeavesTheInputAlone)
{
    const fs::path input = Write("parts.csv", TYPICAL_RUN.input);
    // A newly opened file gets the lowest free descriptor. With standard output closed that can be
    // descriptor 1, so rows meant for standard output could land in a file the program has opened.
    // Both ways of naming the list are tried.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"-"}, {input.string()}}) {
        const TOutcome run = Run({.args = args, .input = input, .output = CLOSED});
        EXPECT_EQ(run.exitCode, 2) << args[0];
        EXPECT_EQ(run.err, "standard output: is closed\n") << args[0];
        // The list must come through byte for byte, which shows that no row was written into it.
        EXPECT_EQ(testing::ReadAll(input), TYPICAL_RUN.input);
    }
}

// The issue's case: a temporary folder of 64 KiB. Output too big for it stops the run with
// one line; a list whose output fits runs in full.
TEST_F(BatchProgram, AFullTemporaryFolderStopsTheRunWithNothingOnStandardOutput)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a 64 KiB tmpfs as the temporary folder needs root";
    const fs::path small = dir_ / "small";
    fs::create_directory(small);
    if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    // Makes a header and the given number of boxes of 1 mm³. An output row takes about 40 bytes,
    // so 6000 rows need some 240 000 bytes, well over the 65 536 of the folder, while 100 rows
    // need about 4000.
    const auto list = [](int rows) {
        std::string text = "step,type,a,b,c\n";
        for (int i = 0; i < rows; ++i)
            text += "object,Parallelepiped,1,1,1\n";
        return text;
    };
    const TOutcome tooBig =
        Run({.args = {"-"}, .input = Write("long.csv", list(6000)), .environment = {"TMPDIR=" + small.string()}});
    const TOutcome fits =
        Run({.args = {"-"}, .input = Write("short.csv", list(100)), .environment = {"TMPDIR=" + small.string()}});
    // Looked up while the tmpfs is still mounted: afterwards the path leads to the plain directory
    // underneath, which is empty whatever the runs did.
    const bool folderEmpty = fs::is_empty(small);
    // MNT_DETACH takes the mount out of the tree at once, even if something still uses it. Doing
    // this ahead of the expectations leaves no mount behind when one of them fails.
    umount2(small.c_str(), MNT_DETACH);

    EXPECT_EQ(tooBig.exitCode, 2);
    EXPECT_EQ(tooBig.out, "");
    EXPECT_EQ(tooBig.err,
              small.string() + ": the output's temporary file cannot be written: No space left on device\n");
    EXPECT_EQ(fits.exitCode, 0);
    // The header is row 1, so the hundredth box is row 101. A hundred times 1 mm³ is 0.0000001 m³,
    // and without a density the weight is zero.
    EXPECT_TRUE(
        fits.out.ends_with("101,object,0.0000001000,0.0000000000,,,\n,per piece,0.0000001000,0.0000000000,,,\n"
                           ",1 piece,0.0000001000,0.0000000000,,,\n"))
        << fits.out.substr(fits.out.size() - 80);
    EXPECT_EQ(fits.err, "");
    EXPECT_TRUE(folderEmpty) << "the temporary file has a name";
}

// A read-only temporary folder is named with the reason; as root only a read-only mount stops
// the writes.
TEST_F(BatchProgram, AReadOnlyTemporaryFolderIsNamedWithTheReason)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a read-only tmpfs as the temporary folder needs root";
    const fs::path readOnly = dir_ / "read-only";
    fs::create_directory(readOnly);
    if (mount("tmpfs", readOnly.c_str(), "tmpfs", MS_RDONLY, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    const TOutcome run =
        Run({.args = {Write("parts.csv", TYPICAL_RUN.input).string()}, .environment = {"TMPDIR=" + readOnly.string()}});
    umount2(readOnly.c_str(), MNT_DETACH);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // Here the file cannot even be created, so the message differs from that of a full folder,
    // where it is created and a later write fails.
    EXPECT_EQ(run.err,
              readOnly.string() + ": no temporary file for the output can be made there: Read-only file system\n");
}

// The output's temporary file never has a name in the folder, not even for a moment, so no
// one can put a link in its place: the folder sees no entry made while a list runs.
TEST_F(BatchProgram, TheTemporaryFileNeverHasAName)
{
    const fs::path folder = dir_ / "tmp";
    fs::create_directory(folder);
    // O_TMPFILE makes a file without a directory entry, but not every file system supports it. The
    // probe asks for one in the very folder the program will use and skips the test if that fails.
    const int probe = open(folder.c_str(), O_TMPFILE | O_RDWR, 0600);
    if (probe < 0)
        GTEST_SKIP() << "the test folder's file system has no O_TMPFILE: " << std::strerror(errno);
    close(probe);
    // Without IN_NONBLOCK the read after the run would wait forever in the good case, when there
    // is no event to report.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    // Covers both ways a name can appear, by creation and by renaming into the folder. The watch
    // must be in place before the run, as inotify does not report what happened earlier. The list
    // is written to dir_ itself, outside the watched folder.
    ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO), 0);
    const TOutcome run = Run({.args = {"-"},
                              .input = Write("parts.csv", TYPICAL_RUN.input).string(),
                              .environment = {"TMPDIR=" + folder.string()}});
    char events[4096];
    const ssize_t seen = read(watch, events, sizeof events);
    close(watch);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, TYPICAL_RUN.output);
    // A non-blocking read with no event queued returns -1, so a negative count is the result
    // wanted here; any event would give a positive one.
    EXPECT_LT(seen, 0) << "an entry was made in the temporary folder";
}

// One faulty call with its expected message. Empty strings stand for the defaults: no file
// written, /dev/null as standard input, and standard output caught in a file.
struct BadRun {
    const char* name;
    std::vector<std::string> args;         // "@name" stands for the file of that name in the scratch directory
    std::string file;                      // written as "input.csv" before the run, if not empty
    std::string input;                     // standard input: a path, "@" for the scratch directory, "@input.csv"
    std::string output;                    // standard output: empty for a file, CLOSED, or a path
    std::vector<std::string> environment;  // "@" in a value stands for the scratch directory
    // Given without the closing line break, which the test adds. Just the first "@" is replaced,
    // so a message can name the scratch directory once.
    std::string error;                     // "@" stands for the scratch directory
};

void PrintTo(const BadRun& c, std::ostream* os) { *os << c.name; }

class BatchProgramFault : public BatchProgram, public ::testing::WithParamInterface<BadRun> {};

// Every fault ends with exit status 2, nothing on standard output and one line on standard
// error; /dev/zero on standard input must stop too, well within the time limit.
TEST_P(BatchProgramFault, ExitsWithTwoAndOneLineAndNoOutput)
{
    const BadRun& c = GetParam();
    if (!c.file.empty())
        Write("input.csv", c.file);
    // For arguments and standard input, where "@" counts at the start only: "@" becomes the
    // scratch directory and "@input.csv" the file in it. Other texts, CLOSED among them, pass
    // unchanged.
    const auto place = [&](const std::string& text) {
        if (text == "@")
            return dir_.string();
        if (text.starts_with("@"))
            return (dir_ / text.substr(1)).string();
        return text;
    };
    // For texts with the mark somewhere inside: "TMPDIR=@/gone" becomes TMPDIR= followed by the
    // scratch directory and /gone.
    const auto placeInText = [&](std::string text) {
        if (const auto at = text.find('@'); at != std::string::npos)
            text.replace(at, 1, dir_.string());
        return text;
    };
    std::vector<std::string> args, environment;
    for (const std::string& arg : c.args)
        args.push_back(place(arg));
    for (const std::string& variable : c.environment)
        environment.push_back(placeInText(variable));

    // The output is handed on as it stands, since the cases use an empty text, CLOSED or /dev/full
    // there, none of which needs the scratch directory.
    const TOutcome run = Run({.args = args,
                              .input = c.input.empty() ? "/dev/null" : place(c.input),
                              .output = c.output,
                              .environment = environment,
                              .limit = std::chrono::seconds(20)});
    // Checked on its own so that a run that hangs is reported as such and not merely as a wrong
    // exit status.
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, placeInText(c.error) + "\n");
}

// Must stay above the table, which copies it during static initialization; within a file that runs
// in the order of definition.
const std::string MISSPELT_LIST = "step,type,a,b\naperture,Cylnder,10,20\n";

const BadRun BAD_RUNS[] = {
    {"NoFile",
     {},
     "",
     "",
     "",
     {},
     "pondrix-batch: no input file; give FILE, or - for standard input (see pondrix-batch --help)"},
    {"UnknownOption",
     {"--comma", "@input.csv"},
     "",
     "",
     "",
     {},
     "pondrix-batch: unknown option '--comma' (see pondrix-batch --help)"},
    {"TwoFiles",
     {"a.csv", "b.csv"},
     "",
     "",
     "",
     {},
     "pondrix-batch: one input file only, but 'b.csv' is a second (see pondrix-batch --help)"},
    {"MissingFile", {"@missing.csv"}, "", "", "", {}, "@/missing.csv: cannot be opened: No such file or directory"},
    {"Directory", {"@"}, "", "", "", {}, "@: is a directory, not a file"},
    {"BinaryFile",
     {"@input.csv"},
     std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
     "",
     "",
     {},
     "@/input.csv: row 1, column 1: not UTF-8 text"},
    {"TooManyFields",
     {"@input.csv"},
     "step,type\nundo,,\n",
     "",
     "",
     {},
     "@/input.csv: row 2, column 3: the row has 3 fields, but the header names 2 columns"},
    {"UnknownColumn",
     {"@input.csv"},
     "step,Typ\n",
     "",
     "",
     {},
     "@/input.csv: row 1, column 2: unknown column 'Typ'; the columns are step, material, density, type, a, b, "
     "c, quantity, side, file, model volume, sha256, volume, weight, error"},
    // /dev/zero stops at its first byte.
    {"ZerosOnStandardInput",
     {"-"},
     "",
     "/dev/zero",
     "",
     {},
     "standard input: row 1, column 1: a NUL byte: this is not a text file"},
    {"DirectoryOnStandardInput", {"-"}, "", "@", "", {}, "standard input: is a directory, not a file"},
    {"ClosedStandardInput", {"-"}, "", CLOSED, "", {}, "standard input: is closed"},
    {"FullDisk",
     {"@input.csv"},
     TYPICAL_RUN.input,
     "",
     "/dev/full",
     {},
     "standard output: cannot be written: No space left on device"},
    {"FullDiskFromStandardInput",
     {"-"},
     TYPICAL_RUN.input,
     "@input.csv",
     "/dev/full",
     {},
     "standard output: cannot be written: No space left on device"},
    {"HelpToAFullDisk",
     {"--help"},
     "",
     "",
     "/dev/full",
     {},
     "standard output: cannot be written: No space left on device"},
    {"VersionToAFullDisk",
     {"--version"},
     "",
     "",
     "/dev/full",
     {},
     "standard output: cannot be written: No space left on device"},
    {"HelpToAClosedOutput", {"--help"}, "", "", CLOSED, {}, "standard output: is closed"},
    {"MissingTemporaryFolder",
     {"@input.csv"},
     TYPICAL_RUN.input,
     "",
     "",
     {"TMPDIR=@/gone"},
     "@/gone: no temporary file for the output can be made there: No such file or directory"},
    {"TemporaryFolderIsAFile",
     {"@input.csv"},
     TYPICAL_RUN.input,
     "",
     "",
     {"TMPDIR=@/input.csv"},
     "@/input.csv: no temporary file for the output can be made there: Not a directory"},
    {"MisspeltType",
     {"@input.csv"},
     MISSPELT_LIST,
     "",
     "",
     {},
     "@/input.csv: row 2, column 2 'type': 'Cylnder' is not in the aperture type box; did you mean 'Cylinder'?"},
    {"MisspeltMaterial",
     {"-"},
     "step,material\nmaterial,Iron (Fe)\n",
     "@input.csv",
     "",
     {},
     "standard input: row 2, column 2 'material': 'Iron (Fe)' is not in the material box; did you mean 'Iron ( Fe "
     ")'?"},
    {"EscapeInAStep",
     {"@input.csv"},
     "step\nundo\x1B[2J\n",
     "",
     "",
     {},
     "@/input.csv: row 2, column 1 'step': unknown step 'undo\\u001B[2J'; the steps are material, density, object, "
     "aperture, undo, reset, units, model, pieces, price, part, note"},
    {"LineBreakInTheFileName",
     {"@in\nput.csv"},
     "",
     "",
     "",
     {},
     "@/in\\u000Aput.csv: cannot be opened: No such file or directory"},
};

INSTANTIATE_TEST_SUITE_P(Faults, BatchProgramFault, ::testing::ValuesIn(BAD_RUNS),
                         [](const auto& info) { return std::string(info.param.name); });

// One line of a hundred megabytes: refused at the row limit without being read whole.
TEST_F(BatchProgram, AHundredMegabyteLineIsRefused)
{
    const fs::path path = dir_ / "long.csv";
    {
        // The inner block closes the stream, so everything is on disk before the size is checked
        // and the program reads the file.
        std::ofstream out(path, std::ios::binary);
        out << "step,a\nundo,";
        // One block is 1 048 576 bytes, exactly the row limit, so the row passes the limit around
        // the end of the first of its hundred blocks.
        const std::string block(1 << 20, '5');
        for (int i = 0; i < 100; ++i)
            out << block;
        out << "\n";
    }
    // The 12 bytes are "step,a", its line break and "undo,", and the last 1 is the closing line
    // break: 104 857 613 in all. A file cut short by a full disk stops the test here.
    ASSERT_EQ(fs::file_size(path), std::uintmax_t{12 + (100u << 20) + 1});
    const TOutcome run = Run({.args = {path.string()}});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // The limit is passed inside the second field, so the message names column 2.
    EXPECT_EQ(run.err, path.string() + ": row 2, column 2: the row is longer than 1048576 bytes\n");
}

// --units in starts the list in inches, as a window that opens in inches does; a units step
// of the list switches as ever. 2 x 1 x 36 is 72 in³, or 72 mm³, 0.000000072 m³.
TEST_F(BatchProgram, UnitsOptionStartsTheListInInches)
{
    // 72 in³ times 0.2836 is 20.4192 lb, which is written with five significant digits as
    // 20.4190000000. Read as millimetres, the same numbers give 0.000000072 m³ and 0.0000000204
    // kg.
    const std::string list = "step,density,type,a,b,c\ndensity,0.2836,,,,\nobject,,Parallelepiped,2,1,36\n";
    const fs::path input = Write("bar.csv", list);
    const TOutcome inches = Run({.args = {"--units", "in", input.string()}});
    EXPECT_EQ(inches.exitCode, 0);
    EXPECT_EQ(inches.out,
              "row,step,volume,weight,error,cost,currency\n2,density,,,,,\n3,object,72.0000000000,20.4190000000,,,\n"
              ",per piece,72.0000000000,20.4190000000,,,\n,1 piece,72.0000000000,20.4190000000,,,\n");
    EXPECT_EQ(inches.err, "");
    // Without the option the list starts in millimetres, so leaving it out and giving mm must
    // write the same output.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{input.string()}, std::vector<std::string>{"--units", "mm", input.string()}}) {
        const TOutcome millimetres = Run({.args = args});
        EXPECT_EQ(millimetres.out,
                  "row,step,volume,weight,error,cost,currency\n2,density,,,,,\n3,object,0.0000000720,0.0000000204,,,\n"
                  ",per piece,0.0000000720,0.0000000204,,,\n,1 piece,0.0000000720,0.0000000204,,,\n");
    }
    // A units step is accepted after the option has chosen inches. No solid has been added, so the
    // volume and weight fields stay empty.
    const TOutcome switched = Run({.args = {"--units", "in", Write("switch.csv", "step,type\nunits,mm\n").string()}});
    EXPECT_EQ(switched.out,
              "row,step,volume,weight,error,cost,currency\n2,units,,,,,\n,per piece,,,,,\n,1 piece,,,,,\n");
}

TEST_F(BatchProgram, UnitsOptionTakesMmOrIn)
{
    const fs::path input = Write("parts.csv", TYPICAL_RUN.input);
    // The value must match exactly; a longer spelling of the unit is refused before any row is
    // written.
    const TOutcome unknown = Run({.args = {"--units", "inch", input.string()}});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "pondrix-batch: --units takes mm or in, not 'inch' (see pondrix-batch --help)\n");
    // The option is the last argument, so its value is missing and so is the file. The message
    // about the value is the one reported.
    const TOutcome missing = Run({.args = {"--units"}});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.err, "pondrix-batch: --units needs mm or in (see pondrix-batch --help)\n");
}

TEST_F(BatchProgram, HelpNamesTheOptionsTheSeparatorAndTheErrorColumn)
{
    const TOutcome run = Run({.args = {"--help"}});
    EXPECT_EQ(run.exitCode, 0);
    // The usage lines are compared exactly, the rest of the help by fragments, so other wording
    // can change freely. Fragments that include leading spaces or a line break also fix the layout
    // at that place.
    EXPECT_TRUE(
        run.out.starts_with("Usage: pondrix-batch [--decimal-comma] [--as-typed] [--materials FILE] [--pieces N]\n"
                            "                     [--price P] [--stl-inches] [--] FILE\n"))
        << run.out;
    EXPECT_NE(run.out.find("  --pieces N       give the totals at the end for N pieces (1 to 1000000)"),
              std::string::npos);
    EXPECT_NE(run.out.find("step \"per piece\""), std::string::npos);
    EXPECT_NE(run.out.find("step \"N pieces\" (\"1 piece\", \"50 pieces\")"), std::string::npos);
    EXPECT_NE(run.out.find("says \"More is cut out than added.\""), std::string::npos);
    EXPECT_NE(run.out.find("or \",\" with\n--decimal-comma"), std::string::npos);
    EXPECT_NE(run.out.find("the core's message with its closing full stop"), std::string::npos);
    EXPECT_NE(run.out.find("  --as-typed "), std::string::npos);
    EXPECT_NE(run.out.find("  --materials FILE "), std::string::npos);
    EXPECT_NE(run.out.find("  --stl-inches "), std::string::npos);
    // The figure is 25 000 times pi, 78 539.816..., cut after two decimals.
    EXPECT_NE(run.out.find("measures 78539.81 mm3 (25 000 pi)"), std::string::npos);
    EXPECT_NE(run.out.find("  --units UNITS    start the list in mm (the default) or in (inches and pounds)"),
              std::string::npos);
    EXPECT_NE(run.out.find("--materials /dev/null reads none"), std::string::npos);
    EXPECT_NE(run.out.find("  quantity  a whole number from 1 to 1000; 1 when empty"), std::string::npos);
    EXPECT_NE(run.out.find("A row holds at most 1048576 bytes"), std::string::npos);
    EXPECT_NE(run.out.find("(\"Choose Material\", \"Choose Type\")"), std::string::npos);
    // The help has no opening brace of its own, so a format placeholder left unfilled would show
    // up here.
    EXPECT_EQ(run.out.find('{'), std::string::npos) << run.out;
}

// Calls the function directly in the test process, without starting the program, and so needs no
// scratch directory. A name that is not installed must give the same dot as the C locale.
TEST(DecimalSeparator, IsDotForTheCLocaleAndForALocaleThatIsNotInstalled)
{
    EXPECT_EQ(DecimalSeparatorOf("C"), ".");
    EXPECT_EQ(DecimalSeparatorOf("xx_XX.UTF-8"), ".");
}

}  // namespace
}  // namespace pondrix::batch
