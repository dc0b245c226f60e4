// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the error box, the same wherever a failure is shown: the window's box and the
// batch program's error column.
#pragma once

#include <string>
#include <string_view>

namespace pondrix {

// Characters of a quoted piece shown whole; a longer piece shows as its first 30 characters,
// "…" and its last 29, so that the box fits on a screen whatever was pasted.
inline constexpr std::size_t QUOTED_SHOWN = 60;

// The failure's message (UTF-8) as the error box shows it:
// - characters that show nothing or rearrange what follows (controls, format marks such as
//   the bidi overrides, line and paragraph separators) and bytes that are not UTF-8 become
//   U+FFFD;
// - a quoted piece longer than QUOTED_SHOWN characters is shortened;
// - a full stop is added unless the message is empty or its last character sorts at or
//   before ".".
std::string ErrorBoxText(std::string_view message);

}  // namespace pondrix
