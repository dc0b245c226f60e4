// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The line drawing of a model: its visible edges in one isometric view, hidden lines removed
// by the kernel's polygonal hidden-line removal, as plain segments.
#pragma once

#include "model/kernel/kernel_progress.h"
#include "model/kernel/mesh.h"
#include "model/model_entry.h"

#include <TopoDS_Shape.hxx>

#include <array>
#include <string>
#include <vector>

namespace pondrix::model {

struct TDrawing {
    std::vector<TSegment> segments;
    std::string fault;  // why there is no drawing, when there is none
};

// The sharp edges and the outlines of curved faces that can be seen from the front, the right
// and above at once. The solids are meshed for it, as coarsely as a drawing of their size
// allows.
TDrawing DrawSolids(const TopoDS_Shape& solids, const std::array<double, 3>& size, TKernelProgress& progress);

// The edges of a mesh where it folds by more than a few degrees, and its outlines, seen so.
// A mesh of more than MAX_DRAWN_TRIANGLES triangles is not drawn.
TDrawing DrawMesh(const TMesh& mesh, TKernelProgress& progress);

}  // namespace pondrix::model
