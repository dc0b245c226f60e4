// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The solid a closed mesh encloses: its volume, its bounding box and how many separate solids
// it is.
#pragma once

#include "model/kernel/mesh.h"

#include <array>
#include <cstddef>

namespace pondrix::model {

struct TMeshMeasure {
    std::size_t solids = 0;  // separate pieces of mesh that enclose volume of their own
    double volume = 0;       // mm³
    std::array<double, 3> size{};
};

// Every edge must be shared by triangles that run along it in opposite directions, one each
// way (or as many each way): an edge of one triangle only is a hole, an edge two triangles run
// along the same way is a flipped triangle. The volume is the signed volume of the triangles,
// which must be above zero. Throws TModelFault for a hole, a flipped triangle and a volume of
// zero or less.
TMeshMeasure MeasureMesh(const TMesh& mesh);

}  // namespace pondrix::model
