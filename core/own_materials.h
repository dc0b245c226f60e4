// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own materials, kept beside the twenty built in, and the rules a name and a
// density obey wherever they come from: the materials file or the window's dialog.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pondrix {

struct OwnMaterial {
    std::string name;
    float density = 0;                // kilograms per cubic metre
    std::optional<float> price = {};  // per kilogram, where one is given
    bool operator==(const OwnMaterial&) const = default;
};

using OwnMaterials = std::vector<OwnMaterial>;

// Why a name cannot be an own material, or nothing: it is empty or blank, it is already an
// item of the material box (a built-in material, "Other") or the box's starting text, or it
// repeats a name above it. rows[i] is where above[i] stands, so that a repeat names its row.
std::optional<std::string> OwnNameFault(std::string_view name, std::span<const OwnMaterial> above,
                                        std::span<const long> rows);

// The same rule for names taken one after another, as a file or a table is read: each name is
// looked up at once among those taken before it, however many there are.
class OwnNames {
public:
    // Why the name cannot be taken after those taken so far, or nothing.
    std::optional<std::string> Fault(std::string_view name) const;
    // Takes a name that has no fault, standing on that row.
    void Take(std::string_view name, long row);
    bool Taken(std::string_view name) const { return rows_.find(name) != rows_.end(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, long, Hash, std::equal_to<>> rows_;
};

// A density text read as the density entry reads it: the density, or why there is none (an
// empty text, a text that is not a number, a density that is not above zero).
struct OwnDensity {
    std::optional<float> density;
    std::string fault;
};
OwnDensity ReadOwnDensity(std::string_view text);

// A price text read as a price entry reads it: none for an empty text, which gives no price;
// else the price, or why there is none (a text that is not a number, a price below zero).
struct OwnPrice {
    std::optional<float> price;
    std::string fault;
};
OwnPrice ReadOwnPrice(std::string_view text);

}  // namespace pondrix
