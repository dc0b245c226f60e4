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

std::array<std::string_view, COLUMN_COUNT> HeaderFields()
{
    std::array<std::string_view, COLUMN_COUNT> header;
    for (std::size_t column = 0; column < COLUMN_COUNT; ++column)
        header[column] = ColumnName(static_cast<Column>(column));
    return header;
}

TRowBytes AppendHeaderRow(std::string& text, char separator)
{
    std::array<TCsvField, COLUMN_COUNT> fields;
    for (std::size_t column = 0; column < COLUMN_COUNT; ++column)
        fields[column] = {{}, ColumnName(static_cast<Column>(column))};
    return TCsvWriter::AppendMeasuredRow(text, fields, separator, Quoting::AnySeparator);
}

// Every field guarded, so that a spreadsheet shows each text as it stands, with the guard
// written before the field rather than copied into it, and the results as numbers whatever
// the spreadsheet's language.
TRowBytes AppendStepRow(std::string& text, const PartsStep& step, char separator)
{
    // A pieces step gives its count where an add gives its quantity.
    const bool counts = SideOf(step.kind) || step.kind == StepKind::Pieces;
    char quantity[16];
    const std::size_t quantityLength =
        counts ? static_cast<std::size_t>(std::to_chars(quantity, quantity + sizeof quantity, step.solid.quantity).ptr -
                                          quantity)
               : 0;
    // A units step names its units where a solid step names its solid.
    const std::string_view type =
        step.kind == StepKind::Units ? UnitsName(step.units) : std::string_view(step.solid.type);
    // Room for the totals as the window shows them; longer texts are not totals.
    constexpr std::size_t ROOM = 48;
    std::array<char, ROOM> volumeRoom;
    std::array<char, ROOM> weightRoom;
    const auto number = [](std::string_view shown, std::span<char> room) {
        return SpreadsheetRoom(shown) <= room.size() ? SpreadsheetNumber(shown, room) : shown;
    };
    const std::string_view volume = number(step.volume, volumeRoom);
    const std::string_view weight = number(step.weight, weightRoom);
    const std::array<std::string_view, COLUMN_COUNT> texts{StepName(step.kind),
                                                           step.material,
                                                           step.density,
                                                           type,
                                                           step.solid.a,
                                                           step.solid.b,
                                                           step.solid.c,
                                                           std::string_view(quantity, quantityLength),
                                                           volume,
                                                           weight,
                                                           step.error};
    // The step's name, the quantity's digits and the totals written as digits and a power of
    // ten hold nothing that a guard or quotes are for.
    std::array<bool, COLUMN_COUNT> plain{};
    plain[static_cast<std::size_t>(Column::Step)] = true;
    plain[static_cast<std::size_t>(Column::Quantity)] = true;
    plain[static_cast<std::size_t>(Column::Volume)] = volume.data() == volumeRoom.data();
    plain[static_cast<std::size_t>(Column::Weight)] = weight.data() == weightRoom.data();
    std::array<TCsvField, COLUMN_COUNT> fields;
    for (std::size_t column = 0; column < COLUMN_COUNT; ++column)
        fields[column] =
            plain[column] ? TCsvField{{}, texts[column], true} : TCsvField{FormulaGuard(texts[column]), texts[column]};
    return TCsvWriter::AppendMeasuredRow(text, fields, separator, Quoting::AnySeparator);
}

namespace {

constexpr std::size_t BLOCK_BYTES = 64 * 1024;

// Writes the rows from the one numbered first, a block at a time.
void WriteRows(std::ostream& out, std::string& text, const PartsList& steps, std::size_t first, char separator)
{
    PartsStep step;
    for (std::size_t index = first; index < steps.size(); ++index) {
        steps.Get(index, step);
        AppendStepRow(text, step, separator);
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
    const char separator = FieldSeparatorFor(decimalSeparator);
    std::string text;
    AppendHeaderRow(text, separator);
    WriteRows(out, text, steps, 0, separator);
    for (const PartsStep& step : trailing) AppendStepRow(text, step, separator);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void WritePartsListRows(std::ostream& out, const PartsList& steps, std::size_t first, std::string_view decimalSeparator)
{
    std::string text;
    WriteRows(out, text, steps, first, FieldSeparatorFor(decimalSeparator));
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
