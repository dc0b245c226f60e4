// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Corrections of a parts list after the fact: a dimension or a quantity of a step edited, a
// step removed, or a step moved among the rows of the part. Each is made on the list, and the
// whole corrected list is run again from the start, so that the session ends as that of a
// window that took the corrected steps; and each can be taken back, the last first.
#pragma once

#include "core/material_catalogue.h"
#include "core/parts_list.h"
#include "core/session.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix {

// A change of a list by the places of its steps, counted from 0.
struct ListCorrection {
    enum class Kind { Replace, Remove, Insert, Move };
    Kind kind = Kind::Replace;
    std::size_t index = 0;  // the step replaced, removed or moved, or where one is inserted
    std::size_t to = 0;     // a move: the place of the step once moved
    PartsStep step{};       // a replacement or an insertion: the step put there
    bool operator==(const ListCorrection&) const = default;
};

// The object or aperture step at that place with the text of one of its dimension entries
// (0, 1, 2 for a, b, c) as given, or with the quantity given, which the quantity boxes' range
// holds. Throws std::invalid_argument for a step that is no object or aperture, or for a
// quantity outside that range.
ListCorrection EditedDimension(const PartsList& steps, std::size_t index, int dimension, std::string_view text);
ListCorrection EditedQuantity(const PartsList& steps, std::size_t index, int quantity);
ListCorrection RemovedStep(std::size_t index);
// A row of the part's composition (ListAccount::composition) moved up (direction -1) or down
// (+1) past the next row, the steps between them staying where they are; none at either end.
std::optional<ListCorrection> MovedRow(const std::vector<std::size_t>& composition, std::size_t row, int direction);

PartsList Corrected(const PartsList& steps, const ListCorrection& correction);
// The correction that takes this one back, for the list as it was before it.
ListCorrection Inverse(const PartsList& steps, const ListCorrection& correction);

// A session that took the steps from a fresh start, with the separator and materials given,
// keeping them as a window's session does.
Session RunAgain(const PartsList& steps, std::string decimalSeparator, const MaterialCatalogue& materials);
// The same with the separator, the materials and the currency of the session it replaces.
Session RunAgain(const PartsList& steps, const Session& replaced);

// Why a move was not made: the totals would change, while a move only helps reading.
inline constexpr std::string_view MOVE_CHANGES_TOTALS =
    "The row stays where it is: moved there, it would change the totals.";

// The corrections made to a window's list since it started, each to be taken back in turn.
class ListCorrections {
public:
    // Makes the correction on the session's list and runs the corrected list again into the
    // session. A move that would change the totals shown is not made: the session stays as it
    // was, and the reason is given.
    std::optional<std::string> Correct(Session& session, const ListCorrection& correction);
    // Takes the last correction back, into the session; false when none is left. Steps the
    // window took since stay, as corrections change steps by their places, which later
    // steps do not move.
    bool TakeBack(Session& session);
    std::size_t Count() const { return inverses_.size(); }
    // A new list starts: what was corrected before cannot be taken back.
    void Clear() { inverses_.clear(); }

private:
    std::vector<ListCorrection> inverses_;
};

}  // namespace pondrix
