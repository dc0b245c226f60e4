// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a model file of one format, measured and drawn as the module does: checked
// here, read by the kernel in a process of its own. Measuring never throws, crashes or hangs;
// a model it measures has solids, a volume above zero within the limit, a finite box and
// finite lines; one it refuses has a message and nothing else.
#pragma once

#include "model/kernel/isolated_measure.h"
#include "model/model_limits.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace pondrix::model {

inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}

inline void FuzzModel(const std::uint8_t* data, std::size_t size, ModelFormat format)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TModelRequest request;
    request.stlUnit = size % 2 == 0 ? StlUnit::Millimetres : StlUnit::Inches;
    TModelMeasure measure;
    MeasureIsolated(bytes, format, request, measure);
    if (!measure.fault.empty()) {
        Check(measure.solids == 0 && measure.volume == 0 && measure.drawing.empty() && !measure.cancelled);
        return;
    }
    Check(measure.solids > 0);
    Check(measure.volume > 0 && measure.volume <= MAX_MODEL_VOLUME);
    for (const double side : measure.size)
        Check(std::isfinite(side) && side >= 0);
    Check(measure.drawing.size() <= MAX_DRAWING_SEGMENTS);
    for (const TSegment& segment : measure.drawing)
        Check(std::isfinite(segment.x1) && std::isfinite(segment.y1) && std::isfinite(segment.x2) &&
              std::isfinite(segment.y2));
}

}  // namespace pondrix::model
