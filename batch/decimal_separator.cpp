// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "decimal_separator.h"

#include <stdexcept>

namespace pondrix::batch {

std::string DecimalSeparatorOf(const std::locale& locale)
{
    return std::string(1, std::use_facet<std::numpunct<char>>(locale).decimal_point());
}

std::string EnvironmentDecimalSeparator()
{
    try {
        return DecimalSeparatorOf(std::locale(""));
    } catch (const std::runtime_error&) {
        return DecimalSeparatorOf(std::locale::classic());
    }
}

}  // namespace pondrix::batch
