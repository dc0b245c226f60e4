// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A parts list of 100 000 rows through the batch runner: read once, each row checked and run,
// the output kept in a spool in memory and then copied to a discarding stream, beside a floor
// that only splits the same text into fields.
#include "batch/batch_job.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

namespace {

constexpr int ROWS = 100000;

// The header and the step rows of batch_bench_steps.csv, a mix of every step with failures
// included, repeated to ROWS rows.
std::string PartsList()
{
    std::ifstream file(BATCH_BENCH_STEPS);
    std::string header, line;
    std::getline(file, header);
    std::vector<std::string> steps;
    while (std::getline(file, line))
        steps.push_back(line + "\n");
    if (steps.empty())
        throw std::runtime_error("no steps in " + std::string(BATCH_BENCH_STEPS));
    std::string list = header + "\n";
    for (int i = 0; i < ROWS; ++i)
        list += steps[static_cast<std::size_t>(i) % steps.size()];
    return list;
}

class TDiscard : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void BM_BatchList(benchmark::State& state)
{
    const std::string list = PartsList();
    TDiscard discard;
    std::ostream out(&discard);
    std::ostringstream err;
    for (auto _ : state) {
        std::istringstream in(list);
        std::stringstream spool;
        benchmark::DoNotOptimize(pondrix::batch::RunBatch({in, "list.csv", spool, "memory", out, err}, {}));
    }
    state.SetItemsProcessed(state.iterations() * ROWS);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(list.size()));
}
BENCHMARK(BM_BatchList)->Unit(benchmark::kMillisecond);

// Floor: one pass that splits the same text at separators and line ends into reused fields.
void BM_SplitFloor(benchmark::State& state)
{
    const std::string list = PartsList();
    for (auto _ : state) {
        std::string field;
        std::size_t fields = 0;
        for (char c : list) {
            if (c == ',' || c == '\n') {
                benchmark::DoNotOptimize(field.data());
                field.clear();
                ++fields;
            } else {
                field.push_back(c);
            }
        }
        benchmark::DoNotOptimize(fields);
    }
    state.SetItemsProcessed(state.iterations() * ROWS);
}
BENCHMARK(BM_SplitFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
