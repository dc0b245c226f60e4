// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole list from one input, read once: each row checked and run as it comes, and the
// output kept back until the list has been checked whole.
#pragma once

#include "core/material_catalogue.h"
#include "core/units.h"
#include "format/step_reader.h"
#include "model/model_steps.h"

#include <functional>
#include <iostream>
#include <string>

namespace pondrix::batch {

enum ExitCode : int { EXIT_ALL_RAN = 0, EXIT_STEP_FAILED = 1, EXIT_BAD_INPUT = 2 };

struct TBatchOptions {
    std::string decimalSeparator = ".";
    format::NameCheck names = format::NameCheck::ByList;
    MaterialCatalogue materials{};     // the material box's items beside the built-in ones
    Units units = Units::Millimetres;  // those the list starts in
    // Where a model step's file is, when the list names it by a relative path: the list's
    // folder.
    std::string modelFolder = ".";
    model::StlUnit stlUnit = model::StlUnit::Millimetres;
    // Measures a model: the model module, loaded on first use.
    model::ModelReader readModel = model::ReadModel;
};

struct TBatchStreams {
    std::istream& in;
    std::string inName;     // names the input in messages
    std::iostream& spool;   // holds the output rows until the list is checked whole
    std::string spoolName;  // names where the spool lives, in messages
    std::ostream& out;      // standard output
    std::ostream& err;
};

// Reads the input once, in memory bounded by the longest row; the spool may be anything that
// can be read back from its start. A fault in the list's form, or a spool that cannot be
// written or read back, is reported on err as one line (for the list, naming the file, row
// and column) and leaves out untouched. Otherwise the spool is copied to out, which is
// flushed; a failed write is reported as one line naming standard output and the reason.
// Output fields are separated by ";" when the decimal separator is ",", by "," otherwise.
// A model step without a recorded volume is measured from its file; one that cannot be is a
// failed step. Where a model step records its volume and its file's SHA-256 and the file is
// there with other bytes, err says so once for the file, and the recorded volume is used.
int RunBatch(const TBatchStreams& streams, const TBatchOptions& options);

}  // namespace pondrix::batch
