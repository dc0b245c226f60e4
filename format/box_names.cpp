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
        // The joint goes before each name but the first: with three names, i = 1 gives ", " and i
        // = 2, where i + 1 equals the size, gives " or ".
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += Quoted(names[i]);
    }
    return text;
}

std::string List(const std::vector<std::string_view>& names)
{
    std::string text;
    for (std::string_view name : names) text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

// The choice matters only where no item is close; a close item is suggested under either value.
enum class Listing { AllItems, ClosestOnly };

// Why a text that is no item of the box is refused, with the items it most likely means.
std::string NotAnItem(std::string_view text, const std::vector<std::string_view>& items, std::string_view box,
                      Listing listing = Listing::AllItems)
{
    // For "Coper", an item "Copper ( Cu )" is one edit away by its name before the parentheses, so
    // with nothing nearer the sentence ends "did you mean 'Copper ( Cu )'?".
    const std::vector<std::string_view> closest = ClosestNames(text, items);
    std::string fault = Quoted(text) + " is not in the " + std::string(box);
    if (!closest.empty()) return fault + "; did you mean " + Alternatives(closest) + "?";
    if (listing == Listing::ClosestOnly) return fault + ".";
    return fault + ", which lists " + List(items);
}

// Views into the catalogue, which outlives them.
std::vector<std::string_view> MaterialItems(const MaterialCatalogue& materials)
{
    std::vector<std::string_view> items = materials.BoxItems();
    // The start text goes last because ClosestNames keeps the first three names at equal distance:
    // where three of the box's items tie with it, they are the ones suggested.
    items.push_back(Session::MATERIAL_START);
    return items;
}

std::vector<std::string_view> TypeItems(ShapeSide side)
{
    std::vector<std::string_view> items = ShapeListTexts(side);
    // IsTypeItem accepts this text too. The two must stay in step, or a refusal would leave out a
    // text that is accepted.
    items.push_back(Session::TYPE_START);
    return items;
}

std::string_view TypeBox(ShapeSide side)
{
    return side == ShapeSide::Objects ? "object type box" : "aperture type box";
}

}  // namespace

bool IsMaterialItem(std::string_view text, const MaterialCatalogue& materials) { return materials.IsItem(text); }

std::optional<std::string> MaterialNameFault(std::string_view text, const MaterialCatalogue& materials)
{
    if (IsMaterialItem(text, materials)) return std::nullopt;
    return NotAnItem(text, MaterialItems(materials), "material box");
}

// The start text must match byte for byte, but ClosestNames ignores ASCII case, so a start text
// refused for its case alone is at distance 0 and is suggested.
bool IsTypeItem(std::string_view text, ShapeSide side) { return FindShape(text, side) || text == Session::TYPE_START; }

std::optional<std::string> TypeNameFault(std::string_view text, ShapeSide side)
{
    if (IsTypeItem(text, side)) return std::nullopt;
    return NotAnItem(text, TypeItems(side), TypeBox(side));
}

std::optional<std::string> StepNameHint(const PartsStep& step, const MaterialCatalogue& materials)
{
    // A material that is an item does not return here; it goes on to the side check below.
    if (step.kind == StepKind::Material && !IsMaterialItem(step.material, materials))
        return NotAnItem(step.material, MaterialItems(materials), "material box", Listing::ClosestOnly);
    // The solid's type is read only where the step's kind has a side, so a step without one gets
    // no hint about its type.
    const auto side = SideOf(step.kind);
    if (side && !IsTypeItem(step.solid.type, *side))
        return NotAnItem(step.solid.type, TypeItems(*side), TypeBox(*side), Listing::ClosestOnly);
    return std::nullopt;
}

}  // namespace pondrix::format
