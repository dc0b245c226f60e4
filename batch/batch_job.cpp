// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_job.h"

#include "batch_runner.h"
#include "csv_reader.h"
#include "csv_writer.h"
#include "input_error.h"
#include "step_reader.h"

#include <optional>
#include <string_view>
#include <vector>

namespace pondrix::batch {

namespace {

// Calls onStep for every step of the input, after reading the header.
template <typename OnStep>
void ForEachStep(std::istream& in, OnStep onStep)
{
    TCsvReader reader(in);
    std::vector<std::string> record;
    if (!reader.Next(record))
        throw InputError(1, 0, "", "the input is empty; its first row names the columns");
    const TStepReader steps(record, reader.Row());
    while (reader.Next(record))
        onStep(steps.Read(record, reader.Row()));
}

}  // namespace

int RunBatch(std::istream& in, const std::string& fileName, std::ostream& out, std::ostream& err,
             const std::string& decimalSeparator)
{
    try {
        ForEachStep(in, [](const TStep&) {});
    } catch (const InputError& fault) {
        err << fault.Describe(fileName) << '\n';
        return EXIT_BAD_INPUT;
    }
    in.clear();
    in.seekg(0);

    TCsvWriter writer(out, decimalSeparator == "," ? ';' : ',');
    writer.Write({"row", "step", "volume", "weight", "error"});
    TBatchRunner runner(decimalSeparator);
    bool failed = false;
    try {
        ForEachStep(in, [&](const TStep& step) {
            const TShown shown = runner.Run(step);
            failed = failed || !shown.error.empty();
            writer.Write({std::to_string(step.row), step.name, shown.volume, shown.weight, shown.error});
        });
    } catch (const InputError& fault) {
        // Only a read that failed between the passes gets here.
        err << fault.Describe(fileName) << '\n';
        return EXIT_BAD_INPUT;
    }
    out.flush();
    if (!out) {
        err << fileName << ": the output cannot be written\n";
        return EXIT_BAD_INPUT;
    }
    return failed ? EXIT_STEP_FAILED : EXIT_ALL_RAN;
}

}  // namespace pondrix::batch
