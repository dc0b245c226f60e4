// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A list through RunBatch from memory, with its spool and standard output in memory too.
#pragma once

#include "batch/batch_job.h"

#include <sstream>
#include <string>

namespace pondrix::testing {

struct TInMemoryRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline TInMemoryRun RunInMemory(const std::string& list, const batch::TBatchOptions& options)
{
    std::istringstream in(list);
    std::stringstream spool;
    std::ostringstream out, err;
    TInMemoryRun run;
    run.exitCode = batch::RunBatch({in, "list.csv", spool, "spool", out, err}, options);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace pondrix::testing
