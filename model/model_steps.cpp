// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/model_steps.h"

#include "core/number_text.h"
#include "model/model_file.h"
#include "model/sha256.h"

#include <filesystem>

namespace pondrix::model {

std::string CannotBeMeasured(const std::string& file, const std::string& fault)
{
    return "'" + file + "' cannot be measured: " + fault;
}

TModelSteps::TModelSteps(std::string folder, StlUnit stlUnit, NoteSink notes, ModelReader read,
                         std::function<bool(double)> progress)
    : folder_(std::move(folder)),
      stlUnit_(stlUnit),
      notes_(std::move(notes)),
      read_(std::move(read)),
      progress_(std::move(progress))
{}

// With the folder "/lists", "bracket.step" gives "/lists/bracket.step"; an absolute path comes
// back unchanged. An empty folder leaves the name relative to the current one.
std::string TModelSteps::PathOf(const std::string& file) const
{
    const std::filesystem::path named(file);
    return named.is_absolute() ? file : (std::filesystem::path(folder_) / named).string();
}

const SessionView& TModelSteps::Take(Session& session, PartsStep& step, long row)
{
    if (step.kind != StepKind::Model)
        return session.Take(step);
    // A reference, so the volume and digest written below land in the caller's step.
    ModelTexts& model = step.model;
    const std::string path = PathOf(model.file);
    // A recorded volume is never measured again. Without a digest beside it there is nothing to
    // compare, and the step goes in unchecked.
    if (!model.volume.empty()) {
        if (!model.sha256.empty())
            Check(path, model, row);
        return session.Take(step);
    }
    TModelRequest request;
    request.path = path;
    request.stlUnit = stlUnit_;
    // The step needs the volume and the digest alone, so the work of the line drawing is spared.
    request.drawing = false;
    request.progress = progress_;
    const TModelReading reading = read_(request);
    // Kept before the faults are looked at, so LastMeasure also shows a failed reading; a step
    // with a recorded volume leaves it as it was.
    last_ = reading.measure;
    // Tested first because the measure is empty in this case: its own fault is empty too, and its
    // volume of 0 would pass for a result.
    if (!reading.moduleFault.empty())
        return session.Refuse(step, reading.moduleFault);
    if (!reading.measure.fault.empty())
        return session.Refuse(step, CannotBeMeasured(model.file, reading.measure.fault));
    const auto volume = FormatModelVolume(reading.measure.volume);
    if (!volume)
        return session.Refuse(step, CannotBeMeasured(model.file, "its volume cannot be written as a number"));
    // Written after the last refusal and before the session takes the step: a refused step keeps
    // no volume and is measured anew when it is taken again.
    model.volume = *volume;
    model.sha256 = reading.measure.sha256;
    return session.Take(step);
}

void TModelSteps::Check(const std::string& path, const ModelTexts& model, long row)
{
    // Holds the paths that gave a note, not those that matched; a file in order is read and hashed
    // again for each row that names it.
    if (said_.contains(path))
        return;
    std::error_code missing;
    // symlink_status does not follow a link, so a dangling one counts as there and goes on to the
    // note that it cannot be checked.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, missing)) || missing)
        return;
    const TModelBytes file = ReadModelFile(path);
    std::string note;
    if (!file.fault.empty())
        note = "'" + model.file + "' cannot be checked against the SHA-256 the list recorded, as " + file.fault;
    else if (Sha256Hex(file.bytes) != model.sha256)
        note = "'" + model.file + "' has changed since the list recorded its volume";
    if (note.empty())
        return;
    // Remembered even when there is no sink to tell.
    said_.insert(path);
    if (notes_)
        notes_(row, note + "; the recorded volume is used");
}

}  // namespace pondrix::model
