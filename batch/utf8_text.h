// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 checks, and texts made safe to print as one line of a message.
#pragma once

#include <string>
#include <string_view>

namespace pondrix::batch {

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing
// beyond U+10FFFF.
bool IsUtf8(std::string_view text);

// The text with every character that would break a line, move the cursor or reorder the
// text on a terminal written as "\uXXXX": C0 and C1 controls, DEL, the byte-order mark,
// the line and paragraph separators and the direction marks. A byte that is not part of
// well-formed UTF-8 becomes U+FFFD.
std::string VisibleText(std::string_view text);

}  // namespace pondrix::batch
