// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A triangle mesh as an STL file gives it: nodes shared between the triangles that meet there.
#pragma once

#include <array>
#include <vector>

namespace pondrix::model {

struct TMesh {
    std::vector<std::array<double, 3>> nodes;  // mm
    // Each triangle's nodes, counter-clockwise seen from outside the solid.
    std::vector<std::array<int, 3>> triangles;
};

}  // namespace pondrix::model
