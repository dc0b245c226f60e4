// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/error_text.h"

#include "core/utf8_text.h"

namespace pondrix {

namespace {

// The piece between the first and the last apostrophe is what the user typed.
void ShortenQuotedPiece(std::u32string& text)
{
    const std::size_t open = text.find(U'\'');
    const std::size_t close = text.rfind(U'\'');
    if (open == std::u32string::npos || close <= open) return;
    const std::u32string piece = ShortenedPiece(std::u32string_view(text).substr(open + 1, close - open - 1));
    text.replace(open + 1, close - open - 1, piece);
}

}  // namespace

std::string ErrorBoxText(std::string_view message)
{
    std::u32string text = DecodeUtf8(message);
    const bool fullStop = !text.empty() && text.back() > U'.';
    text = ShowableText(text);
    ShortenQuotedPiece(text);
    if (fullStop) text += U'.';
    return EncodeUtf8(text);
}

}  // namespace pondrix
