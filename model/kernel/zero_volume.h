// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one check of a volume, for meshes and solids alike.
#pragma once

#include <array>

namespace pondrix::model {

// Throws TModelFault for a volume of zero or less (or one too small beside its bounding box to
// be more than rounding), and for one larger than MAX_MODEL_VOLUME.
void CheckVolume(double volume, const std::array<double, 3>& size);

}  // namespace pondrix::model
