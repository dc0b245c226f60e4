// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/part_label.h"

#include "core/utf8_text.h"

namespace pondrix {

// Counts decoded characters, not bytes, so a name of 60 letters with accents passes although its
// UTF-8 form is longer; a text of exactly the limit is still accepted.
std::optional<std::string> PartTextFault(std::string_view text, std::size_t limit, std::string_view what)
{
    const std::u32string characters = DecodeUtf8(text);
    if (characters.size() > limit)
        return std::string(what) + " has " + std::to_string(characters.size()) + " characters; it may have at most " +
               std::to_string(limit);
    return std::nullopt;
}

}  // namespace pondrix
