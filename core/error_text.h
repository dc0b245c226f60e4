// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the error box, the same wherever a failure is shown: the window's box and the
// batch program's error column.
#pragma once

#include <string>
#include <string_view>

namespace pondrix {

// The failure's message (UTF-8) as the error box shows it:
// - unreadable characters (IsUnreadable: controls, format marks such as the bidi overrides,
//   line and paragraph separators) and bytes that are not UTF-8 become U+FFFD, and runs of
//   combining marks are cut to MARKS_SHOWN (ShowableText);
// - the quoted piece is shortened to PIECE_SHOWN characters (ShortenedPiece);
// - a full stop is added unless the message is empty or its last character sorts at or
//   before ".".
std::string ErrorBoxText(std::string_view message);

}  // namespace pondrix
