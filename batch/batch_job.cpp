// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_job.h"

#include "batch_runner.h"
#include "csv_reader.h"
#include "csv_writer.h"
#include "descriptor_buffer.h"
#include "input_error.h"
#include "utf8_text.h"

#include <array>
#include <vector>

namespace pondrix::batch {

namespace {

constexpr std::size_t COPY_BYTES = 64 * 1024;
constexpr std::string_view OUTPUT_NAME = "standard output";

// A fault that is not the list's: the spool or standard output failed.
struct OutputFault {
    std::string line;
};

OutputFault SpoolFault(const TBatchStreams& streams, std::string_view what)
{
    return {streams.spoolName + ": the output's temporary file " + std::string(what) + FailureReason(streams.spool)};
}

// Checks and runs each step as it is read, writing its row to the spool. Returns whether a
// step failed.
bool RunInto(const TBatchStreams& streams, const TBatchOptions& options)
{
    TCsvReader reader(streams.in);
    std::vector<std::string> record;
    if (!reader.Next(record)) throw InputError(1, 0, "", "the input is empty; its first row names the columns");
    const TStepReader steps(record, reader.Row(), options.names);

    TCsvWriter writer(streams.spool, options.decimalSeparator == "," ? ';' : ',');
    writer.Write({"row", "step", "volume", "weight", "error"});
    TBatchRunner runner(options.decimalSeparator);
    bool failed = false;
    while (reader.Next(record)) {
        const TStep step = steps.Read(record, reader.Row());
        const TShown shown = runner.Run(step);
        failed = failed || !shown.error.empty();
        writer.Write({std::to_string(step.row), step.name, shown.volume, shown.weight, shown.error});
        if (!streams.spool) throw SpoolFault(streams, "cannot be written");
    }
    return failed;
}

void CopySpoolToOutput(const TBatchStreams& streams)
{
    if (!streams.spool.flush()) throw SpoolFault(streams, "cannot be written");
    if (!streams.spool.seekg(0)) throw SpoolFault(streams, "cannot be read back");
    std::array<char, COPY_BYTES> chunk;
    while (streams.spool.read(chunk.data(), chunk.size()) || streams.spool.gcount() > 0) {
        if (!streams.out.write(chunk.data(), streams.spool.gcount())) break;
    }
    if (streams.spool.bad()) throw SpoolFault(streams, "cannot be read back");
    if (!streams.out.flush())
        throw OutputFault{std::string(OUTPUT_NAME) + ": cannot be written" + FailureReason(streams.out)};
}

}  // namespace

int RunBatch(const TBatchStreams& streams, const TBatchOptions& options)
{
    try {
        const bool failed = RunInto(streams, options);
        CopySpoolToOutput(streams);
        return failed ? EXIT_STEP_FAILED : EXIT_ALL_RAN;
    } catch (const InputError& fault) {
        streams.err << VisibleText(fault.Describe(streams.inName)) << '\n';
    } catch (const OutputFault& fault) {
        streams.err << VisibleText(fault.line) << '\n';
    }
    return EXIT_BAD_INPUT;
}

}  // namespace pondrix::batch
