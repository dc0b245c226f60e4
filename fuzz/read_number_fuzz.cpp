// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any text either reads as a finite single whose texts have their documented shape, or
// fails with a ConversionError.
#include "core/number_text.h"
#include "total_text_shape.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pondrix;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    float value = 0;
    try {
        value = ReadNumber(text);
    } catch (const ConversionError&) {
        return 0;
    }
    if (!std::isfinite(value))
        std::abort();
    if (!HasTotalTextShape(FormatTotal(value)))
        std::abort();
    if (FormatDensity(value).empty())
        std::abort();
    return 0;
}
