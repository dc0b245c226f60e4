// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any text either reads as a finite single whose texts have their documented shape, or
// fails with a ConversionError. As a dimension it reads the same in millimetres, and in
// inches too unless it holds a "/": then it is a fraction, a finite single of no sign, or a
// FractionError that quotes it.
#include "core/dimension_text.h"
#include "core/number_text.h"
#include "total_text_shape.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace pondrix;

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The value read, or none for a ConversionError; anything else escaping ends the run.
template <typename Read>
std::optional<std::uint32_t> BitsRead(Read read)
{
    try {
        return std::bit_cast<std::uint32_t>(read());
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

void CheckFraction(std::string_view text)
{
    try {
        const float value = ReadDimension(text, Units::Inches);
        Check(std::isfinite(value) && !std::signbit(value));
        Check(HasTotalTextShape(FormatTotal(value)));
    } catch (const FractionError& error) {
        // what() ends at a NUL the text may hold.
        const std::string quoted = "'" + std::string(text) + "' is not a valid fraction: ";
        Check(std::string_view(error.what()).starts_with(quoted.substr(0, quoted.find('\0'))));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto number = BitsRead([&] { return ReadNumber(text); });
    Check(BitsRead([&] { return ReadDimension(text, Units::Millimetres); }) == number);
    if (text.find('/') == std::string_view::npos)
        Check(BitsRead([&] { return ReadDimension(text, Units::Inches); }) == number);
    else
        CheckFraction(text);
    if (!number)
        return 0;
    const float value = std::bit_cast<float>(*number);
    if (!std::isfinite(value))
        std::abort();
    if (!HasTotalTextShape(FormatTotal(value)))
        std::abort();
    if (FormatDensity(value).empty())
        std::abort();
    return 0;
}
