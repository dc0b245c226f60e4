// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How many identical parts are made: the steps describe one part, and its volume and weight
// are given for one piece and for all pieces.
#pragma once

#include <string>
#include <string_view>

namespace pondrix {

inline constexpr int MIN_PIECES = 1;
inline constexpr int MAX_PIECES = 1'000'000;

// Said wherever the totals are shown while the net volume is below zero.
inline constexpr std::string_view CUT_OUT_MORE = "More is cut out than added.";

// The totals of one piece and of all pieces, as texts of the result fields.
struct PieceTotals {
    int pieces = MIN_PIECES;
    std::string volume;     // one piece: the result fields' texts, empty before the first add
    std::string weight;     // or undo, and after a reset
    std::string allVolume;  // all pieces, empty where one piece's is
    std::string allWeight;
    bool cutOutMore = false;  // the net volume is below zero
    // Where a price is given: the cost of one piece and of all pieces, in cents, "4.87", and
    // the currency symbol the price is in; else empty.
    std::string cost = {};
    std::string allCost = {};
    std::string currency = {};
    bool operator==(const PieceTotals&) const = default;
};

// The total of all pieces from one piece's stored single: their product in extended precision,
// which holds it exactly (24 bits times a count below 2^20), rounded once, to the text of the
// result fields.
std::string AllPiecesTotal(float onePiece, int pieces, std::string_view decimalSeparator = ".");

bool IsPiecesCount(long long count);
// Why a count is not a number of pieces, put as ConversionError's message is: "'0' is not a
// number of pieces; pieces are a whole number from 1 to 1000000".
std::string PiecesFault(std::string_view count);

}  // namespace pondrix
