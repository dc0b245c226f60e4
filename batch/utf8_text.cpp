// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

namespace pondrix::batch {

namespace {

constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";
constexpr std::string_view ELLIPSIS = "\xE2\x80\xA6";
constexpr std::size_t PIECE_SHOWN = 60;  // characters, the ellipsis included

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// Characters a message shows as "\uXXXX" instead of passing them to the terminal.
constexpr std::array<CodePointRange, 9> INVISIBLE{{
    {0x0000, 0x001F},  // C0 controls, line breaks and ESC among them
    {0x007F, 0x009F},  // DEL and the C1 controls
    {0x061C, 0x061C},  // Arabic letter mark
    {0x200E, 0x200F},  // left-to-right and right-to-left marks
    {0x2028, 0x2029},  // line and paragraph separators
    {0x202A, 0x202E},  // direction embeddings and overrides
    {0x2066, 0x2069},  // direction isolates
    {0xFEFF, 0xFEFF},  // byte-order mark
    {0xFFF9, 0xFFFB},  // interlinear annotation controls
}};

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// The well-formed character at the start of the text, if there is one.
std::optional<Decoded> DecodeFirst(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    char32_t codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return Decoded{codePoint, length};
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool IsInvisible(char32_t codePoint)
{
    return std::any_of(INVISIBLE.begin(), INVISIBLE.end(), [&](const CodePointRange& range) {
        return codePoint >= range.first && codePoint <= range.last;
    });
}

}  // namespace

bool IsUtf8(std::string_view text)
{
    while (!text.empty()) {
        const auto decoded = DecodeFirst(text);
        if (!decoded) return false;
        text.remove_prefix(decoded->length);
    }
    return true;
}

std::string VisibleText(std::string_view text)
{
    std::string visible;
    visible.reserve(text.size());
    while (!text.empty()) {
        const auto decoded = DecodeFirst(text);
        if (!decoded) {
            visible += REPLACEMENT_CHARACTER;
            text.remove_prefix(1);
            continue;
        }
        if (IsInvisible(decoded->codePoint)) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(decoded->codePoint));
            visible += escape;
        } else {
            visible += text.substr(0, decoded->length);
        }
        text.remove_prefix(decoded->length);
    }
    return visible;
}

std::string ShortenedPiece(std::string_view text)
{
    std::vector<std::size_t> starts;  // where each character begins
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!IsContinuationByte(text[i])) starts.push_back(i);
    if (starts.size() <= PIECE_SHOWN) return std::string(text);
    const std::size_t head = PIECE_SHOWN / 2, tail = PIECE_SHOWN - head - 1;
    return std::string(text.substr(0, starts[head])) + std::string(ELLIPSIS) +
           std::string(text.substr(starts[starts.size() - tail]));
}

}  // namespace pondrix::batch
