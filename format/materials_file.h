// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own materials as a file: a header naming the columns "material" and "density",
// and perhaps "price", then one material a row with its density in kilograms per cubic metre
// and its price per kilogram, which may be empty. It is read with the rules of a parts list:
// UTF-8, "," or ";" between fields, quoted fields, the row limit.
#pragma once

#include "core/own_materials.h"

#include <cstddef>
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

struct TMaterialsFile {
    OwnMaterials materials;               // the good rows, in the file's order
    std::vector<TMaterialsFault> faults;  // why each bad row was skipped
};

// Reads the file's bytes, never throwing for what they hold: a row whose name or density
// breaks the rules of own materials is skipped with its reason, and the rows after it are
// read on. A fault of the file's form (a header that does not name the two columns, text
// that is not UTF-8, a quote left open, a row over the limit, more bytes than the limit)
// ends the reading there, keeping what was read before it. An empty file holds no materials
// and no fault.
TMaterialsFile ReadMaterialsFile(std::string_view bytes);

// The header, then each material with its density as the density entry shows it; fields
// separated as FieldSeparatorFor the decimal separator says. Reads back as it was written.
void WriteMaterialsFile(std::ostream& out, const OwnMaterials& materials, std::string_view decimalSeparator);

// "FILE: row R: reason", or "FILE: reason" for the file as a whole, as pondrix-batch reports it.
std::string DescribeMaterialsFault(const std::string& fileName, const TMaterialsFault& fault);

// The text of the one box the window shows about a file with faults: the file, its first ten
// faults by row and reason, how many more there are, and what the box then holds.
std::string MaterialsFaultsText(const std::string& fileName, const TMaterialsFile& file);

// "Row R: reason." for each of the first ten faults, one a line, each line made as the error
// box makes a text, then how many more there are.
std::string RowFaultLines(const std::vector<TMaterialsFault>& faults);

}  // namespace pondrix::format
