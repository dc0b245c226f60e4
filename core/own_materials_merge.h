// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own materials edited in one window while another may have changed their file:
// the edits (materials added, removed, given another density or price, moved) are applied by name to
// the materials as the file holds them now, so that the other window's changes stay.
#pragma once

#include "core/own_materials.h"

#include <optional>
#include <string>
#include <vector>

namespace pondrix {

// A name both sides changed, each in its own way.
struct OwnMaterialConflict {
    std::string name;
    std::optional<float> ours;            // its density in the edit; none where the edit removed it
    std::optional<float> theirs;          // its density in the file now; none where the file lost it
    std::optional<float> oursPrice = {};  // the prices, where each side gives one
    std::optional<float> theirsPrice = {};
    bool operator==(const OwnMaterialConflict&) const = default;
};

struct OwnMaterialsMerge {
    // The file's materials with the edits applied. For a conflict, the edit and the file's
    // version beside each other, the edit first: a name may then stand twice.
    OwnMaterials materials;
    std::vector<OwnMaterialConflict> conflicts;
};

// base: the materials as the file held them when the edit began; edited: the edit; current:
// the file's materials now. A name changed on one side only takes that side's change; on both
// sides alike, that change. The order is the edit's where it moved a material, the file's
// otherwise, with the materials only the other side has before those they came before there,
// or at the end.
OwnMaterialsMerge MergeOwnMaterials(const OwnMaterials& base, const OwnMaterials& edited, const OwnMaterials& current);

}  // namespace pondrix
