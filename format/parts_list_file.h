// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A parts list as a file: the CSV list that pondrix-batch runs, with what the window showed
// after each step in three more columns.
#pragma once

#include "core/parts_list.h"
#include "format/csv_reader.h"
#include "format/csv_writer.h"
#include "format/list_words.h"
#include "format/step_reader.h"

#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix::format {

// The columns the list is saved with: every column where it or a trailing step is a model
// step, else the plain ones.
ListColumns ColumnsFor(const PartsList& steps, std::span<const PartsStep> trailing = {});

// The header names every column of the list's layout (ColumnsFor), in the order of Column,
// then one row a step. Fields are separated as FieldSeparatorFor the decimal separator says,
// and each is written as GuardedField gives it, so that a spreadsheet runs none of them as a
// formula. Trailing steps, where given, are written after the list's.
void WritePartsList(std::ostream& out, const PartsList& steps, std::string_view decimalSeparator,
                    std::span<const PartsStep> trailing = {});
// The rows of the steps from the one numbered first (from 0), as WritePartsList writes them
// after its header with those columns: a list written a few rows at a time after
// WritePartsList's header is the same file, while its columns stay the same.
void WritePartsListRows(std::ostream& out, const PartsList& steps, std::size_t first, std::string_view decimalSeparator,
                        ListColumns columns = ListColumns::Plain);
// The fields of the header as WritePartsList writes them with those columns.
std::vector<std::string_view> HeaderFields(ListColumns columns = ListColumns::Plain);
// The header's row and one step's row appended to the text as WritePartsList writes them with
// those columns, with that field separator ("," or ";"), each with the bytes it takes, which
// are as many with either separator. A model step's row has every column, whatever the columns
// given.
std::size_t AppendHeaderRow(std::string& text, char separator, ListColumns columns = ListColumns::Plain);
std::size_t AppendStepRow(std::string& text, const PartsStepView& step, char separator,
                          ListColumns columns = ListColumns::Plain);
inline std::size_t AppendStepRow(std::string& text, const PartsStep& step, char separator,
                                 ListColumns columns = ListColumns::Plain)
{
    return AppendStepRow(text, ViewOf(step), separator, columns);
}

// Reads a list row by row, in memory bounded by the longest row: the header first, then one
// step at each Next. Faults of the list's form throw InputError.
class TPartsListReader {
public:
    // Reads the header; an input without one is a fault. The own materials given must
    // outlive the reader. The list starts in the units given.
    TPartsListReader(std::istream& in, NameCheck names,
                     const MaterialCatalogue& materials = TStepReader::BUILT_IN_MATERIALS,
                     Units units = Units::Millimetres);

    // The next row's step, into the listed step given; false at the end of the list.
    bool Next(TListedStep& listed);
    // At the end of the list: whether its last row has no line end, so that the file may be
    // unfinished. It is read all the same, as far as it goes: fields it lacks read as empty.
    bool LastRowUnended() const { return csv_.LastRecordUnended(); }

private:
    TCsvReader csv_;
    std::vector<std::string> record_;
    std::optional<TStepReader> steps_;
};

// A whole list as read.
struct TReadPartsList {
    std::vector<TListedStep> steps;
    bool lastRowUnended = false;  // see TPartsListReader::LastRowUnended
};

// Reads and checks a whole list, as pondrix-batch --as-typed does, with the own materials
// given. The result columns a saved list holds are read past: results are always worked out
// again.
TReadPartsList ReadPartsList(std::istream& in, const MaterialCatalogue& materials = TStepReader::BUILT_IN_MATERIALS);

}  // namespace pondrix::format
