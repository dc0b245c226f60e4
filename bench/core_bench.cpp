// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Core operations in nanoseconds per call, each beside the standard library floor for the
// same texts or values.
#include "core/calc_state.h"
#include "core/number_text.h"
#include "core/shapes.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

using namespace pondrix;

// Times number reading, number formatting and adding an object over small fixed inputs, with
// floors doing comparable work through the standard library. Each benchmark hands its results to
// DoNotOptimize, so the compiler cannot drop the work. Where an iteration runs through an array,
// its time covers the whole array, and the item count multiplies by the array's size to give a
// rate per call. "0,25" puts a decimal comma among the entries.
constexpr std::array<std::string_view, 6> ENTRIES{"100", "7874", "12.5", "0,25", "1000", "3.14159"};
// The same numbers as the reader's floor takes them: always with a point.
constexpr std::array<std::string_view, 6> FLOOR_ENTRIES{"100", "7874", "12.5", "0.25", "1000", "3.14159"};
constexpr std::array<float, 6> VALUES{0.0002f, 1.5748f, 0.00019843f, 123456.0f, -2.5f, 7874.0f};

void ReadNumberTypical(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::string_view text : ENTRIES)
            benchmark::DoNotOptimize(ReadNumber(text));
    }
    state.SetItemsProcessed(state.iterations() * ENTRIES.size());
}

void FromCharsFloor(benchmark::State& state)
{
    for (auto _ : state) {
        for (std::string_view text : FLOOR_ENTRIES) {
            // Fresh for every text, since from_chars leaves its target untouched when it fails.
            float value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * FLOOR_ENTRIES.size());
}

void FormatTotalValues(benchmark::State& state)
{
    for (auto _ : state) {
        for (float value : VALUES)
            benchmark::DoNotOptimize(FormatTotal(value));
    }
    state.SetItemsProcessed(state.iterations() * VALUES.size());
}

void FormatDensityValues(benchmark::State& state)
{
    for (auto _ : state) {
        for (float value : VALUES)
            benchmark::DoNotOptimize(FormatDensity(value));
    }
    state.SetItemsProcessed(state.iterations() * VALUES.size());
}

void SnprintfFloor(benchmark::State& state)
{
    char buffer[64];
    for (auto _ : state) {
        for (float value : VALUES) {
            // The L in the format requires a long double, hence the cast. A sign, one digit, the
            // point, 17 decimals and the exponent fit well within 64 characters.
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.17Le", static_cast<long double>(value)));
        }
    }
    state.SetItemsProcessed(state.iterations() * VALUES.size());
}

void AddObjectOf(benchmark::State& state)
{
    const ShapeInfo& info = ShapeCatalogue()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(info.listText));
    // Built once outside the timed loop, so its construction is not measured and each call works
    // on the state the previous one left.
    CalcState calc;
    for (auto _ : state) {
        calc.AddObject("7874", 2, info.listText, "100", "60", "20");
        benchmark::DoNotOptimize(calc.Volume());
    }
    state.SetItemsProcessed(state.iterations());
}

// What any AddObject has to do at least: convert the five numbers it reads (density,
// quantity, a, b, c) and multiply them.
void AddObjectFloor(benchmark::State& state)
{
    constexpr std::array<std::string_view, 5> READ{"7874", "2", "100", "60", "20"};
    for (auto _ : state) {
        // Starts at 1 so the first factor passes unchanged; the five numbers give 7874 * 2 * 100 *
        // 60 * 20 = 1889760000, well within float's range.
        float product = 1;
        for (std::string_view text : READ) {
            float value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            product *= value;
        }
        benchmark::DoNotOptimize(product);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(ReadNumberTypical);
BENCHMARK(FromCharsFloor);
BENCHMARK(FormatTotalValues);
BENCHMARK(FormatDensityValues);
BENCHMARK(SnprintfFloor);
// Both ends are included, so this makes 11 runs, one per catalogue index; the catalogue needs at
// least 11 shapes, as AddObjectOf indexes it unchecked.
BENCHMARK(AddObjectOf)->DenseRange(0, 10);
BENCHMARK(AddObjectFloor);
BENCHMARK_MAIN();
