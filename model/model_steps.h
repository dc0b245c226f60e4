// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A list's model steps as a program runs them, the window's Open and pondrix-batch alike: a
// model without a recorded volume is measured from its file, one with a recorded volume and
// SHA-256 is checked against its file where the file is there.
#pragma once

#include "core/session.h"
#include "model/model_loader.h"

#include <functional>
#include <set>
#include <string>

namespace pondrix::model {

using ModelReader = std::function<TModelReading(const TModelRequest&)>;

class TModelSteps {
public:
    // A note about a recorded file: "'bracket.step' has changed since the list recorded its
    // volume; the recorded volume is used".
    using NoteSink = std::function<void(long row, const std::string& note)>;

    // Files named by relative paths are in the folder given, the list's. A read asks progress
    // whether to go on, as TModelRequest does.
    TModelSteps(std::string folder, StlUnit stlUnit, NoteSink notes, ModelReader read = ReadModel,
                std::function<bool(double)> progress = {});

    // Takes the step of that row into the session; a model step's volume is measured first where
    // the list records none: a file that cannot be measured, or a module that cannot be
    // loaded, refuses the step with the reason. Where the list records the volume and the
    // file's SHA-256, and the file is there with other bytes or cannot be read, the note sink
    // is told once for the file, and the recorded volume is used; a file that is not there
    // is no news, as the list replays without it.
    const SessionView& Take(Session& session, PartsStep& step, long row);

    // The model the last measure of a file gave, for the step the list keeps.
    const TModelMeasure& LastMeasure() const { return last_; }

    // The path a file of a model step is read from.
    std::string PathOf(const std::string& file) const;

private:
    void Check(const std::string& path, const ModelTexts& model, long row);

    std::string folder_;
    StlUnit stlUnit_;
    NoteSink notes_;
    ModelReader read_;
    std::function<bool(double)> progress_;
    std::set<std::string> said_;  // the files already noted
    TModelMeasure last_;
};

// "'bracket.step' cannot be measured: it holds no solid", as the error box shows it once the
// session has its full stop added.
std::string CannotBeMeasured(const std::string& file, const std::string& fault);

}  // namespace pondrix::model
