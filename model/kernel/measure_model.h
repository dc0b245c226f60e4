// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A model measured from its file: read, hashed, its solids measured and drawn.
#pragma once

#include "model/model_entry.h"
#include "model/model_file.h"

#include <string_view>

namespace pondrix::model {

// The model in a file's bytes, of the format given, in this process. Never throws: every
// fault, the kernel's own exceptions included, becomes the measure's fault; but the kernel
// may crash on hostile bytes, so only the process that MeasureIsolated starts calls it.
void MeasureModelBytes(std::string_view bytes, ModelFormat format, const TModelRequest& request,
                       TModelMeasure& measure);

// The model in the file the request names: its kind by its name, its bytes read as
// ReadModelFile does, their SHA-256, then MeasureIsolated. Never throws.
void MeasureModelFile(const TModelRequest& request, TModelMeasure& measure);

}  // namespace pondrix::model
