// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/utf8_text.h"

#include "core/internal/code_ranges.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>

namespace pondrix {

namespace {

// Converts between UTF-8 and code points and prepares text for showing. DecodeFirst alone decides
// what is well formed: IsUtf8 stops at its first refusal, while DecodeUtf8 puts in a replacement
// and goes on. The functions that shorten or filter UTF-8 text decode first, work on code points
// and encode last, so that no byte sequence is cut in the middle. ShowableText replaces unreadable
// characters one for one, while VisibleText writes them as escapes.
constexpr char32_t ELLIPSIS = U'\u2026';

using internal::CodeRange;

// The format characters (general category Cf) and the line and paragraph separators of
// Unicode 15, in ascending order.
constexpr std::array UNREADABLE_RANGES{
    CodeRange{0x00AD, 0x00AD},   CodeRange{0x0600, 0x0605},   CodeRange{0x061C, 0x061C},   CodeRange{0x06DD, 0x06DD},
    CodeRange{0x070F, 0x070F},   CodeRange{0x0890, 0x0891},   CodeRange{0x08E2, 0x08E2},   CodeRange{0x180E, 0x180E},
    CodeRange{0x200B, 0x200F},   CodeRange{0x2028, 0x202E},   CodeRange{0x2060, 0x2064},   CodeRange{0x2066, 0x206F},
    CodeRange{0xFEFF, 0xFEFF},   CodeRange{0xFFF9, 0xFFFB},   CodeRange{0x110BD, 0x110BD}, CodeRange{0x110CD, 0x110CD},
    CodeRange{0x13430, 0x1343F}, CodeRange{0x1BCA0, 0x1BCA3}, CodeRange{0x1D173, 0x1D17A}, CodeRange{0xE0001, 0xE0001},
    CodeRange{0xE0020, 0xE007F},
};

// The length counts bytes of the input, 1 to 4, so a caller that removes it always moves on.
struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// The well-formed character at the start of a text that is not empty, if there is one.
std::optional<Decoded> DecodeFirst(std::string_view text)
{
    // As unsigned, since a plain char may be signed and a byte from 0x80 up would then pass as
    // ASCII.
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    char32_t codePoint = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    } else {
        return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused before the loop could read past it.
    if (text.size() < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return std::nullopt;
        // Each further byte adds six bits: E2 80 A6 goes from 0x2 to 0x80 to 0x2026.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return Decoded{codePoint, length};
}

// The character that ends a text that is not empty, as DecodeUtf8 decodes it: a byte that
// ends no well-formed sequence is one U+FFFD. Every byte other than a continuation byte
// (10xxxxxx) starts a character, so the one that ends the text starts at most four bytes back.
Decoded DecodeLast(std::string_view text)
{
    const std::size_t size = text.size();
    for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if ((byte & 0xC0) == 0x80) continue;
        const auto decoded = DecodeFirst(text.substr(size - back));
        if (decoded && decoded->length == back) return *decoded;
        break;
    }
    return {REPLACEMENT_CHARACTER, 1};
}

constexpr std::string_view REPLACEMENT_UTF8 = "\xEF\xBF\xBD";
constexpr std::string_view ELLIPSIS_UTF8 = "\xE2\x80\xA6";

bool IsAsciiControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// Whether ASCII text holds a control, eight bytes at a time: a byte below 0x20 borrows into its
// top bit when 0x20 is taken from it, and DEL is the byte that 0x7F turns to zero.
bool HoldsAsciiControl(std::string_view text)
{
    constexpr std::uint64_t ONES = 0x0101010101010101u;
    constexpr std::uint64_t TOPS = 0x8080808080808080u;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        const std::uint64_t del = word ^ (0x7F * ONES);
        if ((((word - 0x20 * ONES) & ~word) | ((del - ONES) & ~del)) & TOPS) return true;
    }
    for (; i < text.size(); ++i)
        if (IsAsciiControl(text[i])) return true;
    return false;
}

// ASCII text as ShowableText makes it: each control a U+FFFD, nothing else changed (no ASCII
// character is a combining mark).
void AppendShowableAscii(std::string& out, std::string_view text)
{
    if (!HoldsAsciiControl(text)) {
        out.append(text);
        return;
    }
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsAsciiControl(text[i])) continue;
        out.append(text.substr(run, i - run)).append(REPLACEMENT_UTF8);
        run = i + 1;
    }
    out.append(text.substr(run));
}

// A character as ShowableText takes it, and whether it is a combining mark after that.
char32_t Showable(char32_t c) { return IsUnreadable(c) ? REPLACEMENT_CHARACTER : c; }

// Decodes from the start of a text, unreadable characters replaced and runs of marks capped,
// until the limit of characters shown or the end: the characters, and where they end.
std::size_t ShowablePrefix(std::string_view text, std::size_t limit, std::u32string& shown)
{
    std::size_t at = 0;
    std::size_t marks = 0;
    while (at < text.size() && shown.size() < limit) {
        const auto character = DecodeFirst(text.substr(at));
        const char32_t c = Showable(character ? character->codePoint : REPLACEMENT_CHARACTER);
        at += character ? character->length : 1;
        marks = IsCombiningMark(c) ? marks + 1 : 0;
        if (marks <= MARKS_SHOWN) shown += c;
    }
    return at;
}

}  // namespace

bool IsAscii(std::string_view text)
{
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (word & 0x8080808080808080u) return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
    return true;
}

char32_t LastCharacter(std::string_view text) { return text.empty() ? 0 : DecodeLast(text).codePoint; }

bool IsUtf8(std::string_view text)
{
    while (!text.empty()) {
        const auto decoded = DecodeFirst(text);
        if (!decoded) return false;
        text.remove_prefix(decoded->length);
    }
    return true;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) {
        // A byte that starts no well-formed sequence is one U+FFFD.
        const auto character = DecodeFirst(text);
        decoded += character ? character->codePoint : REPLACEMENT_CHARACTER;
        // Only one byte is dropped after a failure, so that a character right behind it is not
        // lost: E2 80 41 gives two replacements and then A.
        text.remove_prefix(character ? character->length : 1);
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text)
{
    // Expects code points up to U+10FFFF without surrogates, as DecodeUtf8 yields them.
    std::string encoded;
    encoded.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80) {
            encoded += static_cast<char>(c);
        } else if (c < 0x800) {
            encoded += static_cast<char>(0xC0 | (c >> 6));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            encoded += static_cast<char>(0xE0 | (c >> 12));
            encoded += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            encoded += static_cast<char>(0xF0 | (c >> 18));
            encoded += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            encoded += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return encoded;
}

bool IsUnreadable(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;  // controls; NUL would end the text
    if (c >= 0xD800 && c <= 0xDFFF) return true;            // lone surrogates
    return internal::InRanges(UNREADABLE_RANGES, c);
}

std::u32string CappedMarks(std::u32string_view text)
{
    std::u32string capped;
    capped.reserve(text.size());
    std::size_t run = 0;
    for (const char32_t c : text) {
        // Counts the marks in a row; another character sets the count back to 0. Marks at the very
        // start of the text count as well.
        run = IsCombiningMark(c) ? run + 1 : 0;
        if (run <= MARKS_SHOWN) capped += c;
    }
    return capped;
}

std::u32string ShowableText(std::u32string_view text)
{
    std::u32string showable(text);
    std::ranges::replace_if(showable, IsUnreadable, REPLACEMENT_CHARACTER);
    return CappedMarks(showable);
}

std::u32string ShortenedPiece(std::u32string_view piece)
{
    if (piece.size() <= PIECE_SHOWN) return std::u32string(piece);
    const std::size_t head = PIECE_SHOWN / 2;
    // The 1 is the ellipsis, so the result has exactly PIECE_SHOWN characters: a limit of 10 would
    // give 5 + 1 + 4.
    const std::size_t tail = PIECE_SHOWN - head - 1;
    return std::u32string(piece.substr(0, head)) + ELLIPSIS + std::u32string(piece.substr(piece.size() - tail));
}

std::string ShortenedPiece(std::string_view piece) { return EncodeUtf8(ShortenedPiece(DecodeUtf8(piece))); }

// Only the ends of a long piece are decoded: the first PIECE_SHOWN + 1 characters tell whether
// it is shortened, and the tail is decoded from the last characters that are not marks, so that
// the run of marks they start is capped as in the whole piece.
void AppendShownPiece(std::string& out, std::string_view piece)
{
    constexpr std::size_t HEAD = PIECE_SHOWN / 2;
    constexpr std::size_t TAIL = PIECE_SHOWN - HEAD - 1;
    if (IsAscii(piece)) {
        if (piece.size() <= PIECE_SHOWN) {
            AppendShowableAscii(out, piece);
            return;
        }
        AppendShowableAscii(out, piece.substr(0, HEAD));
        out.append(ELLIPSIS_UTF8);
        AppendShowableAscii(out, piece.substr(piece.size() - TAIL));
        return;
    }
    std::u32string head;
    if (ShowablePrefix(piece, PIECE_SHOWN + 1, head) == piece.size() && head.size() <= PIECE_SHOWN) {
        out += EncodeUtf8(head);
        return;
    }
    head.resize(HEAD);
    // Back from the end over TAIL characters that are not marks: the tail starts with one.
    std::size_t start = piece.size();
    for (std::size_t others = 0; start > 0 && others < TAIL;) {
        const Decoded last = DecodeLast(piece.substr(0, start));
        start -= last.length;
        if (!IsCombiningMark(Showable(last.codePoint))) ++others;
    }
    std::u32string tail;
    ShowablePrefix(piece.substr(start), piece.size(), tail);
    out += EncodeUtf8(head);
    out.append(ELLIPSIS_UTF8);
    out += EncodeUtf8(std::u32string_view(tail).substr(tail.size() > TAIL ? tail.size() - TAIL : 0));
}

std::string ShownPiece(std::string_view piece)
{
    std::string shown;
    AppendShownPiece(shown, piece);
    return shown;
}

void AppendShowableUtf8(std::string& out, std::string_view text)
{
    if (IsAscii(text))
        AppendShowableAscii(out, text);
    else
        out += EncodeUtf8(ShowableText(DecodeUtf8(text)));
}

std::string ShowableUtf8(std::string_view text)
{
    std::string shown;
    AppendShowableUtf8(shown, text);
    return shown;
}

std::string VisibleText(std::string_view text)
{
    std::string visible;
    visible.reserve(text.size());
    for (const char32_t c : CappedMarks(DecodeUtf8(text))) {
        if (IsUnreadable(c)) {
            // Room for the backslash, the u, up to six hex digits and the closing NUL; %04X sets a
            // minimum, so U+E0001 gives five digits.
            char escape[12];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            visible += escape;
        } else {
            visible += EncodeUtf8(std::u32string_view(&c, 1));
        }
    }
    return visible;
}

std::string ReadableText(std::string_view text) { return ShowableUtf8(text); }

}  // namespace pondrix
