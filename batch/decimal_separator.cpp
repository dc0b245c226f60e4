// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/decimal_separator.h"

#include "core/utf8_text.h"

#include <langinfo.h>
#include <locale.h>

namespace pondrix::batch {

std::string DecimalSeparatorOf(const char* localeName)
{
    // Only the numeric category is loaded, so a missing locale named for another category
    // cannot take it down with it.
    const locale_t numeric = newlocale(LC_NUMERIC_MASK, localeName, locale_t{});
    if (numeric == locale_t{}) return ".";
    std::string separator = nl_langinfo_l(RADIXCHAR, numeric);
    freelocale(numeric);
    if (separator.empty() || !IsUtf8(separator)) return ".";
    return separator;
}

}  // namespace pondrix::batch
