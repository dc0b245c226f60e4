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

// A piece of a list quoted in a message, cut to its first 30 and last 29 characters around
// an ellipsis when it has more than 60, as the window's error box shows it; a message then
// fits a terminal line however long the field is. The text must be UTF-8.
std::string ShortenedPiece(std::string_view text);

}  // namespace pondrix::batch
