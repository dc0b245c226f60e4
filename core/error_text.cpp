// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "error_text.h"

#include <algorithm>
#include <array>

namespace pondrix {

namespace {

constexpr char32_t REPLACEMENT = U'\uFFFD';
constexpr char32_t ELLIPSIS = U'\u2026';

struct CodeRange {
    char32_t first;
    char32_t last;
};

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

bool Unreadable(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;  // controls; NUL would end the text
    if (c >= 0xD800 && c <= 0xDFFF) return true;            // lone surrogates
    const auto range = std::ranges::upper_bound(UNREADABLE_RANGES, c, {}, &CodeRange::first);
    return range != UNREADABLE_RANGES.begin() && c <= std::prev(range)->last;
}

// Bytes in the UTF-8 sequence that this byte starts, or 0 if it starts none.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes UTF-8; every byte that does not start a well-formed sequence becomes U+FFFD.
std::u32string Decode(std::string_view text)
{
    std::u32string decoded;
    decoded.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(lead);
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        bool wellFormed = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            wellFormed = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8 either.
        const char32_t smallest = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0;
        if (wellFormed && (c < smallest || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)) wellFormed = false;
        decoded += wellFormed ? c : REPLACEMENT;
        i += wellFormed ? length : 1;
    }
    return decoded;
}

std::string Encode(std::u32string_view text)
{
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

// The piece between the first and the last apostrophe is what the user typed.
void ShortenQuotedPiece(std::u32string& text)
{
    const std::size_t open = text.find(U'\'');
    const std::size_t close = text.rfind(U'\'');
    if (open == std::u32string::npos || close <= open || close - open - 1 <= QUOTED_SHOWN) return;
    const std::size_t head = QUOTED_SHOWN / 2;
    const std::size_t tail = QUOTED_SHOWN - head - 1;
    text = text.substr(0, open + 1 + head) + ELLIPSIS + text.substr(close - tail);
}

}  // namespace

std::string ErrorBoxText(std::string_view message)
{
    std::u32string text = Decode(message);
    const bool fullStop = !text.empty() && text.back() > U'.';
    std::ranges::replace_if(text, Unreadable, REPLACEMENT);
    ShortenQuotedPiece(text);
    if (fullStop) text += U'.';
    return Encode(text);
}

}  // namespace pondrix
