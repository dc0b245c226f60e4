// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole list from one input: checked first, then run, one output row per step.
#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace pondrix::batch {

enum ExitCode : int { EXIT_ALL_RAN = 0, EXIT_STEP_FAILED = 1, EXIT_BAD_INPUT = 2 };

// Reads the input twice, so it must be seekable: the first pass finds any fault in its form
// and reports it on err as one line naming the file, row and column, before anything is
// written to out; the second runs the steps. Output fields are separated by ";" when the
// decimal separator is ",", by "," otherwise.
int RunBatch(std::istream& in, const std::string& fileName, std::ostream& out, std::ostream& err,
             const std::string& decimalSeparator);

}  // namespace pondrix::batch
