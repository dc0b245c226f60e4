// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pieces.h"

#include "core/number_text.h"

namespace pondrix {

std::string AllPiecesTotal(float onePiece, int pieces, std::string_view decimalSeparator)
{
    // The cast comes before the multiplication; without it float times int would be rounded to a
    // single first.
    return FormatExtendedTotal(static_cast<long double>(onePiece) * pieces, decimalSeparator);
}

// Takes a long long so that a count too large for int, such as 3000000000, is refused before it is
// narrowed.
bool IsPiecesCount(long long count) { return count >= MIN_PIECES && count <= MAX_PIECES; }

std::string PiecesFault(std::string_view count)
{
    return "'" + std::string(count) + "' is not a number of pieces; pieces are a whole number from " +
           std::to_string(MIN_PIECES) + " to " + std::to_string(MAX_PIECES);
}

}  // namespace pondrix
