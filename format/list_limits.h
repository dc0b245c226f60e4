// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How large a parts list the window opens and saves. The limits keep a hostile file from
// holding the window or its memory; they are measured on the list as the window saves it, with
// its result columns, so that whatever the window opens it saves in a form it opens again, and
// whatever it saves it opens.
#pragma once

#include "core/parts_list.h"
#include "format/list_words.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace pondrix::format {

// Far more steps than anyone adds by hand, and few enough that the slowest such list (every
// step a failed add) opens in about a second.
inline constexpr std::size_t MAX_LIST_STEPS = 250'000;
// The file, as read and as it would be saved again: room for the most steps at 128 bytes a
// row (a short add takes about 60 once saved with its results), or for a few rows of the
// longest kind.
inline constexpr std::size_t MAX_LIST_BYTES = 32'000'000;
// Each row, as read and as saved again, is at most MAX_ROW_BYTES (csv_reader.h) long.

// The bytes of the header and of one step's row as the window saves them, their line ends
// included, with "," or ";" between the fields, whichever takes more (a field holding the
// separator is quoted): the window may save a list with either. A model step's row has every
// column.
std::size_t SavedHeaderBytes(ListColumns columns = ListColumns::Plain);
std::size_t SavedRowBytes(const PartsStep& step, ListColumns columns = ListColumns::Plain);

// The sizes of a list as it is read, step by step, and whether it is within the limits.
class TSavedListSize {
public:
    // Counts the next row read; a fault if it is one too many.
    std::optional<std::string> CountRow();
    // Counts a step kept, as the window would save it; a fault if its row would be too long.
    std::optional<std::string> Keep(const PartsStep& kept);
    // The kept steps were dropped (a reset step): the saved list starts again.
    void Restart();
    // A fault if the list kept so far, saved, would be too large.
    std::optional<std::string> Whole() const;

private:
    std::size_t rows_ = 0;
    // The plain rows and the header as saved without the model's columns, the model steps'
    // rows with them; once a model step is kept, every plain row takes the empty model fields
    // too.
    std::size_t bytes_ = SavedHeaderBytes();
    std::size_t plainRows_ = 0;
    std::size_t longestPlainRow_ = 0;  // with its line end
    bool models_ = false;
};

// Why the list, with the trailing steps Save may write after it, cannot be saved in a form
// that opens again, or nothing: it has too many steps or would be too large. Only a list
// opened at the limits and added to by hand gets there.
std::optional<std::string> SavedListFault(const PartsList& steps, std::span<const PartsStep> trailing = {});

}  // namespace pondrix::format
