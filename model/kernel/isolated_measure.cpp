// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kernel/isolated_measure.h"

#include "model/kernel/measure_model.h"
#include "model/kernel/measure_record.h"
#include "model/kernel/step_text.h"
#include "model/kernel/stl_mesh.h"
#include "model/model_limits.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>

// Where the sanitizers run: what they do when a process dies of an error they found.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

extern char** environ;

namespace pondrix::model {

namespace {

constexpr int TICK_MILLISECONDS = 100;

// A kernel that crashes ends the child alone: whatever the parent does on a crash (the
// sanitizers' and the fuzzer's reports among it) is not done for the child.
void DieAsYouWill()
{
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP})
        ::signal(signal, SIG_DFL);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(nullptr);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif
#else
constexpr bool SANITIZED = false;
#endif

// Pages of a process as /proc gives them: the whole address space or what is resident.
std::size_t ProcessBytes(pid_t process, int field)
{
    std::ifstream statm("/proc/" + std::to_string(process) + "/statm");
    std::size_t pages[2] = {0, 0};
    statm >> pages[0] >> pages[1];
    return pages[field] * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

bool WriteAll(int descriptor, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        written += static_cast<std::size_t>(put);
    }
    return true;
}

constexpr std::string_view NO_PROCESS = "it cannot be read now: no process can be started to read it";

// How the reader is told what to read: the format, the STL unit and whether to draw, each a
// word of its command line.
constexpr std::string_view STEP_WORD = "step";
constexpr std::string_view STL_WORD = "stl";
constexpr std::string_view INCHES_WORD = "inches";
constexpr std::string_view MILLIMETRES_WORD = "millimetres";
constexpr std::string_view DRAWING_WORD = "drawing";
constexpr std::string_view NO_DRAWING_WORD = "no-drawing";

// The reader lies beside the library or program that holds this code: the module in its
// folder, or a test or fuzz target in the build tree's.
std::string ReaderPath()
{
    Dl_info info{};
    std::string holder;
    if (::dladdr(reinterpret_cast<void*>(&MeasureIsolated), &info) != 0 && info.dli_fname && info.dli_fname[0] == '/')
        holder = info.dli_fname;
    else {
        std::array<char, 4096> program{};
        const ssize_t length = ::readlink("/proc/self/exe", program.data(), program.size() - 1);
        if (length <= 0)
            return {};
        holder.assign(program.data(), static_cast<std::size_t>(length));
    }
    return holder.substr(0, holder.rfind('/') + 1) + PONDRIX_MODEL_READER;
}

// The bytes in a file of memory that the reader gets as its standard input; -1 if there is none.
int BytesInMemoryFile(std::string_view bytes)
{
    const int file = ::memfd_create("pondrix-model", MFD_CLOEXEC);
    if (file < 0)
        return -1;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(file, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            ::close(file);
            return -1;
        }
        written += static_cast<std::size_t>(put);
    }
    return file;
}

// Starts the reader with the bytes as its standard input and the answer pipe as its standard
// output. A program started anew, not a fork of this one: a fork of a process with threads
// may find a lock (the allocator's among them) held for ever by a thread it did not inherit.
pid_t StartReader(int bytesFile, int answer, ModelFormat format, const TModelRequest& request)
{
    const std::string reader = ReaderPath();
    if (reader.empty())
        return -1;
    const std::string parent = std::to_string(::getpid());
    std::string words[] = {reader, std::string(format == ModelFormat::Step ? STEP_WORD : STL_WORD),
                           std::string(request.stlUnit == StlUnit::Inches ? INCHES_WORD : MILLIMETRES_WORD),
                           std::string(request.drawing ? DRAWING_WORD : NO_DRAWING_WORD), parent};
    std::array<char*, std::size(words) + 1> arguments{};
    for (std::size_t word = 0; word < std::size(words); ++word)
        arguments[word] = words[word].data();
    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0)
        return -1;
    ::posix_spawn_file_actions_adddup2(&actions, bytesFile, 0);
    ::posix_spawn_file_actions_adddup2(&actions, answer, 1);
    ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int failure = ::posix_spawn(&child, reader.c_str(), &actions, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    return failure == 0 ? child : -1;
}

void Stop(pid_t child)
{
    ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

std::string TooLong(const TChildLimits& limits)
{
    return "reading it took longer than " + std::to_string(limits.seconds) + " seconds";
}

std::string TooLarge(const TChildLimits& limits)
{
    return "reading it would take more than " + std::to_string(limits.residentBytes / 1'000'000) + " MB of memory";
}

// Reads the child's records until it ends, telling progress and keeping to the limits.
void Supervise(pid_t child, int answers, const TModelRequest& request, const TChildLimits& limits,
               TModelMeasure& measure)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(limits.seconds);
    TRecordReader reader;
    double done = 0;
    std::array<char, 64 * 1024> chunk;
    for (;;) {
        pollfd waiting{answers, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, TICK_MILLISECONDS);
        if (ready < 0 && errno != EINTR) {
            Stop(child);
            measure.fault = "the geometry kernel failed while reading it";
            return;
        }
        if (ready > 0) {
            const ssize_t got = ::read(answers, chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            if (!reader.Add(std::string_view(chunk.data(), static_cast<std::size_t>(got)))) {
                Stop(child);
                measure.fault = "the geometry kernel failed while reading it";
                return;
            }
            if (const auto progress = reader.TakeProgress())
                done = *progress;
        }
        if (request.progress && !request.progress(done)) {
            Stop(child);
            measure.fault = "its reading was cancelled";
            measure.cancelled = true;
            return;
        }
        if (Clock::now() > deadline) {
            Stop(child);
            measure.fault = TooLong(limits);
            return;
        }
        if (ProcessBytes(child, 1) > limits.residentBytes) {
            Stop(child);
            measure.fault = TooLarge(limits);
            return;
        }
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!reader.Measure() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        measure.fault = "the geometry kernel failed while reading it";
        return;
    }
    std::string sha256 = std::move(measure.sha256);
    measure = *reader.Measure();
    measure.sha256 = std::move(sha256);
}

}  // namespace

std::optional<std::string> BytesFault(std::string_view bytes, ModelFormat format)
{
    return format == ModelFormat::Step ? StepTextFault(bytes) : StlBytesFault(bytes);
}

void MeasureIsolated(std::string_view bytes, ModelFormat format, const TModelRequest& request, TModelMeasure& measure,
                     const TChildLimits& limits)
{
    if (auto fault = BytesFault(bytes, format)) {
        measure.fault = std::move(*fault);
        return;
    }
    const int bytesFile = BytesInMemoryFile(bytes);
    std::array<int, 2> pipe{-1, -1};
    if (bytesFile < 0 || ::pipe2(pipe.data(), O_CLOEXEC) != 0) {
        if (bytesFile >= 0)
            ::close(bytesFile);
        measure.fault = NO_PROCESS;
        return;
    }
    const pid_t child = StartReader(bytesFile, pipe[1], format, request);
    ::close(bytesFile);
    ::close(pipe[1]);
    if (child < 0) {
        ::close(pipe[0]);
        measure.fault = NO_PROCESS;
        return;
    }
    Supervise(child, pipe[0], request, limits, measure);
    ::close(pipe[0]);
    if (!measure.fault.empty()) {
        // A measure that failed keeps only its hash.
        const std::string sha256 = measure.sha256;
        const bool cancelled = measure.cancelled;
        const std::string fault = measure.fault;
        measure = TModelMeasure{};
        measure.sha256 = sha256;
        measure.cancelled = cancelled;
        measure.fault = fault;
    }
}

namespace {

// The reader's own limits and ties: it dies with the program that started it, and its address
// space is bounded (the sanitizers keep far more for themselves than any limit).
bool TieToParent(const char* parentText)
{
    pid_t parent = 0;
    const char* end = parentText + std::strlen(parentText);
    if (std::from_chars(parentText, end, parent).ptr != end)
        return false;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        return false;
    DieAsYouWill();
    if (!SANITIZED) {
        const std::size_t space = ProcessBytes(::getpid(), 0) + MAX_MODEL_MEMORY_BYTES;
        const rlimit limit{space, space};
        ::setrlimit(RLIMIT_AS, &limit);
    }
    return true;
}

// Standard input as bytes, mapped rather than copied; empty when it holds none.
std::string_view MapInput()
{
    struct stat status {};
    if (::fstat(0, &status) != 0 || status.st_size <= 0)
        return {};
    void* bytes = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, 0, 0);
    if (bytes == MAP_FAILED)
        return {};
    return {static_cast<const char*>(bytes), static_cast<std::size_t>(status.st_size)};
}

}  // namespace

int RunModelReader(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    const std::string_view formatWord = argv[1];
    const std::string_view unitWord = argv[2];
    const std::string_view drawingWord = argv[3];
    if ((formatWord != STEP_WORD && formatWord != STL_WORD) ||
        (unitWord != INCHES_WORD && unitWord != MILLIMETRES_WORD) ||
        (drawingWord != DRAWING_WORD && drawingWord != NO_DRAWING_WORD) || !TieToParent(argv[4]))
        return 2;
    TModelRequest request;
    request.stlUnit = unitWord == INCHES_WORD ? StlUnit::Inches : StlUnit::Millimetres;
    request.drawing = drawingWord == DRAWING_WORD;
    double told = -1;
    request.progress = [&told](double done) {
        if (done - told >= 0.01 || (done == 1 && told < 1)) {
            told = done;
            if (!WriteAll(STDOUT_FILENO, ProgressRecord(done)))
                ::_exit(1);
        }
        return true;
    };
    TModelMeasure measure;
    MeasureModelBytes(MapInput(), formatWord == STEP_WORD ? ModelFormat::Step : ModelFormat::Stl, request, measure);
    // Ended at once: the kernel's static objects need no tidying, nor the sanitizers' leak check.
    ::_exit(WriteAll(STDOUT_FILENO, MeasureRecord(measure)) ? 0 : 1);
}

}  // namespace pondrix::model
