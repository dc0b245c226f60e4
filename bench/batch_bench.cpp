// A parts list of 100 000 rows through the batch runner: the check pass, the run pass and the
// output, from memory to a discarding stream, beside a floor that only splits the same text
// into fields.
#include "batch_job.h"

#include <benchmark/benchmark.h>

#include <array>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>

namespace {

constexpr int ROWS = 100000;

// A mix of every step, failures included, as a parts list from a spreadsheet might hold.
std::string PartsList()
{
    constexpr std::array<std::string_view, 10> STEPS{
        "material,Iron ( Fe ),,,,,,\n",
        "object,,,Parallelepiped,100,50,20,2\n",
        "aperture,,,Cylinder,10,20,,\n",
        "object,,,\"Truncated cone\",\"40,5\",20,30,4\n",
        "undo,,,,,,,\n",
        "density,,7.85,,,,,\n",
        "object,,,Pipe,60,50,1000,12\n",
        "aperture,,,Sphere,abc,,,\n",
        "material,Other,,,,,,\n",
        "reset,,,,,,,\n",
    };
    std::string list = "step,material,density,type,a,b,c,quantity\n";
    for (int i = 0; i < ROWS; ++i)
        list += STEPS[static_cast<std::size_t>(i) % STEPS.size()];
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
        benchmark::DoNotOptimize(pondrix::batch::RunBatch(in, "list.csv", out, err, "."));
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
