// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/own_materials_merge.h"

#include <list>
#include <string_view>
#include <unordered_map>

namespace pondrix {

namespace {

// What an edit may change of a material: its density and its price.
struct Value {
    float density = 0;
    std::optional<float> price;
    bool operator==(const Value&) const = default;
};

using Densities = std::unordered_map<std::string_view, Value>;

Densities ByName(const OwnMaterials& materials)
{
    Densities densities;
    densities.reserve(materials.size());
    for (const OwnMaterial& material : materials)
        densities.emplace(material.name, Value{material.density, material.price});
    return densities;
}

std::optional<Value> Find(const Densities& densities, std::string_view name)
{
    const auto found = densities.find(name);
    return found == densities.end() ? std::nullopt : std::optional<Value>(found->second);
}

OwnMaterial Named(std::string name, const Value& value) { return {std::move(name), value.density, value.price}; }

std::optional<float> DensityOf(const std::optional<Value>& value)
{
    return value ? std::optional<float>(value->density) : std::nullopt;
}

std::optional<float> PriceOf(const std::optional<Value>& value) { return value ? value->price : std::nullopt; }

// Whether the edit put the materials it kept in another order than the file had them.
bool Moved(const OwnMaterials& base, const OwnMaterials& edited, const Densities& inBase, const Densities& inEdit)
{
    auto next = base.begin();
    for (const OwnMaterial& material : edited) {
        if (!inBase.contains(material.name)) continue;
        while (next != base.end() && !inEdit.contains(next->name)) ++next;
        if (next == base.end() || next->name != material.name) return true;
        ++next;
    }
    return false;
}

// The names of first in their order, with those only second has before the name they come
// before there, or at the end where none follows them: a material added at the end stays at
// the end.
std::list<std::string_view> Order(const OwnMaterials& first, const OwnMaterials& second)
{
    std::list<std::string_view> order;
    std::unordered_map<std::string_view, std::list<std::string_view>::iterator> placed;
    for (const OwnMaterial& material : first) placed.emplace(material.name, order.insert(order.end(), material.name));
    auto before = order.end();  // where the next name of second only goes, from the back
    for (auto material = second.rbegin(); material != second.rend(); ++material) {
        const auto there = placed.find(material->name);
        before = there != placed.end() ? there->second : order.insert(before, material->name);
        placed.emplace(material->name, before);
    }
    return order;
}

}  // namespace

OwnMaterialsMerge MergeOwnMaterials(const OwnMaterials& base, const OwnMaterials& edited, const OwnMaterials& current)
{
    const Densities inBase = ByName(base);
    const Densities inEdit = ByName(edited);
    const Densities inFile = ByName(current);
    const std::list<std::string_view> order =
        Moved(base, edited, inBase, inEdit) ? Order(edited, current) : Order(current, edited);
    OwnMaterialsMerge merge;
    for (std::string_view name : order) {
        const std::optional<Value> was = Find(inBase, name);
        const std::optional<Value> ours = Find(inEdit, name);
        const std::optional<Value> theirs = Find(inFile, name);
        const std::string text(name);
        if (ours == was || ours == theirs) {
            if (theirs) merge.materials.push_back(Named(text, *theirs));
        } else if (theirs == was) {
            if (ours) merge.materials.push_back(Named(text, *ours));
        } else {
            merge.conflicts.push_back({text, DensityOf(ours), DensityOf(theirs), PriceOf(ours), PriceOf(theirs)});
            if (ours) merge.materials.push_back(Named(text, *ours));
            if (theirs) merge.materials.push_back(Named(text, *theirs));
        }
    }
    return merge;
}

}  // namespace pondrix
