// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The columns a header names, and the step each later record describes.
#pragma once

#include "core/material_catalogue.h"
#include "core/parts_list.h"
#include "format/input_error.h"
#include "format/list_words.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix::format {

// One row of a list as the session runs it.
struct TListedStep {
    long row = 0;
    PartsStep step;                    // with the texts the window's controls would hold for it
    bool namesNothing = false;         // its material or type is no item of its box, so it runs as typed
    Units units = Units::Millimetres;  // those the row runs in
};

// A count of pieces as a list or a command line writes it: decimal digits alone, from
// MIN_PIECES to MAX_PIECES; none for any other text.
std::optional<int> ReadPiecesCount(std::string_view text);

// Whether a material or type text must be an item of the window's box (a misspelt name is
// then a fault of the list), or runs as typed, as in the window, where it names nothing; or,
// by the list itself, as typed in a list that has the window's result columns (volume, weight
// and error), which is the window's own record of what it ran, and as items in any other,
// which someone wrote by hand.
enum class NameCheck { BoxItems, AsTyped, ByList };

// Whether a header names the result columns a list saved from the window has.
bool HasResultColumns(const std::vector<std::string>& header);

class TStepReader {
public:
    static const MaterialCatalogue BUILT_IN_MATERIALS;

    // Takes the column names, in any order and regardless of case and surrounding blanks,
    // from the header record; throws InputError for a name it does not know, a name given
    // twice or a header without "step". The material box's items are the built-in materials
    // and the own ones given, which must outlive the reader. ByList is settled here, by the
    // header. The list starts in the units given; each units step it reads changes them for
    // the rows after it.
    TStepReader(const std::vector<std::string>& header, long headerRow, NameCheck names = NameCheck::BoxItems,
                const MaterialCatalogue& materials = BUILT_IN_MATERIALS, Units units = Units::Millimetres);

    // Reads the record into the listed step, whose texts keep their storage from row to row.
    // A column the header does not name reads as empty, and the result columns are read past.
    // Each field is read as written before its formula guard (see UnguardedField).
    // Throws InputError for a row with more or fewer fields than the header has names, an
    // unknown step, a column the step reads that the header lacks, a quantity outside 1 to
    // 1000, a units step that names no units (UnitsNamed), a pieces step whose quantity is not a
    // count from 1 to 1000000, a price step whose price does not read or is below zero or whose
    // currency symbol is longer than CURRENCY_CHARACTERS, a part or note longer than its limit
    // (PartTextFault), a material step whose recorded density does not fit its
    // material in the units of its row (RecordedDensityFault), or, when names are checked, a
    // type or a material without a recorded density that is not an item of its box. A model
    // step must name its file, and its side, recorded volume (a number above zero, in mm³
    // whatever the units) and SHA-256 (64 hexadecimal digits, kept in lowercase) may be empty.
    // The last row of a list that may still be being written (cutShort: it has no line end)
    // may lack fields; they read as empty.
    void Read(const std::vector<std::string>& record, long row, TListedStep& listed, bool cutShort = false);

private:
    void CheckFieldCount(const std::vector<std::string>& record, long row, bool cutShort) const;
    std::string_view Text(const std::vector<std::string>& record, Column column) const;
    void Require(Column column, long row, std::string_view readerKind, std::string_view reader) const;
    int ReadQuantity(const std::vector<std::string>& record, long row) const;
    int ReadPieces(const std::vector<std::string>& record, long row) const;
    void CheckWorkText(long row, const PartsStep& step) const;
    void CheckSolid(const TListedStep& listed, ShapeSide side) const;
    void ReadModel(const std::vector<std::string>& record, long row, TListedStep& listed) const;
    static bool IsModelVolume(std::string_view text);
    InputError ColumnFault(Column column, long row, const std::string& message) const;

    std::array<int, COLUMN_COUNT> index_;  // -1 where the header does not name the column
    std::size_t columnCount_ = 0;
    NameCheck names_;
    const MaterialCatalogue* materials_;
    Units units_;  // those of the next row
};

}  // namespace pondrix::format
