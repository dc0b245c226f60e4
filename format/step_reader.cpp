// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/step_reader.h"

#include "core/cost.h"
#include "core/number_text.h"
#include "core/own_materials.h"
#include "core/part_label.h"
#include "core/pieces.h"
#include "core/shapes.h"
#include "core/utf8_text.h"
#include "format/box_names.h"
#include "format/formula_guard.h"
#include "format/recorded_density.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace pondrix::format {

namespace {

// The one column every step of a kind reads, if any; in the order of StepKind.
constexpr std::array<std::optional<Column>, 12> STEP_READS{{
    Column::Material,  // material
    Column::Density,   // density
    Column::Type,      // object
    Column::Type,      // aperture
    std::nullopt,      // undo
    std::nullopt,      // reset
    Column::Type,      // units: "mm" or "in"
    Column::File,      // model
    Column::Quantity,  // pieces
    Column::Density,   // price: the price per weight unit, and the currency symbol as the type
    Column::Material,  // part: its name or number
    Column::Material,  // note
}};

// A whole number written in decimal digits alone, within the range.
std::optional<int> WholeCount(std::string_view text, int least, int most)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool digitsOnly = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (text.empty() || !digitsOnly || error != std::errc() || end != text.data() + text.size() || value < least ||
        value > most)
        return std::nullopt;
    return value;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Lowercase, as the program writes a digest.
std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// Adds a plain "s" for any count but one: "1 field", "0 fields", "3 columns". A noun with another
// plural would come out wrong.
std::string Counted(std::size_t count, std::string_view noun)
{
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

}  // namespace

const MaterialCatalogue TStepReader::BUILT_IN_MATERIALS;

bool HasResultColumns(const std::vector<std::string>& header)
{
    std::array<bool, 3> named{};
    for (const std::string& name : header) {
        const auto column = ColumnNamed(FoldedColumnName(name));
        if (column == Column::Volume || column == Column::Weight || column == Column::Error)
            named[static_cast<std::size_t>(*column) - static_cast<std::size_t>(Column::Volume)] = true;
    }
    return std::ranges::all_of(named, [](bool is) { return is; });
}

TStepReader::TStepReader(const std::vector<std::string>& header, long headerRow, NameCheck names,
                         const MaterialCatalogue& materials, Units units)
    : columnCount_(header.size()),
      names_(names != NameCheck::ByList ? names
             : HasResultColumns(header) ? NameCheck::AsTyped
                                        : NameCheck::BoxItems),
      materials_(&materials),
      units_(units)
{
    index_.fill(-1);
    for (std::size_t i = 0; i < header.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        const auto known = ColumnNamed(FoldedColumnName(header[i]));
        if (!known)
            throw InputError(headerRow, position, "",
                             "unknown column " + Quoted(header[i]) + "; the columns are " + ColumnNameList());
        int& index = index_[static_cast<std::size_t>(*known)];
        if (index >= 0) throw InputError(headerRow, position, header[i], "named twice in the header");
        index = static_cast<int>(i);
    }
    if (index_[static_cast<std::size_t>(Column::Step)] < 0)
        throw InputError(headerRow, 0, "", "the header names no 'step' column");
}

std::string_view TStepReader::Text(const std::vector<std::string>& record, Column column) const
{
    const int index = index_[static_cast<std::size_t>(column)];
    if (index < 0 || static_cast<std::size_t>(index) >= record.size()) return {};
    return UnguardedField(record[static_cast<std::size_t>(index)]);
}

// Called for a row rather than for the header, so the fault names the step or type that needs the
// column. The position is 0 because there is no field to point at.
void TStepReader::Require(Column column, long row, std::string_view readerKind, std::string_view reader) const
{
    if (index_[static_cast<std::size_t>(column)] < 0)
        throw InputError(row, 0, std::string(ColumnName(column)),
                         "missing from the header; " + std::string(readerKind) + " " + Quoted(reader) + " reads it");
}

InputError TStepReader::ColumnFault(Column column, long row, const std::string& message) const
{
    return InputError(row, index_[static_cast<std::size_t>(column)] + 1, std::string(ColumnName(column)), message);
}

int TStepReader::ReadQuantity(const std::vector<std::string>& record, long row) const
{
    const std::string_view text = Text(record, Column::Quantity);
    if (text.empty()) return MIN_QUANTITY;
    const auto value = WholeCount(text, MIN_QUANTITY, MAX_QUANTITY);
    if (!value)
        throw ColumnFault(Column::Quantity, row,
                          Quoted(text) + " is not a quantity; a quantity is a whole number from " +
                              std::to_string(MIN_QUANTITY) + " to " + std::to_string(MAX_QUANTITY));
    return *value;
}

std::optional<int> ReadPiecesCount(std::string_view text) { return WholeCount(text, MIN_PIECES, MAX_PIECES); }

// A pieces step's count, in the quantity column: how many identical parts are made.
int TStepReader::ReadPieces(const std::vector<std::string>& record, long row) const
{
    const std::string_view text = Text(record, Column::Quantity);
    const auto value = ReadPiecesCount(text);
    if (!value) throw ColumnFault(Column::Quantity, row, PiecesFault(ShortenedPiece(text)));
    return *value;
}

// A row with fewer fields is as much a fault as one with more: a list cut short, or a field
// lost to a separator, would otherwise run with the later fields read as empty.
void TStepReader::CheckFieldCount(const std::vector<std::string>& record, long row, bool cutShort) const
{
    if (record.size() == columnCount_ || (cutShort && record.size() < columnCount_)) return;
    const std::string message =
        "the row has " + Counted(record.size(), "field") + ", but the header names " + Counted(columnCount_, "column");
    if (record.size() > columnCount_) throw InputError(row, static_cast<int>(columnCount_) + 1, "", message);
    // The first column the row lacks.
    const auto lacking = std::ranges::find(index_, static_cast<int>(record.size()));
    throw InputError(row, static_cast<int>(record.size()) + 1,
                     std::string(ColumnName(static_cast<Column>(lacking - index_.begin()))), message);
}

void TStepReader::Read(const std::vector<std::string>& record, long row, TListedStep& listed, bool cutShort)
{
    CheckFieldCount(record, row, cutShort);

    const std::string_view name = Text(record, Column::Step);
    const auto kind = StepNamed(name);
    if (!kind)
        throw ColumnFault(Column::Step, row, "unknown step " + Quoted(name) + "; the steps are " + StepNameList());
    if (const auto reads = STEP_READS[static_cast<std::size_t>(*kind)]) Require(*reads, row, "step", name);

    listed.row = row;
    listed.units = units_;
    PartsStep& step = listed.step;
    step.kind = *kind;
    step.material = Text(record, Column::Material);
    step.density = Text(record, Column::Density);
    step.solid.type = Text(record, Column::Type);
    // A material step that recorded its density means the same on a machine whose box lacks
    // its name, so only a bare name must be an item.
    if (step.kind == StepKind::Material && names_ == NameCheck::BoxItems && step.density.empty())
        if (const auto fault = MaterialNameFault(step.material, *materials_))
            throw ColumnFault(Column::Material, row, *fault);
    if (step.kind == StepKind::Material)
        if (const auto fault = RecordedDensityFault(step.material, step.density, *materials_, units_))
            throw ColumnFault(Column::Density, row, *fault);
    step.units = Units::Millimetres;
    if (step.kind == StepKind::Units) {
        const auto units = UnitsNamed(step.solid.type);
        if (!units)
            throw ColumnFault(Column::Type, row,
                              "unknown units " + Quoted(step.solid.type) + "; the units are " + UnitsNameList());
        step.units = units_ = *units;
        step.solid.type.clear();
    }
    if (step.kind == StepKind::Model) {
        ReadModel(record, row, listed);
        return;
    }
    // Cleared in place: the step is reused row after row, and its strings keep their buffers.
    step.model.file.clear();
    step.model.volume.clear();
    step.model.sha256.clear();
    step.model.side = ShapeSide::Objects;
    step.model.quantity = MIN_QUANTITY;
    CheckWorkText(row, step);
    const auto side = SideOf(step.kind);
    if (!side) {
        // Only a price step says something in the type column: its currency symbol.
        if (step.kind != StepKind::Price) step.solid.type.clear();
        step.solid.a.clear();
        step.solid.b.clear();
        step.solid.c.clear();
        step.solid.quantity = step.kind == StepKind::Pieces ? ReadPieces(record, row) : MIN_QUANTITY;
        listed.namesNothing = step.kind == StepKind::Material && !IsMaterialItem(step.material, *materials_);
        return;
    }
    Require(Column::A, row, "step", name);
    step.solid.a = Text(record, Column::A);
    step.solid.b = Text(record, Column::B);
    step.solid.c = Text(record, Column::C);
    step.solid.quantity = ReadQuantity(record, row);
    CheckSolid(listed, *side);
    listed.namesNothing = !IsTypeItem(step.solid.type, *side);
}

// A price that reads as one, with a short currency symbol; a part's name and a note within their
// lengths.
void TStepReader::CheckWorkText(long row, const PartsStep& step) const
{
    if (step.kind == StepKind::Price) {
        if (!ReadOwnPrice(step.density).fault.empty())
            throw ColumnFault(Column::Density, row, PriceFault(step.density));
        if (DecodeUtf8(step.solid.type).size() > CURRENCY_CHARACTERS)
            throw ColumnFault(Column::Type, row,
                              Quoted(step.solid.type) + " is no currency symbol; a currency symbol has at most " +
                                  std::to_string(CURRENCY_CHARACTERS) + " characters");
    }
    if (step.kind == StepKind::Part)
        if (const auto fault = PartTextFault(step.material, PART_CHARACTERS, "the part's name"))
            throw ColumnFault(Column::Material, row, *fault);
    if (step.kind == StepKind::Note)
        if (const auto fault = PartTextFault(step.material, NOTE_CHARACTERS, "the note"))
            throw ColumnFault(Column::Material, row, *fault);
}

// A model step reads its file, side, quantity, recorded volume and digest; the solids' columns
// are read past.
void TStepReader::ReadModel(const std::vector<std::string>& record, long row, TListedStep& listed) const
{
    PartsStep& step = listed.step;
    step.solid = SolidTexts{};
    step.solid.quantity = MIN_QUANTITY;
    listed.namesNothing = false;
    ModelTexts& model = step.model;
    model.file = Text(record, Column::File);
    if (model.file.empty()) throw ColumnFault(Column::File, row, "a model step names the model's file");
    const std::string_view side = Text(record, Column::Side);
    const auto named = SideNamed(side);
    if (!named)
        throw ColumnFault(Column::Side, row,
                          Quoted(side) + " is not a side; a model is added as an " +
                              std::string(SideName(ShapeSide::Objects)) + " or cut out as an " +
                              std::string(SideName(ShapeSide::Apertures)));
    model.side = *named;
    model.quantity = ReadQuantity(record, row);
    model.volume = Text(record, Column::ModelVolume);
    if (!model.volume.empty() && !IsModelVolume(model.volume))
        throw ColumnFault(Column::ModelVolume, row,
                          Quoted(model.volume) +
                              " is not a model volume; it is the number of cubic millimetres, above zero, or empty "
                              "for the file to be measured");
    const std::string_view digest = Text(record, Column::Sha256);
    if (!digest.empty() && (digest.size() != 64 || !std::all_of(digest.begin(), digest.end(), IsHexDigit)))
        throw ColumnFault(Column::Sha256, row,
                          Quoted(digest) + " is not a SHA-256; it is 64 hexadecimal digits, or empty");
    model.sha256 = Lowercase(digest);
}

bool TStepReader::IsModelVolume(std::string_view text)
{
    try {
        return ReadNumber(text) > 0;
    } catch (const ConversionError&) {
        return false;
    }
}

// The type names an item when names are checked, and the header has the columns its solid reads.
void TStepReader::CheckSolid(const TListedStep& listed, ShapeSide side) const
{
    const std::string& type = listed.step.solid.type;
    if (names_ == NameCheck::BoxItems)
        if (const auto fault = TypeNameFault(type, side)) throw ColumnFault(Column::Type, listed.row, *fault);
    if (const auto kind = FindShape(type, side)) {
        const ShapeInfo& info = InfoOf(*kind);
        if (info.usesB) Require(Column::B, listed.row, "type", info.listText);
        if (info.usesC) Require(Column::C, listed.row, "type", info.listText);
    }
}

}  // namespace pondrix::format
