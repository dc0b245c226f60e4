// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for texts that come from outside (entries, files): how UTF-8 is decoded and
// checked, which characters cannot be shown, how runs of combining marks are capped and how a
// long piece is shortened. The error box, the batch program's messages and the printed report
// all show foreign text by it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace pondrix {

inline constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

// Characters of a piece shown whole; a longer piece shows as its first 30 characters, "…"
// and its last 29, so that a message fits on a screen or a terminal line whatever was pasted.
inline constexpr std::size_t PIECE_SHOWN = 60;

// Combining marks kept in a row after a character: enough for the letters of every script
// that stacks them, few enough that a pasted run of hundreds draws no column across a page.
inline constexpr std::size_t MARKS_SHOWN = 4;

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing
// beyond U+10FFFF.
bool IsUtf8(std::string_view text);

// Only bytes below 0x80.
bool IsAscii(std::string_view text);

// The last character as DecodeUtf8 decodes it, without decoding the rest; 0 for the empty text.
char32_t LastCharacter(std::string_view text);

// Every byte that does not start a well-formed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Characters that show nothing or rearrange what follows: the C0 and C1 controls and DEL,
// the format characters (general category Cf: the bidi marks, overrides and isolates, zero
// widths, the soft hyphen, the byte-order mark, tags) and the line and paragraph separators
// of Unicode 15, and lone surrogates.
bool IsUnreadable(char32_t c);

// The nonspacing and enclosing marks of Unicode 15, drawn over, under or around the character
// before them.
bool IsCombiningMark(char32_t c);

// Every run of combining marks cut to its first MARKS_SHOWN.
std::u32string CappedMarks(std::u32string_view text);

// The text as a box or a page can show it: every unreadable character as U+FFFD, runs of
// combining marks capped.
std::u32string ShowableText(std::u32string_view text);
// The same for UTF-8 text; bytes that are not UTF-8 become U+FFFD.
std::string ShowableUtf8(std::string_view text);
void AppendShowableUtf8(std::string& out, std::string_view text);

// A piece longer than PIECE_SHOWN characters cut in the middle around an ellipsis.
std::u32string ShortenedPiece(std::u32string_view piece);
// The same for UTF-8 text; bytes that are not UTF-8 become U+FFFD.
std::string ShortenedPiece(std::string_view piece);

// A piece of foreign text as a page shows it, as the error box shows its quoted piece:
// showable (every byte that is not UTF-8 as U+FFFD) and shortened to PIECE_SHOWN characters.
std::string ShownPiece(std::string_view piece);
void AppendShownPiece(std::string& out, std::string_view piece);

// The text as one line of a terminal message: every unreadable character written as
// "\uXXXX", every byte that is not UTF-8 as U+FFFD, runs of combining marks capped.
std::string VisibleText(std::string_view text);

// The text as a box shows a line of it, its quoted pieces already shortened: showable, every
// byte that is not UTF-8 as U+FFFD.
std::string ReadableText(std::string_view text);

}  // namespace pondrix
