// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A model measured in a process of its own, the model reader. The kernel's readers are not
// made for hostile files: some bytes make them read out of bounds or follow a null reference.
// In a process of its own, a kernel that crashes, hangs or runs out of memory takes only that
// process down, and the program gets one message.
#pragma once

#include "model/model_entry.h"
#include "model/model_file.h"
#include "model/model_limits.h"

#include <cstddef>

#include <optional>
#include <string>
#include <string_view>

namespace pondrix::model {

// Faults found in the bytes themselves, before the kernel reads them: a STEP text that is not
// whole or within the limits, bytes that are no STL file or claim more triangles than they
// hold or than the limit.
std::optional<std::string> BytesFault(std::string_view bytes, ModelFormat format);

// How long the child may take, and how much memory it may hold.
struct TChildLimits {
    int seconds = MAX_MODEL_SECONDS;
    std::size_t residentBytes = MAX_MODEL_MEMORY_BYTES;
};

// MeasureModelBytes, in the model reader, started for this model: the caller's progress is told what the child does,
// at least every tenth of a second, and a false answer stops the child at once. The child is
// stopped once it has taken longer or held more memory than the limits allow; besides, its
// address space is limited to MAX_MODEL_MEMORY_BYTES more than this process's. Never throws.
void MeasureIsolated(std::string_view bytes, ModelFormat format, const TModelRequest& request, TModelMeasure& measure,
                     const TChildLimits& limits = {});

// The model reader's main: the bytes on standard input, the records of progress and of the
// measure on standard output, what to read in the words MeasureIsolated gives it. Returns only
// when those words are wrong.
int RunModelReader(int argc, char** argv);

}  // namespace pondrix::model
