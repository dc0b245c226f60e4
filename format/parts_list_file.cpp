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

TRowBytes AppendHeaderRow(std::string& text, char separator, ListColumns columns)
{
    std::array<TCsvField, COLUMN_COUNT> fields;
    std::size_t count = 0;
    for (const Column column : ColumnsOf(columns)) fields[count++] = {{}, ColumnName(column)};
    return TCsvWriter::AppendMeasuredRow(text, std::span(fields.data(), count), separator, Quoting::AnySeparator);
}

// Every field guarded, so that a spreadsheet shows each text as it stands, with the guard
// written before the field rather than copied into it, and the results as numbers whatever
// the spreadsheet's language.
TRowBytes AppendStepRow(std::string& text, const PartsStep& step, char separator, ListColumns columns)
{
    const bool model = step.kind == StepKind::Model;
    if (model) columns = ListColumns::WithModels;
    // A pieces step gives its count where an add gives its quantity.
    const bool counts = model || SideOf(step.kind) || step.kind == StepKind::Pieces;
    char quantity[16];
    const std::size_t quantityLength =
        counts ? static_cast<std::size_t>(std::to_chars(quantity, quantity + sizeof quantity,
                                                        model ? step.model.quantity : step.solid.quantity)
                                              .ptr -
                                          quantity)
               : 0;
    // A units step names its units where a solid step names its solid.
    const std::string_view type =
        step.kind == StepKind::Units ? UnitsName(step.units) : std::string_view(step.solid.type);
    const std::string_view side = model ? SideName(step.model.side) : std::string_view();
    // Room for the totals as the window shows them; longer texts are not totals.
    constexpr std::size_t ROOM = 48;
    std::array<char, ROOM> volumeRoom;
    std::array<char, ROOM> weightRoom;
    const auto number = [](std::string_view shown, std::span<char> room) {
        return SpreadsheetRoom(shown) <= room.size() ? SpreadsheetNumber(shown, room) : shown;
    };
    const std::string_view volume = number(step.volume, volumeRoom);
    const std::string_view weight = number(step.weight, weightRoom);
    // In the order of Column.
    const std::array<std::string_view, COLUMN_COUNT> texts{StepName(step.kind),
                                                           step.material,
                                                           step.density,
                                                           type,
                                                           step.solid.a,
                                                           step.solid.b,
                                                           step.solid.c,
                                                           std::string_view(quantity, quantityLength),
                                                           side,
                                                           step.model.file,
                                                           step.model.volume,
                                                           step.model.sha256,
                                                           volume,
                                                           weight,
                                                           step.error};
    // The step's name, the quantity's digits, the side's word and the totals written as digits
    // and a power of ten hold nothing that a guard or quotes are for.
    std::array<bool, COLUMN_COUNT> plain{};
    plain[static_cast<std::size_t>(Column::Step)] = true;
    plain[static_cast<std::size_t>(Column::Quantity)] = true;
    plain[static_cast<std::size_t>(Column::Side)] = true;
    plain[static_cast<std::size_t>(Column::Volume)] = volume.data() == volumeRoom.data();
    plain[static_cast<std::size_t>(Column::Weight)] = weight.data() == weightRoom.data();
    std::array<TCsvField, COLUMN_COUNT> fields;
    std::size_t count = 0;
    for (const Column column : ColumnsOf(columns)) {
        const auto index = static_cast<std::size_t>(column);
        fields[count++] =
            plain[index] ? TCsvField{{}, texts[index], true} : TCsvField{FormulaGuard(texts[index]), texts[index]};
    }
    return TCsvWriter::AppendMeasuredRow(text, std::span(fields.data(), count), separator, Quoting::AnySeparator);
}

namespace {

constexpr std::size_t BLOCK_BYTES = 64 * 1024;

// Writes the rows from the one numbered first, a block at a time.
void WriteRows(std::ostream& out, std::string& text, const PartsList& steps, std::size_t first, char separator,
               ListColumns columns)
{
    PartsStep step;
    for (std::size_t index = first; index < steps.size(); ++index) {
        steps.Get(index, step);
        AppendStepRow(text, step, separator, columns);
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
