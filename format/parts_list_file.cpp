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
#include <charconv>
#include <string>

namespace pondrix::format {

ListColumns ColumnsFor(const PartsList& steps, std::span<const PartsStep> trailing)
{
    bool models = std::ranges::any_of(trailing, [](const PartsStep& step) { return step.kind == StepKind::Model; });
    for (std::size_t index = 0; index < steps.size() && !models; ++index)
        models = steps.KindAt(index) == StepKind::Model;
    return models ? ListColumns::WithModels : ListColumns::Plain;
}

std::vector<std::string_view> HeaderFields(ListColumns columns)
{
    std::vector<std::string_view> header;
    for (const Column column : ColumnsOf(columns)) header.push_back(ColumnName(column));
    return header;
}

std::size_t AppendHeaderRow(std::string& text, char separator, ListColumns columns)
{
    TSpreadsheetRow row(text, separator);
    for (const Column column : ColumnsOf(columns)) row.Field({}, ColumnName(column));
    return row.End();
}

namespace {

// Guarded, so that a spreadsheet shows the text as it stands, with the guard written before the
// field rather than copied into it.
void Guarded(TSpreadsheetRow& row, std::string_view text) { row.Field(FormulaGuard(text), text); }

// The quantity of an object, aperture or model step, the count of a pieces step, for the
// others nothing.
void Quantity(TSpreadsheetRow& row, const PartsStepView& step)
{
    const bool model = step.kind == StepKind::Model;
    // A pieces step gives its count where an add gives its quantity.
    const bool counts = model || SideOf(step.kind) || step.kind == StepKind::Pieces;
    char digits[16];
    const char* const end =
        counts ? std::to_chars(digits, std::end(digits), model ? step.model.quantity : step.quantity).ptr : digits;
    row.Plain({digits, end});
}

// A total as a number whatever the spreadsheet's language; a text that is no number, as it is.
void Total(TSpreadsheetRow& row, std::string_view shown)
{
    // Room for the totals as the window shows them; longer texts are not totals.
    std::array<char, 48> room;
    const std::string_view number = SpreadsheetRoom(shown) <= room.size() ? SpreadsheetNumber(shown, room) : shown;
    if (number.data() == room.data())
        row.Plain(number);
    else
        Guarded(row, shown);
}

}  // namespace

// In the order of Column. The step's name, the quantity's digits, the side's word and the
// totals written as digits and a power of ten hold nothing that a guard or quotes are for.
std::size_t AppendStepRow(std::string& text, const PartsStepView& step, char separator, ListColumns columns)
{
    const bool model = step.kind == StepKind::Model;
    TSpreadsheetRow row(text, separator);
    row.Plain(StepName(step.kind));
    Guarded(row, step.material);
    Guarded(row, step.density);
    // A units step names its units where a solid step names its solid.
    Guarded(row, step.kind == StepKind::Units ? UnitsName(step.units) : step.type);
    Guarded(row, step.a);
    Guarded(row, step.b);
    Guarded(row, step.c);
    Quantity(row, step);
    if (model || columns == ListColumns::WithModels) {
        row.Plain(model ? SideName(step.model.side) : std::string_view());
        Guarded(row, step.model.file);
        Guarded(row, step.model.volume);
        Guarded(row, step.model.sha256);
    }
    Total(row, step.volume);
    Total(row, step.weight);
    Guarded(row, step.error);
    return row.End();
}

namespace {

constexpr std::size_t BLOCK_BYTES = 64 * 1024;

// Writes the rows from the one numbered first, a block at a time.
void WriteRows(std::ostream& out, std::string& text, const PartsList& steps, std::size_t first, char separator,
               ListColumns columns)
{
    for (std::size_t index = first; index < steps.size(); ++index) {
        AppendStepRow(text, steps.View(index), separator, columns);
        if (text.size() >= BLOCK_BYTES) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            text.clear();
        }
    }
}

}  // namespace

void WritePartsList(std::ostream& out, const PartsList& steps, std::string_view decimalSeparator,
                    std::span<const PartsStep> trailing)
{
    const ListColumns columns = ColumnsFor(steps, trailing);
    const char separator = FieldSeparatorFor(decimalSeparator);
    std::string text;
    AppendHeaderRow(text, separator, columns);
    WriteRows(out, text, steps, 0, separator, columns);
    for (const PartsStep& step : trailing) AppendStepRow(text, step, separator, columns);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void WritePartsListRows(std::ostream& out, const PartsList& steps, std::size_t first, std::string_view decimalSeparator,
                        ListColumns columns)
{
    std::string text;
    WriteRows(out, text, steps, first, FieldSeparatorFor(decimalSeparator), columns);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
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
