// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The columns a header names, and the step each later record describes.
#pragma once

#include "input_error.h"
#include "parts_list.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix::batch {

// The step columns, then what a list saved from the window adds: the texts shown after each
// step, which are read past, as the results are always worked out again.
enum class Column { Step, Material, Density, Type, A, B, C, Quantity, Volume, Weight, Error };
inline constexpr std::size_t COLUMN_COUNT = 11;

using pondrix::StepKind;

// One row's step, with the texts the window's controls would hold for it. The texts view the
// record the step was read from; a column the header does not name reads as empty.
struct TStep {
    long row = 0;
    StepKind kind = StepKind::Undo;
    std::string_view name;
    std::string_view material;
    std::string_view density;
    std::string_view type;
    std::string_view a;
    std::string_view b;
    std::string_view c;
    int quantity = 1;
};

// Whether a material or type text must be an item of the window's box (a misspelt name is
// then a fault of the list), or runs as typed, as in the window, where it names nothing.
enum class NameCheck { BoxItems, AsTyped };

class TStepReader {
public:
    // Takes the column names, in any order and regardless of case and surrounding blanks,
    // from the header record; throws InputError for a name it does not know, a name given
    // twice or a header without "step".
    TStepReader(const std::vector<std::string>& header, long headerRow, NameCheck names = NameCheck::BoxItems);

    // Throws InputError for a row with more fields than the header has names, an unknown step,
    // a column the step reads that the header lacks, a quantity outside 1 to 1000, or, when
    // names are checked, a material or type that is not an item of its box.
    TStep Read(const std::vector<std::string>& record, long row) const;

private:
    std::string_view Text(const std::vector<std::string>& record, Column column) const;
    void Require(Column column, long row, std::string_view readerKind, std::string_view reader) const;
    int ReadQuantity(const std::vector<std::string>& record, long row) const;
    InputError ColumnFault(Column column, long row, const std::string& message) const;

    std::array<int, COLUMN_COUNT> index_;  // -1 where the header does not name the column
    std::size_t columnCount_ = 0;
    NameCheck names_;
};

}  // namespace pondrix::batch
