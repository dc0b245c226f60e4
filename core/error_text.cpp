// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/error_text.h"

#include "core/utf8_text.h"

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
    if (open == std::string_view::npos || close <= open) {
        text = ShowableUtf8(message);
    } else {
        text = ShowableUtf8(message.substr(0, open + 1));
        text += ShownPiece(message.substr(open + 1, close - open - 1));
        text += ShowableUtf8(message.substr(close));
    }
    if (fullStop) text += '.';
    return text;
}

}  // namespace pondrix
