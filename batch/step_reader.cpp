// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "step_reader.h"

#include "box_names.h"
#include "input_error.h"
#include "utf8_text.h"
#include "session.h"
#include "shapes.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace pondrix::batch {

namespace {

// Turns the header and records of a parts list into steps, and reports what is wrong in either as
// an InputError. The constructor maps each column name to its place in the header, in index_; Read
// finds every field through that map, so the columns may stand in any order. Once the step's kind
// is known, Read requires the columns that kind needs, and for an object or aperture also the
// sizes its shape uses. The map does not change after construction, so reading one record never
// affects the next. A returned step views the record's strings, which must outlive it unchanged.
struct ColumnRow {
    std::string_view name;
    Column column;
};

// Must stay in the order of Column: NameOf indexes it by the enum's value, so a row out of place
// would put the wrong name in a message. The names are lower case because SameColumnName folds
// just the written side.
constexpr std::array<ColumnRow, COLUMN_COUNT> COLUMNS{{
    {"step", Column::Step},
    {"material", Column::Material},
    {"density", Column::Density},
    {"type", Column::Type},
    {"a", Column::A},
    {"b", Column::B},
    {"c", Column::C},
    {"quantity", Column::Quantity},
    {"volume", Column::Volume},
    {"weight", Column::Weight},
    {"error", Column::Error},
}};

// The one column every step of a kind reads, if any; in the order of StepKind.
constexpr std::array<std::optional<Column>, 6> STEP_READS{{
    Column::Material,  // material
    Column::Density,   // density
    Column::Type,      // object
    Column::Type,      // aperture
    std::nullopt,      // undo
    std::nullopt,      // reset
}};

// Counts the kinds by the size of STEP_READS, so a StepKind without an entry there would be absent
// from the message.
std::string StepNameList()
{
    std::string list;
    for (std::size_t kind = 0; kind < STEP_READS.size(); ++kind)
        list += (list.empty() ? "" : ", ") + std::string(StepName(static_cast<StepKind>(kind)));
    return list;
}

std::string_view NameOf(Column column) { return COLUMNS[static_cast<std::size_t>(column)].name; }

template <typename Rows>
std::string NameList(const Rows& rows)
{
    std::string list;
    for (const auto& row : rows) list += (list.empty() ? "" : ", ") + std::string(row.name);
    return list;
}

// Appended piece by piece: GCC 12 warns falsely of an overlap for "'" + a temporary (-Wrestrict).
std::string Quoted(std::string_view text)
{
    std::string quoted(1, '\'');
    quoted += ShortenedPiece(text);
    quoted += '\'';
    return quoted;
}

// A spreadsheet's column name read as ours: case and surrounding blanks do not count.
bool SameColumnName(std::string_view written, std::string_view name)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!written.empty() && blank(written.front())) written.remove_prefix(1);
    while (!written.empty() && blank(written.back())) written.remove_suffix(1);
    // The four-iterator form compares lengths too, so "steps" does not match "step". Folding
    // covers A to Z and depends on no locale: " Type" matches "type", "ty pe" does not.
    return std::equal(written.begin(), written.end(), name.begin(), name.end(), [](char w, char n) {
        return (w >= 'A' && w <= 'Z' ? static_cast<char>(w - 'A' + 'a') : w) == n;
    });
}

// The plural just gains an "s": 1 gives "1 field", 0 and 3 give "0 fields" and "3 fields".
std::string Counted(std::size_t count, std::string_view noun)
{
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

}  // namespace

TStepReader::TStepReader(const std::vector<std::string>& header, long headerRow, NameCheck names)
    : columnCount_(header.size()), names_(names)
{
    // Has to precede the loop, which takes 0 or more to mean that the column was already named.
    // The header "Type,Step" ends with 0 for Type, 1 for Step and -1 for the rest.
    index_.fill(-1);
    for (std::size_t i = 0; i < header.size(); ++i) {
        // Messages count fields from 1, index_ from 0.
        const int position = static_cast<int>(i) + 1;
        const auto known = std::find_if(COLUMNS.begin(), COLUMNS.end(),
                                        [&](const ColumnRow& row) { return SameColumnName(header[i], row.name); });
        if (known == COLUMNS.end())
            throw InputError(headerRow, position, "",
                             "unknown column " + Quoted(header[i]) + "; the columns are " + NameList(COLUMNS));
        int& index = index_[static_cast<std::size_t>(known->column)];
        if (index >= 0) throw InputError(headerRow, position, header[i], "named twice in the header");
        index = static_cast<int>(i);
    }
    if (index_[static_cast<std::size_t>(Column::Step)] < 0)
        throw InputError(headerRow, 0, "", "the header names no 'step' column");
}

std::string_view TStepReader::Text(const std::vector<std::string>& record, Column column) const
{
    const int index = index_[static_cast<std::size_t>(column)];
    // A record may be shorter than the header: with five columns and three fields, the last two
    // columns read as empty, like a column the header lacks.
    if (index < 0 || static_cast<std::size_t>(index) >= record.size()) return {};
    return record[static_cast<std::size_t>(index)];
}

// Tests the header, not the cell: an empty field under a named column passes.
void TStepReader::Require(Column column, long row, std::string_view readerKind, std::string_view reader) const
{
    if (index_[static_cast<std::size_t>(column)] < 0)
        throw InputError(row, 0, std::string(NameOf(column)),
                         "missing from the header; " + std::string(readerKind) + " " + Quoted(reader) + " reads it");
}

// Callers pass a column the header names: the constructor ensures Step, Require ensures Material
// and Type, and a quantity at fault had text. The position is therefore at least 1.
InputError TStepReader::ColumnFault(Column column, long row, const std::string& message) const
{
    return InputError(row, index_[static_cast<std::size_t>(column)] + 1, std::string(NameOf(column)), message);
}

int TStepReader::ReadQuantity(const std::vector<std::string>& record, long row) const
{
    const std::string_view text = Text(record, Column::Quantity);
    if (text.empty()) return MIN_QUANTITY;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool digitsOnly = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // from_chars stops at the first character it cannot use, so "12x" yields 12 and fails the
    // other tests; a number too large for int sets the error code. "007" passes as 7, while "0"
    // and "1001" are out of range.
    if (!digitsOnly || error != std::errc() || end != text.data() + text.size() || value < MIN_QUANTITY ||
        value > MAX_QUANTITY)
        throw ColumnFault(Column::Quantity, row,
                          Quoted(text) + " is not a quantity; a quantity is a whole number from " +
                              std::to_string(MIN_QUANTITY) + " to " + std::to_string(MAX_QUANTITY));
    return value;
}

TStep TStepReader::Read(const std::vector<std::string>& record, long row) const
{
    // Surplus fields belong to no column. The fault points at the first of them: field 6 when the
    // header names five.
    if (record.size() > columnCount_)
        throw InputError(row, static_cast<int>(columnCount_) + 1, "",
                         "the row has " + Counted(record.size(), "field") + ", but the header names " +
                             Counted(columnCount_, "column"));

    TStep step;
    step.row = row;
    step.name = Text(record, Column::Step);
    const auto kind = StepNamed(step.name);
    if (!kind)
        throw ColumnFault(Column::Step, row, "unknown step " + Quoted(step.name) + "; the steps are " + StepNameList());
    step.kind = *kind;
    // Comes before the texts are read, so a missing column is reported as missing rather than
    // taken for an empty material, density or type.
    if (const auto reads = STEP_READS[static_cast<std::size_t>(step.kind)]) Require(*reads, row, "step", step.name);

    step.material = Text(record, Column::Material);
    step.density = Text(record, Column::Density);
    step.type = Text(record, Column::Type);
    if (step.kind == StepKind::Material && names_ == NameCheck::BoxItems)
        if (const auto fault = MaterialNameFault(step.material)) throw ColumnFault(Column::Material, row, *fault);
    // The remaining kinds end here with sizes empty and quantity 1; whatever their row holds in
    // those columns is not checked.
    if (step.kind != StepKind::Object && step.kind != StepKind::Aperture) return step;

    Require(Column::A, row, "step", step.name);
    step.a = Text(record, Column::A);
    step.b = Text(record, Column::B);
    step.c = Text(record, Column::C);
    step.quantity = ReadQuantity(record, row);
    const ShapeSide side = step.kind == StepKind::Object ? ShapeSide::Objects : ShapeSide::Apertures;
    if (names_ == NameCheck::BoxItems)
        if (const auto fault = TypeNameFault(step.type, side)) throw ColumnFault(Column::Type, row, *fault);
    // Which sizes are needed depends on the shape, so B and C can be checked only once it is
    // found. With names as typed, a type that matches no shape is passed on without these checks.
    if (const auto kind = FindShape(step.type, side)) {
        const ShapeInfo& info = InfoOf(*kind);
        if (info.usesB) Require(Column::B, row, "type", info.listText);
        if (info.usesC) Require(Column::C, row, "type", info.listText);
    }
    return step;
}

}  // namespace pondrix::batch
