// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kernel/isolated_measure.h"

#include "model/kernel/measure_model.h"
#include "model/kernel/measure_record.h"
#include "model/kernel/step_text.h"
#include "model/kernel/stl_mesh.h"
#include "model/model_limits.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>

// Where the sanitizers run: what they do when a process dies of an error they found.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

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

// The child: nothing of the parent's but the bytes; its output goes nowhere, as the kernel
// writes to standard output now and then, where pondrix-batch writes its table.
[[noreturn]] void RunChild(int answer, pid_t parent, std::size_t parentSpace, std::string_view bytes,
                           ModelFormat format, const TModelRequest& request)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(1);
    DieAsYouWill();
    const int nowhere = ::open("/dev/null", O_RDWR);
    for (int standard = 0; standard <= 2; ++standard)
        ::dup2(nowhere, standard);
    // The address space the sanitizers keep for themselves is far larger than any limit.
    if (!SANITIZED) {
        const rlimit space{parentSpace + MAX_MODEL_MEMORY_BYTES, parentSpace + MAX_MODEL_MEMORY_BYTES};
        ::setrlimit(RLIMIT_AS, &space);
    }
    TModelRequest own;
    own.stlUnit = request.stlUnit;
    own.drawing = request.drawing;
    double told = -1;
    own.progress = [answer, &told](double done) {
        if (done - told >= 0.01 || (done == 1 && told < 1)) {
            told = done;
            if (!WriteAll(answer, ProgressRecord(done)))
                ::_exit(1);
        }
        return true;
    };
    TModelMeasure measure;
    MeasureModelBytes(bytes, format, own, measure);
    ::_exit(WriteAll(answer, MeasureRecord(measure)) ? 0 : 1);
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
    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) {
        measure.fault = "it cannot be read now: no process can be started to read it";
        return;
    }
    const pid_t parent = ::getpid();
    const std::size_t space = ProcessBytes(parent, 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        RunChild(pipe[1], parent, space, bytes, format, request);
    }
    ::close(pipe[1]);
    if (child < 0) {
        ::close(pipe[0]);
        measure.fault = "it cannot be read now: no process can be started to read it";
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

}  // namespace pondrix::model
