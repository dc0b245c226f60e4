// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the process that measures a model tells the one that waits for it: progress now and
// then, and the measure at the end, as records on a pipe.
#pragma once

#include "model/model_entry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pondrix::model {

// A progress record: the share done.
std::string ProgressRecord(double done);
// The measure's record.
std::string MeasureRecord(const TModelMeasure& measure);

// Takes records as they arrive, in pieces of any size.
class TRecordReader {
public:
    // Takes the bytes; false if they are not records as the writer writes them.
    bool Add(std::string_view bytes);
    // The latest share done, told once.
    std::optional<double> TakeProgress();
    // The measure, once its record has come whole.
    const std::optional<TModelMeasure>& Measure() const { return measure_; }

private:
    bool TakeRecords();

    std::string pending_;
    std::optional<double> progress_;
    std::optional<TModelMeasure> measure_;
};

}  // namespace pondrix::model
