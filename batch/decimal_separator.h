// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of displayed numbers, as a locale names it.
#pragma once

#include <locale>
#include <string>

namespace pondrix::batch {

std::string DecimalSeparatorOf(const std::locale& locale);

// The separator of the locale the environment names (LC_ALL, then LC_NUMERIC, then LANG);
// "." when that locale is not installed.
std::string EnvironmentDecimalSeparator();

}  // namespace pondrix::batch
