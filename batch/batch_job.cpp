// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batch_job.h"

#include "batch/descriptor_buffer.h"
#include "core/number_text.h"
#include "core/session.h"
#include "core/utf8_text.h"
#include "format/csv_reader.h"
#include "format/csv_writer.h"
#include "format/input_error.h"
#include "format/list_words.h"
#include "format/parts_list_file.h"
#include "model/model_file.h"
#include "model/sha256.h"

#include <array>
#include <filesystem>
#include <set>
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

std::string ModelPath(const std::string& file, const std::string& folder)
{
    const std::filesystem::path named(file);
    return named.is_absolute() ? file : (std::filesystem::path(folder) / named).string();
}

// Model steps: measured where the list records no volume, checked against the recorded hash
// where it does.
class TModels {
public:
    TModels(const TBatchStreams& streams, const TBatchOptions& options) : streams_(streams), options_(options) {}

    const SessionView& Take(Session& session, format::TListedStep& listed)
    {
        ModelTexts& model = listed.step.model;
        const std::string path = ModelPath(model.file, options_.modelFolder);
        if (!model.volume.empty()) {
            if (!model.sha256.empty()) Check(path, listed);
            return session.Take(listed.step);
        }
        model::TModelRequest request;
        request.path = path;
        request.stlUnit = options_.stlUnit;
        request.drawing = false;
        const model::TModelReading reading = options_.readModel(request);
        if (!reading.moduleFault.empty()) return session.Refuse(reading.moduleFault);
        if (!reading.measure.fault.empty()) return session.Refuse(CannotBeMeasured(model.file, reading.measure.fault));
        const auto volume = FormatModelVolume(reading.measure.volume);
        if (!volume) return session.Refuse(CannotBeMeasured(model.file, "its volume cannot be written as a number"));
        model.volume = *volume;
        return session.Take(listed.step);
    }

private:
    static std::string CannotBeMeasured(const std::string& file, const std::string& fault)
    {
        return "'" + file + "' cannot be measured: " + fault;
    }

    // A file that is not there is no fault: the list replays without it.
    void Check(const std::string& path, const format::TListedStep& listed)
    {
        const ModelTexts& model = listed.step.model;
        if (said_.contains(path)) return;
        std::error_code missing;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, missing)) || missing) return;
        const model::TModelBytes file = model::ReadModelFile(path);
        std::string note;
        if (!file.fault.empty())
            note = "'" + model.file + "' cannot be checked against the SHA-256 the list recorded, as " + file.fault;
        else if (model::Sha256Hex(file.bytes) != model.sha256)
            note = "'" + model.file + "' has changed since the list recorded its volume";
        if (note.empty()) return;
        said_.insert(path);
        streams_.err << VisibleText(streams_.inName + ": row " + std::to_string(listed.row) + ": " + note +
                                    "; the recorded volume is used")
                     << '\n';
    }

    const TBatchStreams& streams_;
    const TBatchOptions& options_;
    std::set<std::string> said_;  // the files already said to differ
};

// Checks and runs each step as it is read, writing its row to the spool. Returns whether a
// step failed.
bool RunInto(const TBatchStreams& streams, const TBatchOptions& options)
{
    format::TPartsListReader reader(streams.in, options.names, options.materials);
    format::TCsvWriter writer(streams.spool, format::FieldSeparatorFor(options.decimalSeparator));
    writer.Write({"row", "step", "volume", "weight", "error"});
    Session session(options.decimalSeparator);
    session.SetMaterials(options.materials);
    format::TListedStep listed;
    TModels models(streams, options);
    bool failed = false;
    while (reader.Next(listed)) {
        const SessionView& shown =
            listed.step.kind == StepKind::Model ? models.Take(session, listed) : session.Take(listed.step);
        failed = failed || !shown.error.empty();
        writer.Write(
            {std::to_string(listed.row), format::StepName(listed.step.kind), shown.volume, shown.weight, shown.error});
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
