// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solid an add step names and the dimensions the calculation read from its texts.
#pragma once

#include "core/parts_list.h"
#include "core/shapes.h"

#include <optional>

namespace pondrix {

struct StepSolid {
    ShapeKind kind;
    Dimensions dims;  // the unused ones stay 0
    bool operator==(const StepSolid&) const = default;
};

// Nothing for a step that adds no solid, a type its side does not offer, or an entry that
// the calculation would refuse; the entries read as dimensions in the units given.
std::optional<StepSolid> ReadStepSolid(const PartsStep& step, Units units = Units::Millimetres);

}  // namespace pondrix
