// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/box_names.h"

#include "core/session.h"

#include "format/closest_names.h"
#include "format/input_error.h"

#include <vector>

namespace pondrix::format {

namespace {

// "'A'", "'A' or 'B'", "'A', 'B' or 'C'".
std::string Alternatives(const std::vector<std::string_view>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? " or " : ", ";
        text += Quoted(names[i]);
    }
    return text;
}

std::string List(const std::vector<std::string_view>& names)
{
    std::string text;
    for (std::string_view name : names)
        text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

// Why a text that is no item of the box is refused, with the items it most likely means.
std::string NotAnItem(std::string_view text, const std::vector<std::string_view>& items, std::string_view box)
{
    const std::vector<std::string_view> closest = ClosestNames(text, items);
    std::string fault = Quoted(text) + " is not in the " + std::string(box);
    if (closest.empty())
        return fault + ", which lists " + List(items);
    return fault + "; did you mean " + Alternatives(closest) + "?";
}

}  // namespace

bool IsMaterialItem(std::string_view text, const MaterialCatalogue& materials) { return materials.IsItem(text); }

std::optional<std::string> MaterialNameFault(std::string_view text, const MaterialCatalogue& materials)
{
    if (IsMaterialItem(text, materials))
        return std::nullopt;
    std::vector<std::string_view> items = materials.BoxItems();
    items.push_back(Session::MATERIAL_START);
    return NotAnItem(text, items, "material box");
}

bool IsTypeItem(std::string_view text, ShapeSide side) { return FindShape(text, side) || text == Session::TYPE_START; }

std::optional<std::string> TypeNameFault(std::string_view text, ShapeSide side)
{
    if (IsTypeItem(text, side))
        return std::nullopt;
    std::vector<std::string_view> items = ShapeListTexts(side);
    items.push_back(Session::TYPE_START);
    return NotAnItem(text, items, side == ShapeSide::Objects ? "object type box" : "aperture type box");
}

}  // namespace pondrix::format
