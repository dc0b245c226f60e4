// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of displayed numbers, as a locale names it.
#pragma once

#include <string>

namespace pondrix::batch {

// The whole decimal sign of the numeric category of the named locale, however many bytes
// its UTF-8 takes; "." when that locale is not installed or its sign is not UTF-8 text.
// The name "" means the locale the environment names for numbers: LC_ALL, then LC_NUMERIC,
// then LANG, whichever is set first; the other categories play no part.
std::string DecimalSeparatorOf(const char* localeName);

inline std::string EnvironmentDecimalSeparator() { return DecimalSeparatorOf(""); }

}  // namespace pondrix::batch
