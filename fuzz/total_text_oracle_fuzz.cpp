// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FormatTotal gives the very text that printing the single with snprintf("%.17Le") and parsing
// it back gave, for every value and separator; so do the eighteen digits it starts from.
#include "core/internal/decimal_digits.h"
#include "printed_oracle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pondrix;
    static TComparedValues compared("FormatTotal");
    ForEachValue(data, size, [](float value) {
        Same(DecimalDigits::OfSingle(value).Scientific("."), reference::EighteenDigits(value));
        for (const char* separator : ORACLE_SEPARATORS)
            Same(FormatTotal(value, separator), reference::FormatTotal(value, separator));
        compared.Add();
    });
    return 0;
}
