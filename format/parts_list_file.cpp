// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/parts_list_file.h"

#include "format/csv_writer.h"
#include "format/formula_guard.h"
#include "format/input_error.h"
#include "format/list_words.h"

#include <algorithm>
#include <array>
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

// Every field guarded, so that a spreadsheet shows each text as it stands.
std::vector<std::string> StepFields(const PartsStep& step, ListColumns columns)
{
    const bool model = step.kind == StepKind::Model;
    const std::string quantity = model               ? std::to_string(step.model.quantity)
                                 : SideOf(step.kind) ? std::to_string(step.solid.quantity)
                                                     : std::string();
    std::vector<std::string> fields;
    for (const Column column : ColumnsOf(columns)) {
        switch (column) {
        case Column::Step:
            fields.push_back(GuardedField(StepName(step.kind)));
            break;
        case Column::Material:
            fields.push_back(GuardedField(step.material));
            break;
        case Column::Density:
            fields.push_back(GuardedField(step.density));
            break;
        case Column::Type:
            // A units step names its units where a solid step names its solid.
            fields.push_back(GuardedField(step.kind == StepKind::Units ? UnitsName(step.units) : step.solid.type));
            break;
        case Column::A:
            fields.push_back(GuardedField(step.solid.a));
            break;
        case Column::B:
            fields.push_back(GuardedField(step.solid.b));
            break;
        case Column::C:
            fields.push_back(GuardedField(step.solid.c));
            break;
        case Column::Quantity:
            fields.push_back(GuardedField(quantity));
            break;
        case Column::Side:
            fields.push_back(model ? std::string(SideName(step.model.side)) : std::string());
            break;
        case Column::File:
            fields.push_back(GuardedField(step.model.file));
            break;
        case Column::ModelVolume:
            fields.push_back(GuardedField(step.model.volume));
            break;
        case Column::Sha256:
            fields.push_back(GuardedField(step.model.sha256));
            break;
        case Column::Volume:
            fields.push_back(GuardedField(step.volume));
            break;
        case Column::Weight:
            fields.push_back(GuardedField(step.weight));
            break;
        case Column::Error:
            fields.push_back(GuardedField(step.error));
            break;
        }
    }
    return fields;
}

namespace {

void WriteStep(TCsvWriter& csv, const PartsStep& step, ListColumns columns)
{
    const std::vector<std::string> fields = StepFields(step, columns);
    const std::vector<std::string_view> views(fields.begin(), fields.end());
    csv.Write(views);
}

}  // namespace

void WritePartsList(std::ostream& out, const PartsList& steps, std::string_view decimalSeparator,
                    std::span<const PartsStep> trailing)
{
    const ListColumns columns = ColumnsFor(steps, trailing);
    TCsvWriter csv(out, FieldSeparatorFor(decimalSeparator));
    csv.Write(HeaderFields(columns));
    WritePartsListRows(out, steps, 0, decimalSeparator, columns);
    for (const PartsStep& step : trailing) WriteStep(csv, step, columns);
}

void WritePartsListRows(std::ostream& out, const PartsList& steps, std::size_t first, std::string_view decimalSeparator,
                        ListColumns columns)
{
    TCsvWriter csv(out, FieldSeparatorFor(decimalSeparator));
    for (std::size_t index = first; index < steps.size(); ++index) WriteStep(csv, steps[index], columns);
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
