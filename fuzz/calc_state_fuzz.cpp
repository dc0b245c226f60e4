// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives one calculation state through random operations with random texts, in both units,
// and checks, after every step, that only the three known failures escape, that the totals
// stay finite with texts of the documented shape, that undo returns exactly the snapshot and
// that a switch of units converts each field by its factor. In inches a weight may overflow
// the single range (a cube of two thousand million inches of a dense material): it then
// shows as an infinity.
#include "core/calc_state.h"
#include "core/dimension_text.h"
#include "core/materials.h"
#include "core/number_text.h"
#include "core/shapes.h"
#include "total_text_shape.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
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

// Mostly numbers, sometimes fractions of an inch, sometimes anything.
std::string Entry(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
    case 1:
        return std::to_string(input.ConsumeIntegralInRange<int>(0, 5000));
    case 2:
        return std::to_string(input.ConsumeIntegralInRange<int>(0, 40)) + (input.ConsumeBool() ? " " : "-") +
               std::to_string(input.ConsumeIntegralInRange<int>(0, 63)) + "/" +
               std::to_string(input.ConsumeIntegralInRange<int>(0, 64));
    default:
        return input.ConsumeRandomLengthString(24);
    }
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

// Each field switched is the single nearest to it times its factor; dimensions stay.
void SwitchUnits(CalcState& state, Units to)
{
    const CalcFields before = state.Fields();
    const auto factors = FactorsBetween(state.CurrentUnits(), to);
    state.SwitchUnits(to);
    Check(state.CurrentUnits() == to);
    CalcFields expected = before;
    if (factors) {
        expected.volume = Converted(before.volume, factors->volume);
        expected.undoVolume = Converted(before.undoVolume, factors->volume);
        expected.weight = Converted(before.weight, factors->weight);
        expected.undoWeight = Converted(before.undoWeight, factors->weight);
        expected.density = Converted(before.density, factors->density);
        // The single nearest the exact product is within half a unit in the last place of it.
        const long double exact = static_cast<long double>(before.volume) * factors->volume;
        const float volume = state.Volume();
        Check(std::fabs(volume - exact) <=
              std::fabs(std::nextafter(volume, std::numeric_limits<float>::infinity()) - volume) / 2 * 1.0000001L);
    }
    Check(state.Fields() == expected);
}

void Step(CalcState& state, FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0: {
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
    case 4:
        SwitchUnits(state, input.ConsumeBool() ? Units::Inches : Units::Millimetres);
        break;
    default:
        Check(!ChooseMaterial(state, MaterialText(input), ",").empty());
        break;
    }
}

bool IsInfinityText(const std::string& text) { return text == "INF" || text == "-INF"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    CalcState state;
    bool beenInInches = false;
    while (input.remaining_bytes() > 0) {
        try {
            Step(state, input);
        } catch (const ConversionError&) {
        } catch (const FractionError&) {
        } catch (const GeometryError&) {
        }
        beenInInches = beenInInches || state.CurrentUnits() == Units::Inches;
        Check(std::isfinite(state.Volume()) && HasTotalTextShape(FormatTotal(state.Volume())));
        const std::string weight = FormatTotal(state.Weight());
        Check(std::isfinite(state.Weight()) ? HasTotalTextShape(weight) : beenInInches && IsInfinityText(weight));
    }
    return 0;
}
