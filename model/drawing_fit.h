// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A model's line drawing fitted into a box of the page or the screen, for the window and the
// printed report alike.
#pragma once

#include "model/model_entry.h"

#include <vector>

namespace pondrix::model {

// The segments scaled alike in both directions and centred, so that the whole drawing fills
// the box of that width and height less the margin on every side; y runs downwards, as on a
// screen. A drawing of a single point, or none, gives none.
std::vector<TSegment> FittedDrawing(const std::vector<TSegment>& drawing, double width, double height, double margin);

}  // namespace pondrix::model
