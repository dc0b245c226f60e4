// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own materials as a file: a header naming the columns "material" and "density",
// and perhaps "price", then one material a row with its density in kilograms per cubic metre
// and its price per kilogram, which may be empty. It is read with the rules of a parts list:
// UTF-8, "," or ";" between fields, quoted fields, the row limit, and the apostrophe that
// guards a text a spreadsheet would take for a formula. What the reading skipped, or did not
// reach, is kept as it stands when the materials are written over it.
#pragma once

#include "core/own_materials.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix::format {

// A materials file is a short list typed by hand; one larger than this is not read at all.
inline constexpr std::size_t MAX_MATERIALS_FILE_BYTES = 1'000'000;

struct TMaterialsFault {
    long row = 0;  // 0: the file as a whole
    std::string reason;
    bool operator==(const TMaterialsFault&) const = default;
};

// A row of the file that is no material of the box, kept as it stands.
struct TKeptRow {
    std::string bytes;  // the row with its line end, and the blank lines before it
    // The material it stays after: for a name that repeats one above it, that material, so
    // that it is read as a repeat again; for another row, the material above it. Empty for
    // none above.
    std::string after;
    bool operator==(const TKeptRow&) const = default;
};

// The form of a file whose header was read, which the materials are written in again.
struct TMaterialsForm {
    bool read = false;   // the header named the columns; the rest is unknown otherwise
    std::string header;  // the header as it stands, a byte-order mark and its line end included
    char separator = ',';
    // Where the header names each column: the price only where it names one.
    std::size_t materialColumn = 0;
    std::size_t densityColumn = 1;
    std::optional<std::size_t> priceColumn{};
    std::vector<TKeptRow> kept;  // the rows skipped
    std::string unread;          // from the row where the reading stopped to the end
    bool operator==(const TMaterialsForm&) const = default;
};

struct TMaterialsFile {
    OwnMaterials materials;               // the good rows, in the file's order
    std::vector<TMaterialsFault> faults;  // why each bad row was skipped
    TMaterialsForm form;
    // Nothing of the file was read (it is too large, not text, has no header, or could not be
    // opened): writing would replace it whole.
    bool RefusedWhole() const { return !faults.empty() && !form.read; }
};

// Reads the file's bytes, never throwing for what they hold: a row whose name or density
// breaks the rules of own materials is skipped with its reason, and the rows after it are
// read on. A fault of the file's form (a header that does not name the two columns, text
// that is not UTF-8, a quote left open, a row over the limit, more bytes than the limit)
// ends the reading there, keeping what was read before it. An empty file holds no materials
// and no fault.
TMaterialsFile ReadMaterialsFile(std::string_view bytes);

// The header, then each material with its density as the density entry shows it, and its
// price where one has a price (a file of materials without prices has no price column);
// fields separated as FieldSeparatorFor the decimal separator says, and each guarded as a
// parts list guards its fields. Reads back as it was written. Over the form of a file that was
// read, the file's own header, separator and order of columns are kept (a header without a
// price column gets one at its end where a material now has a price), and so is every row of
// it that was skipped or not reached, byte for byte: a skipped row after the material it
// followed (or at the end, once that material is gone), what was not reached at the end.
void WriteMaterialsFile(std::ostream& out, const OwnMaterials& materials, std::string_view decimalSeparator,
                        const TMaterialsForm& over = {});

// "FILE: row R: reason", or "FILE: reason" for the file as a whole, as pondrix-batch reports it.
std::string DescribeMaterialsFault(const std::string& fileName, const TMaterialsFault& fault);

// The text of the one box the window shows about a file with faults: the file, its first ten
// faults by row and reason, how many more there are, and what the box then holds.
std::string MaterialsFaultsText(const std::string& fileName, const TMaterialsFile& file);

// "Row R: reason." for each of the first ten faults, one a line, each line made as the error
// box makes a text, then how many more there are.
std::string RowFaultLines(const std::vector<TMaterialsFault>& faults);

}  // namespace pondrix::format
