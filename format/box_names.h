// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a step's material or type text is an item of the window's box, for lists checked
// before they run.
#pragma once

#include "core/material_catalogue.h"
#include "core/parts_list.h"
#include "core/shapes.h"

#include <optional>
#include <string>
#include <string_view>

namespace pondrix::format {

// Whether the text is one of the material box's items (the twenty materials, the user's own
// given, "Other") or "Choose Material".
bool IsMaterialItem(std::string_view text, const MaterialCatalogue& materials = {});
// Nothing for such a text; otherwise why not, with the closest items.
std::optional<std::string> MaterialNameFault(std::string_view text, const MaterialCatalogue& materials = {});

// Whether the text is a solid of that side's type box or "Choose Type".
bool IsTypeItem(std::string_view text, ShapeSide side);
// Nothing for such a text; otherwise why not, with the closest items.
std::optional<std::string> TypeNameFault(std::string_view text, ShapeSide side);

// Why a material, object or aperture step's text is no item of its box, with the closest
// items as the faults above give them; where none is close, a sentence without the list of
// the box's items, which a window shows in the box itself. Nothing for an item, or for
// another step. The material box's items include the user's own given.
std::optional<std::string> StepNameHint(const PartsStep& step, const MaterialCatalogue& materials = {});

}  // namespace pondrix::format
