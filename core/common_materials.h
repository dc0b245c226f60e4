// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The materials machinists weigh most, offered to the user's own list in one step.
#pragma once

#include <span>
#include <string_view>

namespace pondrix {

struct CommonMaterial {
    std::string_view name;
    float density;  // kilograms per cubic metre
};

// In the order the list offers them; every name obeys the rules of own materials.
std::span<const CommonMaterial> CommonMaterials();

}  // namespace pondrix
