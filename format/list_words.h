// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a parts-list file: the names of its columns and of its steps.
#pragma once

#include "core/parts_list.h"
#include "core/units.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pondrix::format {

// The step columns (a model step's after the solids'), then what a list saved from the window
// adds: the texts shown after each step, which are read past, as the results are always
// worked out again.
enum class Column {
    Step,
    Material,
    Density,
    Type,
    A,
    B,
    C,
    Quantity,
    Side,
    File,
    ModelVolume,
    Sha256,
    Volume,
    Weight,
    Error
};
inline constexpr std::size_t COLUMN_COUNT = 15;
inline constexpr std::size_t PLAIN_COLUMN_COUNT = COLUMN_COUNT - 4;  // without the model's

// The columns a list is saved with. A list without a model step is saved without the model's
// columns (side, file, model volume, sha256), as before models could be added, so that it
// opens in a program that has none; a list with one has every column.
enum class ListColumns { Plain, WithModels };
// The columns of the layout, in the order a saved list writes them.
std::span<const Column> ColumnsOf(ListColumns columns);

// "step", "material", ..., in the order of Column, which is the order a saved list writes.
std::string_view ColumnName(Column column);
std::optional<Column> ColumnNamed(std::string_view name);  // exact
// A column name as a spreadsheet may write it, in the form ColumnNamed knows: case and
// surrounding blanks do not count. The own materials file's header reads the same way.
std::string FoldedColumnName(std::string_view written);
// "step, material, ..., error", for messages.
std::string ColumnNameList();

// The step's word: "material", "density", "object", "aperture", "undo", "reset", "units",
// "model", "pieces", "price", "part", "note".
std::string_view StepName(StepKind kind);
std::optional<StepKind> StepNamed(std::string_view name);  // exact, case-sensitive
// "material, density, ..., units, model", for messages.
std::string StepNameList();

// The units a units step names in its type column: "mm", "in".
std::string_view UnitsName(Units units);
std::optional<Units> UnitsNamed(std::string_view name);  // exact, case-sensitive
// "mm, in", for messages.
std::string UnitsNameList();

// The side a model step adds to: "object" or "aperture", the words of the solids' steps.
std::string_view SideName(ShapeSide side);
// Exact, case-sensitive; an empty text is an object.
std::optional<ShapeSide> SideNamed(std::string_view name);

}  // namespace pondrix::format
