// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives one calculation state through random operations with random texts and checks,
// after every step, that only the two known failures escape, that the totals stay finite
// with texts of the documented shape, and that undo returns exactly the snapshot.
#include "core/calc_state.h"
#include "core/materials.h"
#include "core/number_text.h"
#include "core/shapes.h"
#include "total_text_shape.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace pondrix;

// Turns the fuzzer's bytes into a chain of calls on one CalcState that lives as long as the input,
// so each step starts from the totals and the undo snapshot that the steps before it left. The
// helpers draw their texts and numbers from one FuzzedDataProvider passed by reference, so the
// order of the draws decides what a stored input means. A broken expectation ends in abort, which
// the fuzzer reports as a crash.
void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Mostly numbers, sometimes anything.
std::string Entry(FuzzedDataProvider& input)
{
    if (input.ConsumeBool())
        return std::to_string(input.ConsumeIntegralInRange<int>(0, 5000));
    return input.ConsumeRandomLengthString(24);
}

std::string TypeText(FuzzedDataProvider& input)
{
    const auto catalogue = ShapeCatalogue();
    if (input.ConsumeIntegralInRange(0, 7) == 0)
        return input.ConsumeRandomLengthString(16);
    return std::string(catalogue[input.ConsumeIntegralInRange<std::size_t>(0, catalogue.size() - 1)].listText);
}

std::string MaterialText(FuzzedDataProvider& input)
{
    const auto table = MaterialTable();
    // The range includes both ends, so the index may equal table.size(), one past the last row;
    // that draw is turned into OTHER_MATERIAL.
    const auto index = input.ConsumeIntegralInRange<std::size_t>(0, table.size());
    return index < table.size() ? std::string(table[index].listText) : std::string(OTHER_MATERIAL);
}

void Step(CalcState& state, FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0: {
        // Each draw has its own initialiser, since C++ leaves the evaluation order of call
        // arguments open and the same bytes must give the same step everywhere.
        const std::string density = Entry(input), type = TypeText(input);
        const int quantity = input.ConsumeIntegralInRange(1, 1000);
        const std::string a = Entry(input), b = Entry(input), c = Entry(input);
        state.AddObject(density, quantity, type, a, b, c);
        break;
    }
    case 1: {
        const std::string density = Entry(input), type = TypeText(input), a = Entry(input);
        const int quantity = input.ConsumeIntegralInRange(1, 1000);
        const std::string b = Entry(input), c = Entry(input);
        state.AddAperture(density, type, a, quantity, b, c);
        break;
    }
    case 2: {
        const CalcFields before = state.Fields();
        state.UndoLast();
        // Undo may copy the snapshot into the totals and nothing else; the snapshot itself stays,
        // so a second undo in a row changes nothing.
        CalcFields expected = before;
        expected.volume = before.undoVolume;
        expected.weight = before.undoWeight;
        Check(state.Fields() == expected);
        break;
    }
    case 3:
        state.ResetAll();
        Check(state.Fields() == CalcFields{});
        break;
    default:
        Check(!ChooseMaterial(state, MaterialText(input), ",").empty());
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    CalcState state;
    while (input.remaining_bytes() > 0) {
        try {
            Step(state, input);
        } catch (const ConversionError&) {
        } catch (const GeometryError&) {
        }
        // Reached after a caught failure too, so a step that throws must also leave finite totals
        // behind.
        Check(std::isfinite(state.Volume()) && std::isfinite(state.Weight()));
        Check(HasTotalTextShape(FormatTotal(state.Volume())) && HasTotalTextShape(FormatTotal(state.Weight())));
    }
    return 0;
}
