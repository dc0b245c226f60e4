// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "parts_list_file.h"

#include "csv_reader.h"
#include "csv_writer.h"
#include "input_error.h"
#include "box_names.h"

#include <string>

namespace pondrix::batch {

// Writes a parts list as CSV and reads one back as steps ready to run. Saving puts out the results
// stored with each step; reading passes each row through a TStepReader and ListedStep, and marks
// those whose names match no item. The cells of a row must stay in the order of the header.
void WritePartsList(std::ostream& out, const PartsList& steps, std::string_view decimalSeparator)
{
    TCsvWriter csv(out, decimalSeparator == "," ? ';' : ',');
    csv.Write({"step", "material", "density", "type", "a", "b", "c", "quantity", "volume", "weight", "error"});
    for (const PartsStep& step : steps) {
        // Other kinds leave the quantity cell empty instead of writing a number that has no
        // meaning for them.
        const bool solid = step.kind == StepKind::Object || step.kind == StepKind::Aperture;
        const std::string quantity = solid ? std::to_string(step.solid.quantity) : std::string();
        csv.Write({StepName(step.kind), step.material, step.density, step.solid.type, step.solid.a, step.solid.b,
                   step.solid.c, quantity, step.volume, step.weight, step.error});
    }
}

PartsStep ListedStep(const TStep& step)
{
    // The row number is not carried over; ReadPartsList keeps it beside the step.
    PartsStep listed = PlainStep(step.kind);
    listed.material = step.material;
    listed.density = step.density;
    listed.solid = {std::string(step.type), std::string(step.a), std::string(step.b), std::string(step.c),
                    step.quantity};
    return listed;
}

namespace {

bool NamesNothing(const TStep& step)
{
    // Only material, object and aperture steps carry a name to look up, and the two solids are
    // checked against different sides; other kinds are never marked.
    switch (step.kind) {
    case StepKind::Material:
        return MaterialNameFault(step.material).has_value();
    case StepKind::Object:
        return TypeNameFault(step.type, ShapeSide::Objects).has_value();
    case StepKind::Aperture:
        return TypeNameFault(step.type, ShapeSide::Apertures).has_value();
    default:
        return false;
    }
}

}  // namespace

std::vector<TListedStep> ReadPartsList(std::istream& in)
{
    TCsvReader reader(in);
    std::vector<std::string> record;
    // Column 0 and an empty column name keep the column out of the message, as the fault concerns
    // the whole input.
    if (!reader.Next(record)) throw InputError(1, 0, "", "the input is empty; its first row names the columns");
    // With AsTyped an unknown name is not meant to end the reading; NamesNothing marks it further
    // down.
    const TStepReader steps(record, reader.Row(), NameCheck::AsTyped);
    std::vector<TListedStep> listed;
    while (reader.Next(record)) {
        const TStep step = steps.Read(record, reader.Row());
        listed.push_back({step.row, ListedStep(step), NamesNothing(step)});
    }
    return listed;
}

}  // namespace pondrix::batch
