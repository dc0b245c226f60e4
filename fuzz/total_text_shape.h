// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What every volume and weight text must look like.
#pragma once

#include <string_view>

namespace pondrix {

// "-ddd.dddddddddd" (ten decimals) or "-d.dddEn"; the minus sign and the decimal part optional.
inline bool HasTotalTextShape(std::string_view text)
{
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    const auto digitRun = [&](std::string_view& rest) {
        std::size_t count = 0;
        while (count < rest.size() && isDigit(rest[count]))
            ++count;
        rest.remove_prefix(count);
        return count;
    };
    if (text.starts_with('-'))
        text.remove_prefix(1);
    if (text.find('E') != std::string_view::npos) {
        if (digitRun(text) != 1)
            return false;
        if (text.starts_with('.')) {
            text.remove_prefix(1);
            if (digitRun(text) == 0)
                return false;
        }
        if (!text.starts_with('E'))
            return false;
        text.remove_prefix(1);
        if (text.starts_with('-'))
            text.remove_prefix(1);
        return digitRun(text) > 0 && text.empty();
    }
    if (digitRun(text) == 0 || !text.starts_with('.'))
        return false;
    text.remove_prefix(1);
    return digitRun(text) == 10 && text.empty();
}

}  // namespace pondrix
