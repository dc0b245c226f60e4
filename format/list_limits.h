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
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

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
// included, with "," or ";" between the fields, whichever takes more: the window may save a
// list with either. A field holding either separator is quoted with both. A model step's row
// has every column.
std::size_t SavedHeaderBytes(ListColumns columns = ListColumns::Plain);
std::size_t SavedRowBytes(const PartsStep& step, ListColumns columns = ListColumns::Plain);

// The sizes of a list as it is read, step by step, and whether it is within the limits. The
// rows are measured without the model's columns until a model step is kept; from then on
// with them, and every row before it takes the model's empty fields too.
class TSavedListSize {
public:
    TSavedListSize() = default;
    // Also writes the list into the text as WritePartsList writes it with that decimal
    // separator: its header, then each step kept, so that each row is formatted once and
    // measured as it is written; the rows written before the first model step are written
    // again with the model's columns once it comes. With every column the list is written so
    // from the start. The text must outlive the size.
    TSavedListSize(std::string& text, std::string_view decimalSeparator, ListColumns columns = ListColumns::Plain);

    // Counts the next row read; a fault if it is one too many.
    std::optional<std::string> CountRow();
    // Counts a step kept, as the window would save it; a fault if its row would be too long,
    // or if a model step would make a row before it too long; the step is then not written.
    std::optional<std::string> Keep(const PartsStepView& kept);
    std::optional<std::string> Keep(const PartsStep& kept) { return Keep(ViewOf(kept)); }
    // The kept steps were dropped (a reset step): the saved list starts again.
    void Restart();
    // A fault if the list kept so far, saved, would be too large.
    std::optional<std::string> Whole() const;

private:
    // The rows kept so far take the model's columns.
    void Widen(std::size_t modelRow);

    std::size_t rows_ = 0;
    std::size_t bytes_ = SavedHeaderBytes();
    std::string* text_ = nullptr;  // the list written, if it is
    char separator_ = ',';
    std::string row_;                           // the row measured, where the list is not written
    ListColumns started_ = ListColumns::Plain;  // the columns a restarted list has
    ListColumns columns_ = ListColumns::Plain;  // the columns of the rows so far
    std::size_t plainRows_ = 0;                 // rows kept without the model's columns
    std::size_t longestPlainRow_ = 0;           // with its line end
};

// Why the list, with the trailing steps Save may write after it, cannot be saved in a form
// that opens again, or nothing: it has too many steps or would be too large. Only a list
// opened at the limits and added to by hand gets there.
std::optional<std::string> SavedListFault(const PartsList& steps, std::span<const PartsStep> trailing = {});

// Told now and then how many steps have been written, for a progress bar.
using TWrittenSteps = std::function<void(std::size_t written)>;

// The list with the trailing steps written whole into the text, as WritePartsList writes it,
// unless SavedListFault has a fault, which is then given: each row is formatted once, and its
// bytes counted as written.
std::optional<std::string> WriteSavedList(std::string& text, const PartsList& steps, std::string_view decimalSeparator,
                                          std::span<const PartsStep> trailing = {}, const TWrittenSteps& progress = {});

}  // namespace pondrix::format
