// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any text the reader takes, with a fraction piece of at most ten characters, is a density the
// user can type; the density entry must then show a plain text that reads back as the very
// same single, whichever separator the locale names.
#include "core/number_text.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The fraction piece as the reader splits the text: after the first ".", else the first ",".
std::size_t FractionCharacters(std::string_view text)
{
    auto separator = text.find('.');
    if (separator == std::string_view::npos)
        separator = text.find(',');
    return separator == std::string_view::npos ? 0 : text.size() - separator - 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pondrix;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    float stored = 0;
    try {
        stored = ReadNumber(text);
    } catch (const ConversionError&) {
        return 0;
    }
    if (FractionCharacters(text) > 10)
        return 0;
    for (const char* separator : {".", ",", "\u066B"}) {
        const std::string shown = FormatDensity(stored, separator);
        Check(shown.find('E') == std::string::npos);
        try {
            Check(std::bit_cast<std::uint32_t>(ReadNumber(shown)) == std::bit_cast<std::uint32_t>(stored));
        } catch (const ConversionError&) {
            std::abort();
        }
    }
    return 0;
}
