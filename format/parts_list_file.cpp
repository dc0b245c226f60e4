// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/parts_list_file.h"

#include "format/csv_writer.h"
#include "format/input_error.h"
#include "format/list_words.h"

#include <string>

namespace pondrix::format {

void WritePartsList(std::ostream& out, const PartsList& steps, std::string_view decimalSeparator)
{
    TCsvWriter csv(out, FieldSeparatorFor(decimalSeparator));
    std::vector<std::string_view> header;
    for (std::size_t column = 0; column < COLUMN_COUNT; ++column)
        header.push_back(ColumnName(static_cast<Column>(column)));
    csv.Write(header);
    for (const PartsStep& step : steps) {
        const std::string quantity = SideOf(step.kind) ? std::to_string(step.solid.quantity) : std::string();
        csv.Write({StepName(step.kind), step.material, step.density, step.solid.type, step.solid.a, step.solid.b,
                   step.solid.c, quantity, step.volume, step.weight, step.error});
    }
}

TPartsListReader::TPartsListReader(std::istream& in, NameCheck names, const MaterialCatalogue& materials) : csv_(in)
{
    if (!csv_.Next(record_))
        throw InputError(1, 0, "", "the input is empty; its first row names the columns");
    steps_.emplace(record_, csv_.Row(), names, materials);
}

bool TPartsListReader::Next(TListedStep& listed)
{
    if (!csv_.Next(record_))
        return false;
    steps_->Read(record_, csv_.Row(), listed);
    return true;
}

std::vector<TListedStep> ReadPartsList(std::istream& in, const MaterialCatalogue& materials)
{
    TPartsListReader reader(in, NameCheck::AsTyped, materials);
    std::vector<TListedStep> listed;
    TListedStep next;
    while (reader.Next(next))
        listed.push_back(next);
    return listed;
}

}  // namespace pondrix::format
