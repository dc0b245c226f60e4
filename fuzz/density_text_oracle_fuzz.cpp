// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FormatDensity gives the very text it gave when its digits were printed with
// snprintf("%.17Le") and parsed back, for every value and separator.
#include "printed_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pondrix;
    static TComparedValues compared("FormatDensity");
    ForEachValue(data, size, [](float value) {
        for (const char* separator : ORACLE_SEPARATORS)
            Same(FormatDensity(value, separator), reference::FormatDensity(value, separator));
        compared.Add();
    });
    return 0;
}
