// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error box's text, cut at its apostrophes and decoded only at the ends of a long piece, is
// the text of decoding the whole message first: every character decoded, made showable, the
// quoted piece shortened, the full stop added by the message's last character.
#include "core/error_text.h"
#include "core/utf8_text.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace pondrix;

std::string WholeDecoded(std::string_view message)
{
    std::u32string text = DecodeUtf8(message);
    const bool fullStop = !text.empty() && text.back() > U'.';
    text = ShowableText(text);
    const std::size_t open = text.find(U'\'');
    const std::size_t close = text.rfind(U'\'');
    if (open != std::u32string::npos && close > open)
        text.replace(open + 1, close - open - 1,
                     ShortenedPiece(std::u32string_view(text).substr(open + 1, close - open - 1)));
    if (fullStop)
        text += U'.';
    return EncodeUtf8(text);
}

void Same(const std::string& ours, const std::string& whole)
{
    if (ours != whole)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view message(reinterpret_cast<const char*>(data), size);
    Same(ErrorBoxText(message), WholeDecoded(message));
    Same(ShownPiece(message), EncodeUtf8(ShortenedPiece(ShowableText(DecodeUtf8(message)))));
    Same(ReadableText(message), EncodeUtf8(ShowableText(DecodeUtf8(message))));
    return 0;
}
