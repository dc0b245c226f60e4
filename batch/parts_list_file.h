// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A parts list as a file: the CSV list that pondrix-batch runs, with what the window showed
// after each step in three more columns.
#pragma once

#include "parts_list.h"
#include "step_reader.h"

#include <istream>
#include <ostream>
#include <string_view>
#include <vector>

namespace pondrix::batch {

// The header "step,material,density,type,a,b,c,quantity,volume,weight,error", then one row
// a step. Fields are separated by ";" where the decimal separator is ",", so that a
// spreadsheet of that locale reads the numbers; by "," otherwise.
void WritePartsList(std::ostream& out, const PartsList& steps, std::string_view decimalSeparator);

// A row's step as a list holds it.
PartsStep ListedStep(const TStep& step);

struct TListedStep {
    long row;
    PartsStep step;
    bool namesNothing;  // its material or type is no item of its box, so it runs as typed
};

// Reads and checks a whole list, as pondrix-batch --as-typed does; a fault of its form throws
// InputError. The result columns a saved list holds are read past: results are always
// worked out again.
std::vector<TListedStep> ReadPartsList(std::istream& in);

}  // namespace pondrix::batch
