// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A STEP file's shapes, read by the kernel's STEP reader in millimetres, whatever length unit
// the file states.
#pragma once

#include "model/kernel/kernel_progress.h"

#include <TopoDS_Shape.hxx>

#include <string_view>

namespace pondrix::model {

// Throws TModelFault for a text that is not a whole STEP file within the limits, one the
// reader refuses, one whose references or assemblies chain too deep or in a circle, and one
// that gives no shape; TModelCancelled when progress says so. The range is the stage progress
// gave for reading.
TopoDS_Shape ReadStepShape(std::string_view text, const Message_ProgressRange& range, TKernelProgress& progress);

}  // namespace pondrix::model
