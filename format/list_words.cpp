// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/list_words.h"

#include <algorithm>
#include <array>

namespace pondrix::format {

namespace {

// Turns columns, steps and units into the words of a list and back again. One constant table per
// enum pairs each kind with its word, and three templates work on these tables: kind to word, word
// to kind, and the words joined for messages. Reading and writing therefore share one spelling.
// Sides have no table and borrow the words of two steps. Lookup by word is exact, so a loosely
// typed header has to be folded before it is looked up.
template <typename Kind>
struct Word {
    Kind kind;
    std::string_view name;
};

constexpr std::array<Word<Column>, COLUMN_COUNT> COLUMNS{{
    {Column::Step, "step"},
    {Column::Material, "material"},
    {Column::Density, "density"},
    {Column::Type, "type"},
    {Column::A, "a"},
    {Column::B, "b"},
    {Column::C, "c"},
    {Column::Quantity, "quantity"},
    {Column::Side, "side"},
    {Column::File, "file"},
    {Column::ModelVolume, "model volume"},
    {Column::Sha256, "sha256"},
    {Column::Volume, "volume"},
    {Column::Weight, "weight"},
    {Column::Error, "error"},
}};

constexpr std::array<Word<StepKind>, 12> STEPS{{
    {StepKind::Material, "material"},
    {StepKind::Density, "density"},
    {StepKind::Object, "object"},
    {StepKind::Aperture, "aperture"},
    {StepKind::Undo, "undo"},
    {StepKind::Reset, "reset"},
    {StepKind::Units, "units"},
    {StepKind::Model, "model"},
    {StepKind::Pieces, "pieces"},
    {StepKind::Price, "price"},
    {StepKind::Part, "part"},
    {StepKind::Note, "note"},
}};

constexpr std::array<Word<Units>, 2> UNITS{{
    {Units::Millimetres, "mm"},
    {Units::Inches, "in"},
}};

// The result of the search is used without a test for the end, so the table must hold the kind
// asked for. A new enum value needs its entry in the table before it is passed here. The view
// returned points at a string literal and stays valid.
template <typename Kind, std::size_t N>
std::string_view NameOf(const std::array<Word<Kind>, N>& words, Kind kind)
{
    return std::ranges::find(words, kind, &Word<Kind>::kind)->name;
}

template <typename Kind, std::size_t N>
std::optional<Kind> KindNamed(const std::array<Word<Kind>, N>& words, std::string_view name)
{
    const auto found = std::ranges::find(words, name, &Word<Kind>::name);
    if (found == words.end()) return std::nullopt;
    return found->kind;
}

template <typename Kind, std::size_t N>
std::string NameList(const std::array<Word<Kind>, N>& words)
{
    std::string list;
    for (const Word<Kind>& word : words) list += (list.empty() ? "" : ", ") + std::string(word.name);
    return list;
}

// The columns of each layout, in the order of Column.
constexpr std::array<Column, COLUMN_COUNT> ALL_COLUMNS{
    Column::Step,        Column::Material, Column::Density,  Column::Type,   Column::A,
    Column::B,           Column::C,        Column::Quantity, Column::Side,   Column::File,
    Column::ModelVolume, Column::Sha256,   Column::Volume,   Column::Weight, Column::Error};

// AppendStepRow writes its fields in a fixed sequence while the header comes from this array, so
// the order here must match that sequence or values land under the wrong names.
constexpr std::array<Column, PLAIN_COLUMN_COUNT> PLAIN_COLUMNS{
    Column::Step, Column::Material, Column::Density, Column::Type,   Column::A,    Column::B,
    Column::C,    Column::Quantity, Column::Volume,  Column::Weight, Column::Error};

}  // namespace

std::span<const Column> ColumnsOf(ListColumns columns)
{
    if (columns == ListColumns::Plain) return PLAIN_COLUMNS;
    return ALL_COLUMNS;
}

std::string_view ColumnName(Column column) { return NameOf(COLUMNS, column); }
std::optional<Column> ColumnNamed(std::string_view name) { return KindNamed(COLUMNS, name); }
std::string ColumnNameList() { return NameList(COLUMNS); }

// Trims spaces and tabs at both ends only, then lowers the letters: " Model Volume " becomes
// "model volume", its inner blank kept.
std::string FoldedColumnName(std::string_view written)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!written.empty() && blank(written.front())) written.remove_prefix(1);
    while (!written.empty() && blank(written.back())) written.remove_suffix(1);
    std::string folded(written);
    // Only A to Z change, whatever the locale, so the bytes of UTF-8 characters beyond ASCII pass
    // through untouched.
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

std::string_view StepName(StepKind kind) { return NameOf(STEPS, kind); }
std::optional<StepKind> StepNamed(std::string_view name) { return KindNamed(STEPS, name); }
std::string StepNameList() { return NameList(STEPS); }

std::string_view UnitsName(Units units) { return NameOf(UNITS, units); }
std::optional<Units> UnitsNamed(std::string_view name) { return KindNamed(UNITS, name); }
std::string UnitsNameList() { return NameList(UNITS); }

std::string_view SideName(ShapeSide side)
{
    return StepName(side == ShapeSide::Objects ? StepKind::Object : StepKind::Aperture);
}

std::optional<ShapeSide> SideNamed(std::string_view name)
{
    // The empty text has to be accepted here, since it equals neither word and would otherwise end
    // as no side.
    if (name.empty() || name == SideName(ShapeSide::Objects)) return ShapeSide::Objects;
    if (name == SideName(ShapeSide::Apertures)) return ShapeSide::Apertures;
    return std::nullopt;
}

}  // namespace pondrix::format
