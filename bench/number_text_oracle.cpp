// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Holds the totals' and the density's texts against the printed reference for every bit
// pattern of a single (there are 2^32), or for a range or a random sample of them: the
// eighteen digits, FormatTotal and FormatDensity must give the very texts that printing with
// snprintf("%.17Le") and parsing back gave.
//   number_text_oracle [--threads N] [--first HEX] [--count N] [--sample N --seed S]
//                      [--what digits,total,density] [--separator TEXT]
// Prints what was compared and the first few differences, as JSON; exits 1 on a difference.
#include "core/internal/decimal_digits.h"
#include "core/number_text.h"
#include "reference/printed_number_text.h"

#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace pondrix;

// Spreads the comparison over worker threads that share one atomic counter and one TTally. main
// reads the options, starts the workers and joins them. Each worker claims chunks of indices from
// the counter, turns each index into a bit pattern and hands it to Compare, which builds both
// texts and reports a mismatch to the tally. The options are read-only once the workers run, and
// the results are printed only after the joins.
constexpr std::uint64_t CHUNK = 1 << 16;
constexpr int DIFFERENCES_SHOWN = 20;

// The defaults cover the whole 2^32 patterns with all three comparisons on. A nonzero sample takes
// precedence: Work then ignores first and count.
struct TOptions {
    unsigned threads = 6;
    std::uint64_t first = 0;
    std::uint64_t count = std::uint64_t{1} << 32;
    std::uint64_t sample = 0;  // random patterns instead of a range
    std::uint64_t seed = 1;
    bool digits = true;
    bool total = true;
    bool density = true;
    std::string separator = ".";
};

// Shared by all workers: the counters are atomic, while lines is guarded by the mutex shown. main
// reads lines without the lock, which needs every worker to have been joined.
struct TTally {
    std::atomic<std::uint64_t> values{0};
    std::atomic<std::uint64_t> comparisons{0};
    std::atomic<std::uint64_t> differences{0};
    std::mutex shown;
    std::vector<std::string> lines;

    void Differ(const char* what, std::uint32_t bits, const std::string& ours, const std::string& reference)
    {
        // Counted before the cap is looked at, so the total stays exact even when only the first
        // 20 to arrive keep their text. With several threads, which ones those are can vary
        // between runs.
        ++differences;
        const std::lock_guard lock(shown);
        if (lines.size() < DIFFERENCES_SHOWN)
            lines.push_back(std::string(what) + " of 0x" + Hex(bits) + ": '" + ours + "', reference '" + reference +
                            "'");
    }

    static std::string Hex(std::uint32_t bits)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%08x", bits);
        return text;
    }
};

void Compare(std::uint32_t bits, const TOptions& options, TTally& tally, std::uint64_t& comparisons)
{
    // Reinterprets the bits instead of converting the number: 0x3f800000 becomes 1.0f. A full
    // range therefore also brings in both zeros, the infinities and the NaNs.
    const auto value = std::bit_cast<float>(bits);
    if (options.digits) {
        // The point is fixed here, so --separator affects only the other two comparisons.
        const std::string ours = DecimalDigits::OfSingle(value).Scientific(".");
        const std::string reference = reference::EighteenDigits(value);
        if (ours != reference)
            tally.Differ("digits", bits, ours, reference);
        ++comparisons;
    }
    if (options.total) {
        const std::string ours = FormatTotal(value, options.separator);
        const std::string reference = reference::FormatTotal(value, options.separator);
        if (ours != reference)
            tally.Differ("FormatTotal", bits, ours, reference);
        ++comparisons;
    }
    if (options.density) {
        const std::string ours = FormatDensity(value, options.separator);
        const std::string reference = reference::FormatDensity(value, options.separator);
        if (ours != reference)
            tally.Differ("FormatDensity", bits, ours, reference);
        ++comparisons;
    }
}

void Work(const TOptions& options, std::atomic<std::uint64_t>& next, TTally& tally)
{
    // Counted locally and added to the tally once, when the worker ends, so that threads don't
    // contend for the shared counter at each comparison.
    std::uint64_t comparisons = 0;
    const std::uint64_t total = options.sample ? options.sample : options.count;
    for (;;) {
        // fetch_add gives each chunk to exactly one worker. With a total of 100000, the starts 0
        // and 65536 yield 65536 and 34464 values; a worker that gets 131072 or more stops.
        const std::uint64_t start = next.fetch_add(CHUNK);
        if (start >= total)
            break;
        const std::uint64_t end = std::min(total, start + CHUNK);
        // Seeded from the chunk's start, not from the thread, so the same seed and sample size
        // give the same patterns whatever the number of threads or the order in which chunks are
        // taken.
        std::mt19937_64 random(options.seed * 0x9E3779B97F4A7C15u + start);
        for (std::uint64_t i = start; i < end; ++i) {
            // A sample keeps the low 32 bits of each 64-bit draw, so patterns can repeat.
            const auto bits = static_cast<std::uint32_t>(options.sample ? random() : options.first + i);
            Compare(bits, options, tally, comparisons);
        }
        tally.values += end - start;
    }
    tally.comparisons += comparisons;
}

TOptions ReadOptions(int argc, char** argv)
{
    TOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--threads")
            options.threads = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        else if (name == "--first")
            options.first = std::strtoull(value, nullptr, 16);
        else if (name == "--count")
            options.count = std::strtoull(value, nullptr, 10);
        else if (name == "--sample")
            options.sample = std::strtoull(value, nullptr, 10);
        else if (name == "--seed")
            options.seed = std::strtoull(value, nullptr, 10);
        else if (name == "--separator")
            options.separator = value;
        else if (name == "--what") {
            const std::string what = value;
            // Looks for each word anywhere in the text, so order and delimiter don't matter; a
            // comparison that isn't named is turned off.
            options.digits = what.find("digits") != std::string::npos;
            options.total = what.find("total") != std::string::npos;
            options.density = what.find("density") != std::string::npos;
        } else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            std::exit(2);
        }
    }
    // Trims the range so that it ends at the last pattern instead of wrapping to 0 in Work's cast:
    // --first ffffff00 with the default count leaves 256 values.
    if (options.first + options.count > (std::uint64_t{1} << 32))
        options.count = (std::uint64_t{1} << 32) - options.first;
    return options;
}

}  // namespace

int main(int argc, char** argv)
{
    const TOptions options = ReadOptions(argc, argv);
    TTally tally;
    std::atomic<std::uint64_t> next{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    // At least one worker runs, even for --threads 0. std::thread copies its arguments, so the
    // wrappers are needed to share the counter and the tally, which can't be copied.
    for (unsigned i = 0; i < std::max(1u, options.threads); ++i)
        workers.emplace_back(Work, std::cref(options), std::ref(next), std::ref(tally));
    for (std::thread& worker : workers)
        worker.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The temporary string behind the range text lives until printf returns, so its c_str() stays
    // valid for the call.
    std::printf(
        "{\"values\": %llu, \"comparisons\": %llu, \"differences\": %llu, \"seconds\": %.1f, "
        "\"what\": \"%s%s%s\", \"separator\": \"%s\", \"range\": \"%s\"}\n",
        static_cast<unsigned long long>(tally.values.load()), static_cast<unsigned long long>(tally.comparisons.load()),
        static_cast<unsigned long long>(tally.differences.load()), seconds, options.digits ? "digits " : "",
        options.total ? "total " : "", options.density ? "density" : "", options.separator.c_str(),
        options.sample ? "random sample"
                       : (TTally::Hex(static_cast<std::uint32_t>(options.first)) + " and " +
                          std::to_string(options.count) + " after it")
                             .c_str());
    for (const std::string& line : tally.lines)
        std::printf("%s\n", line.c_str());
    return tally.differences == 0 ? 0 : 1;
}
