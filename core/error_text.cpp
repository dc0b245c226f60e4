// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/error_text.h"

#include "core/utf8_text.h"

#include <algorithm>

namespace pondrix {

// The piece between the first and the last apostrophe is what the user typed. An apostrophe is
// one byte that no other character's bytes hold, and a character of its own however the bytes
// around it decode, so the message is cut at its apostrophes before anything is decoded, and
// only the ends of a long piece are.
std::string ErrorBoxText(std::string_view message)
{
    const bool fullStop = LastCharacter(message) > U'.';
    const std::size_t open = message.find('\'');
    const std::size_t close = message.rfind('\'');
    std::string text;
    // Room for a message of a short piece; a longer piece is shortened.
    text.reserve(std::min<std::size_t>(message.size(), 4 * PIECE_SHOWN) + 1);
    if (open == std::string_view::npos || close <= open) {
        AppendShowableUtf8(text, message);
    } else {
        AppendShowableUtf8(text, message.substr(0, open + 1));
        AppendShownPiece(text, message.substr(open + 1, close - open - 1));
        AppendShowableUtf8(text, message.substr(close));
    }
    if (fullStop) text += '.';
    return text;
}

}  // namespace pondrix
