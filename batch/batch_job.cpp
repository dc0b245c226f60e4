// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batch_job.h"

#include "batch/descriptor_buffer.h"
#include "core/session.h"
#include "core/utf8_text.h"
#include "format/csv_reader.h"
#include "format/csv_writer.h"
#include "format/input_error.h"
#include "format/list_words.h"
#include "format/parts_list_file.h"
#include "format/parts_list_run.h"
#include "format/recorded_density.h"
#include "model/model_steps.h"

#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace pondrix::batch {

namespace {

// Runs a list step by step into a spool, then copies the spool to the output in chunks once the
// reader has reached the end of the list without a fault. RunBatch calls RunInto first and
// CopySpoolToOutput second, so a fault thrown at a late row drops the rows already spooled. Faults
// travel as exceptions to RunBatch, which turns them into one line on err and the exit status.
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

// Writes the rows gathered to the spool.
void Spool(const TBatchStreams& streams, std::string& rows)
{
    streams.spool.write(rows.data(), static_cast<std::streamsize>(rows.size()));
    rows.clear();
    if (!streams.spool) throw SpoolFault(streams, "cannot be written");
}

// The totals at the end, of one piece and of all pieces, with their costs where a price is given.
void AppendTotals(std::string& rows, const PieceTotals& totals, char separator)
{
    const std::string_view note = totals.cutOutMore ? CUT_OUT_MORE : std::string_view();
    format::TCsvWriter::AppendRow(
        rows, {"", PER_PIECE, totals.volume, totals.weight, note, totals.cost, totals.currency}, separator);
    format::TCsvWriter::AppendRow(
        rows,
        {"", PiecesName(totals.pieces), totals.allVolume, totals.allWeight, note, totals.allCost, totals.currency},
        separator);
}

// Checks and runs each step as it is read, writing its row to the spool, a block of rows at a
// time, and notes the own materials whose density changed since the list recorded theirs.
// Returns whether a step failed.
bool RunInto(const TBatchStreams& streams, const TBatchOptions& options, format::TChangedDensities& changed)
{
    format::TPartsListReader reader(streams.in, options.names, options.materials, options.units);
    const char separator = format::FieldSeparatorFor(options.decimalSeparator);
    std::string rows;
    rows.reserve(2 * COPY_BYTES);
    format::TCsvWriter::AppendRow(rows, {"row", "step", "volume", "weight", "error", "cost", "currency"}, separator);
    Session session(options.decimalSeparator);
    session.SetMaterials(options.materials);
    session.Reset(options.units);
    model::TModelSteps models(
        options.modelFolder, options.stlUnit,
        [&streams](long row, const std::string& note) {
            streams.err << VisibleText(streams.inName + ": row " + std::to_string(row) + ": " + note) << '\n';
        },
        options.readModel);
    bool failed = false;
    format::RunPartsList(
        reader, session,
        [&](const format::TListedStep& listed, const SessionView& shown) {
            if (listed.step.kind == StepKind::Material)
                changed.Note(listed.row, listed.step.material, listed.step.density, options.materials, listed.units);
            failed = failed || !shown.error.empty();
            char row[24];
            const std::string_view rowText(
                row, static_cast<std::size_t>(std::to_chars(row, row + sizeof row, listed.row).ptr - row));
            format::TCsvWriter::AppendRow(
                rows, {rowText, format::StepName(listed.step.kind), shown.volume, shown.weight, shown.error, {}, {}},
                separator);
            if (rows.size() >= COPY_BYTES) Spool(streams, rows);
            return true;
        },
        [&models](Session& runner, format::TListedStep& listed) -> const SessionView& {
            return models.Take(runner, listed.step, listed.row);
        });
    if (options.pieces) session.SetPieces(*options.pieces);
    if (options.price) session.SetPrice(*options.price, session.View().currency);
    AppendTotals(rows, session.Totals(), separator);
    Spool(streams, rows);
    return failed;
}

void CopySpoolToOutput(const TBatchStreams& streams)
{
    // Flushed before the seek, so that rows still in the buffer that cannot be written are
    // reported as a write fault, not as a failed read-back.
    if (!streams.spool.flush()) throw SpoolFault(streams, "cannot be written");
    if (!streams.spool.seekg(0)) throw SpoolFault(streams, "cannot be read back");
    std::array<char, COPY_BYTES> chunk;
    // The last read usually falls short and fails, yet its bytes count: a spool of 100,000 bytes
    // gives 65,536, then 34,464 with the stream failed, then 0, which ends the loop.
    while (streams.spool.read(chunk.data(), chunk.size()) || streams.spool.gcount() > 0) {
        if (!streams.out.write(chunk.data(), streams.spool.gcount())) break;
    }
    // Reaching the end sets the eof and fail bits but not the bad bit, so bad() tells a real read
    // failure from the normal end.
    if (streams.spool.bad()) throw SpoolFault(streams, "cannot be read back");
    if (!streams.out.flush())
        throw OutputFault{std::string(OUTPUT_NAME) + ": cannot be written" + FailureReason(streams.out)};
}

}  // namespace

std::string PiecesName(int pieces) { return std::to_string(pieces) + (pieces == 1 ? " piece" : " pieces"); }

int RunBatch(const TBatchStreams& streams, const TBatchOptions& options)
{
    try {
        format::TChangedDensities changed;
        const bool failed = RunInto(streams, options, changed);
        CopySpoolToOutput(streams);
        // Said once a material, after the output: the run went as the list was weighed.
        for (const std::string& note : changed.Notes(streams.inName, options.materials, options.decimalSeparator))
            streams.err << VisibleText(note) << '\n';
        return failed ? EXIT_STEP_FAILED : EXIT_ALL_RAN;
    } catch (const format::InputError& fault) {
        // The list's reader cannot tell why its input failed; the descriptor under it can.
        const std::string reason = streams.in.bad() ? FailureReason(streams.in) : "";
        streams.err << VisibleText(fault.Describe(streams.inName) + reason) << '\n';
    } catch (const OutputFault& fault) {
        streams.err << VisibleText(fault.line) << '\n';
    }
    return EXIT_BAD_INPUT;
}

}  // namespace pondrix::batch
