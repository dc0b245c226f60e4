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
#include <optional>
#include <string>
#include <string_view>

namespace pondrix::batch {

enum ExitCode : int { EXIT_ALL_RAN = 0, EXIT_STEP_FAILED = 1, EXIT_BAD_INPUT = 2 };

struct TBatchOptions {
    std::string decimalSeparator = ".";
    format::NameCheck names = format::NameCheck::ByList;
    MaterialCatalogue materials{};     // the material box's items beside the built-in ones
    Units units = Units::Millimetres;  // those the list starts in
    std::optional<int> pieces{};       // the pieces of the totals at the end, whatever the list says
    // The price per weight unit of the costs at the end, whatever the list says; empty for none.
    std::optional<std::string> price{};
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
// After the steps' rows, two rows without a row number give the totals at the end, of one
// piece ("per piece") and of all pieces ("50 pieces"), the second with the step field
// PiecesName gives; where the net volume is below zero, the error field of both says
// CUT_OUT_MORE. Where a price is given, both give the cost (FormatCost) in the cost field and the
// list's currency symbol in the currency field; the steps' rows leave both empty.
// A model step without a recorded volume is measured from its file; one that cannot be is a
// failed step. Where a model step records its volume and its file's SHA-256 and the file is
// there with other bytes, err says so once for the file, and the recorded volume is used.
int RunBatch(const TBatchStreams& streams, const TBatchOptions& options);

// "per piece", the step field of the totals of one piece.
inline constexpr std::string_view PER_PIECE = "per piece";
// "1 piece", "50 pieces": the step field of the totals of all pieces.
std::string PiecesName(int pieces);

}  // namespace pondrix::batch
