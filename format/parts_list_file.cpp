// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/parts_list_file.h"

#include "format/csv_writer.h"
#include "format/formula_guard.h"
#include "format/input_error.h"
#include "format/list_words.h"
#include "format/spreadsheet_number.h"

#include <algorithm>
#include <array>
#include <string>

namespace pondrix::format {

std::array<std::string_view, COLUMN_COUNT> HeaderFields()
{
    std::array<std::string_view, COLUMN_COUNT> header;
    for (std::size_t column = 0; column < COLUMN_COUNT; ++column)
        header[column] = ColumnName(static_cast<Column>(column));
    return header;
}

// Every field guarded, so that a spreadsheet shows each text as it stands, and the results as
// numbers whatever the spreadsheet's language.
std::array<std::string, COLUMN_COUNT> StepFields(const PartsStep& step)
{
    const std::string quantity = SideOf(step.kind) ? std::to_string(step.solid.quantity) : std::string();
    // A units step names its units where a solid step names its solid.
    const std::string_view type = step.kind == StepKind::Units ? UnitsName(step.units) : step.solid.type;
    return {GuardedField(StepName(step.kind)),
            GuardedField(step.material),
            GuardedField(step.density),
            GuardedField(type),
            GuardedField(step.solid.a),
            GuardedField(step.solid.b),
            GuardedField(step.solid.c),
            GuardedField(quantity),
            GuardedField(SpreadsheetNumber(step.volume)),
            GuardedField(SpreadsheetNumber(step.weight)),
            GuardedField(step.error)};
}

namespace {

void WriteStep(TCsvWriter& csv, const PartsStep& step)
{
    const std::array<std::string, COLUMN_COUNT> fields = StepFields(step);
    std::array<std::string_view, COLUMN_COUNT> views;
    std::ranges::copy(fields, views.begin());
    csv.Write(views);
}

}  // namespace

void WritePartsList(std::ostream& out, const PartsList& steps, std::string_view decimalSeparator,
                    std::span<const PartsStep> trailing)
{
    TCsvWriter csv(out, FieldSeparatorFor(decimalSeparator), Quoting::AnySeparator);
    csv.Write(HeaderFields());
    WritePartsListRows(out, steps, 0, decimalSeparator);
    for (const PartsStep& step : trailing) WriteStep(csv, step);
}

void WritePartsListRows(std::ostream& out, const PartsList& steps, std::size_t first, std::string_view decimalSeparator)
{
    TCsvWriter csv(out, FieldSeparatorFor(decimalSeparator), Quoting::AnySeparator);
    for (std::size_t index = first; index < steps.size(); ++index) WriteStep(csv, steps[index]);
}

TPartsListReader::TPartsListReader(std::istream& in, NameCheck names, const MaterialCatalogue& materials, Units units)
    : csv_(in)
{
    if (!csv_.Next(record_)) throw InputError(1, 0, "", "the input is empty; its first row names the columns");
    steps_.emplace(record_, csv_.Row(), names, materials, units);
}

bool TPartsListReader::Next(TListedStep& listed)
{
    if (!csv_.Next(record_)) return false;
    // Only the very last row can lack its line end.
    steps_->Read(record_, csv_.Row(), listed, csv_.LastRecordUnended());
    return true;
}

TReadPartsList ReadPartsList(std::istream& in, const MaterialCatalogue& materials)
{
    TPartsListReader reader(in, NameCheck::AsTyped, materials);
    TReadPartsList list;
    TListedStep next;
    while (reader.Next(next)) list.steps.push_back(next);
    list.lastRowUnended = reader.LastRowUnended();
    return list;
}

}  // namespace pondrix::format
