// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solids of a B-rep shape, measured by the kernel: how many, their volume and their box.
#pragma once

#include "model/kernel/kernel_progress.h"

#include <TopoDS_Shape.hxx>

#include <array>
#include <cstddef>

namespace pondrix::model {

struct TSolidsMeasure {
    std::size_t solids = 0;
    double volume = 0;  // mm³
    std::array<double, 3> size{};
    TopoDS_Shape measured;  // the solids measured, to draw
};

// Every solid, each placement counted, with BRepGProp's volume summed; a closed shell outside
// any solid counts as a solid. Throws TModelFault for a shell that is not closed, a shape with
// no solid, more solids than MAX_MODEL_SOLIDS, and a solid or whole of zero or negative volume;
// TModelCancelled when progress says so.
TSolidsMeasure MeasureSolids(const TopoDS_Shape& shape, const Message_ProgressRange& range, TKernelProgress& progress);

}  // namespace pondrix::model
