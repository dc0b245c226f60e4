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

// The step columns, then what a list saved from the window adds: the texts shown after each
// step, which are read past, as the results are always worked out again.
enum class Column { Step, Material, Density, Type, A, B, C, Quantity, Volume, Weight, Error };
inline constexpr std::size_t COLUMN_COUNT = 11;

// "step", "material", ..., in the order of Column, which is the order a saved list writes.
std::string_view ColumnName(Column column);
std::optional<Column> ColumnNamed(std::string_view name);  // exact
// A column name as a spreadsheet may write it, in the form ColumnNamed knows: case and
// surrounding blanks do not count. The own materials file's header reads the same way.
std::string FoldedColumnName(std::string_view written);
// "step, material, ..., error", for messages.
std::string ColumnNameList();

// The step's word: "material", "density", "object", "aperture", "undo", "reset", "units".
std::string_view StepName(StepKind kind);
std::optional<StepKind> StepNamed(std::string_view name);  // exact, case-sensitive
// "material, density, ..., reset, units", for messages.
std::string StepNameList();

// The units a units step names in its type column: "mm", "in".
std::string_view UnitsName(Units units);
std::optional<Units> UnitsNamed(std::string_view name);  // exact, case-sensitive
// "mm, in", for messages.
std::string UnitsNameList();

}  // namespace pondrix::format
