// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/materials_file.h"

#include "core/error_text.h"
#include "core/number_text.h"
#include "format/csv_reader.h"
#include "format/csv_writer.h"
#include "format/formula_guard.h"
#include "format/input_error.h"
#include "format/list_words.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <unordered_map>

namespace pondrix::format {

namespace {

constexpr std::string_view MATERIAL_COLUMN = "material";
constexpr std::string_view DENSITY_COLUMN = "density";
constexpr std::size_t FAULTS_SHOWN = 10;

struct TColumns {
    std::size_t material = 0;
    std::size_t density = 1;
};

// The two columns in either order, or none.
std::optional<TColumns> ColumnsOf(const std::vector<std::string>& header)
{
    if (header.size() != 2) return std::nullopt;
    const std::array<std::string, 2> names{FoldedColumnName(header[0]), FoldedColumnName(header[1])};
    if (names[0] == MATERIAL_COLUMN && names[1] == DENSITY_COLUMN) return TColumns{0, 1};
    if (names[0] == DENSITY_COLUMN && names[1] == MATERIAL_COLUMN) return TColumns{1, 0};
    return std::nullopt;
}

// A field as written before its formula guard.
std::string Field(const std::vector<std::string>& record, std::size_t index)
{
    return index < record.size() ? std::string(UnguardedField(record[index])) : std::string();
}

struct TSkipped {
    std::string reason;
    std::string after;  // see TKeptRow
};

// Why a row is skipped, or nothing for a good row, which is then kept.
std::optional<TSkipped> TakeRow(const std::vector<std::string>& record, const TColumns& columns, long row,
                                TMaterialsFile& file, OwnNames& names)
{
    const std::string above = file.materials.empty() ? std::string() : file.materials.back().name;
    if (record.size() > 2)
        return TSkipped{"the row has " + std::to_string(record.size()) +
                            " fields, but the header names 2 columns: a density with a decimal comma goes in quotes, "
                            "or the fields are separated by semicolons",
                        above};
    const std::string name = Field(record, columns.material);
    if (auto fault = names.Fault(name)) return TSkipped{std::move(*fault), names.Taken(name) ? name : above};
    const OwnDensity density = ReadOwnDensity(Field(record, columns.density));
    if (!density.density) return TSkipped{density.fault, above};
    file.materials.push_back({name, *density.density});
    names.Take(name, row);
    return std::nullopt;
}

std::string_view Between(std::string_view bytes, std::size_t from, std::size_t to)
{
    return bytes.substr(from, to - from);
}

}  // namespace

TMaterialsFile ReadMaterialsFile(std::string_view bytes)
{
    TMaterialsFile file;
    if (bytes.size() > MAX_MATERIALS_FILE_BYTES) {
        file.faults.push_back(
            {0, "the file is larger than " + std::to_string(MAX_MATERIALS_FILE_BYTES / 1'000'000) + " MB"});
        return file;
    }
    std::istringstream in{std::string(bytes)};
    TCsvReader csv(in);
    std::vector<std::string> record;
    OwnNames names;  // where each kept material stands
    std::size_t start = 0;
    try {
        if (!csv.Next(record)) return file;
        const auto columns = ColumnsOf(record);
        if (!columns) {
            file.faults.push_back({csv.Row(),
                                   "the first row must name the two columns, material and density; no row "
                                   "was read"});
            return file;
        }
        file.form = {true, std::string(Between(bytes, 0, csv.Offset())), csv.Separator(), columns->density == 0, {},
                     {}};
        start = csv.Offset();
        while (csv.Next(record)) {
            if (auto skipped = TakeRow(record, *columns, csv.Row(), file, names)) {
                file.faults.push_back({csv.Row(), std::move(skipped->reason)});
                file.form.kept.push_back({std::string(Between(bytes, start, csv.Offset())), std::move(skipped->after)});
            }
            start = csv.Offset();
        }
    } catch (const InputError& fault) {
        file.faults.push_back({fault.Row(), std::string(fault.what()) + "; the rows from here on were not read"});
        if (file.form.read) file.form.unread = bytes.substr(start);
    }
    return file;
}

namespace {

// Bytes kept as they stand, ended by a line end where rows follow them.
void WriteKept(std::ostream& out, std::string_view bytes)
{
    out << bytes;
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') out << '\n';
}

}  // namespace

void WriteMaterialsFile(std::ostream& out, const OwnMaterials& materials, std::string_view decimalSeparator,
                        const TMaterialsForm& over)
{
    TCsvWriter csv(out, over.read ? over.separator : FieldSeparatorFor(decimalSeparator), Quoting::AnySeparator);
    if (over.read)
        WriteKept(out, over.header);
    else
        csv.Write({MATERIAL_COLUMN, DENSITY_COLUMN});
    std::unordered_map<std::string_view, std::vector<std::string_view>> following;
    for (const TKeptRow& row : over.kept) following[row.after].push_back(row.bytes);
    const auto keptAfter = [&](std::string_view name) {
        const auto rows = following.find(name);
        if (rows == following.end()) return;
        for (std::string_view bytes : rows->second) WriteKept(out, bytes);
        following.erase(rows);
    };
    keptAfter({});
    for (const OwnMaterial& material : materials) {
        const std::string name = GuardedField(material.name);
        const std::string density = GuardedField(FormatDensity(material.density, decimalSeparator));
        if (over.densityFirst)
            csv.Write({density, name});
        else
            csv.Write({name, density});
        keptAfter(material.name);
    }
    // Rows whose material is gone follow the materials, in the file's order.
    for (const TKeptRow& row : over.kept)
        if (following.contains(row.after)) WriteKept(out, row.bytes);
    out << over.unread;
}

std::string DescribeMaterialsFault(const std::string& fileName, const TMaterialsFault& fault)
{
    if (fault.row == 0) return fileName + ": " + fault.reason;
    return fileName + ": row " + std::to_string(fault.row) + ": " + fault.reason;
}

std::string RowFaultLines(const std::vector<TMaterialsFault>& faults)
{
    std::string text;
    const std::size_t shown = std::min(faults.size(), FAULTS_SHOWN);
    for (std::size_t i = 0; i < shown; ++i)
        text += (i > 0 ? "\n" : "") + ErrorBoxText("Row " + std::to_string(faults[i].row) + ": " + faults[i].reason);
    if (faults.size() > shown) {
        const std::size_t more = faults.size() - shown;
        text += "\nAnd " + std::to_string(more) + (more == 1 ? " more row." : " more rows.");
    }
    return text;
}

// One line a fault, each made as the error box makes a text, so that every quoted piece is
// shortened on its own line.
std::string MaterialsFaultsText(const std::string& fileName, const TMaterialsFile& file)
{
    const std::string named = "The own materials file " + Quoted(fileName);
    const std::string holds = file.materials.empty() ? "The material box holds its built-in materials only."
                                                     : "The material box holds the materials of the other rows.";
    if (file.faults.size() == 1 && file.faults.front().row == 0)
        return ErrorBoxText(named + " was not read: " + file.faults.front().reason + ".") + "\n" + holds;
    return ErrorBoxText(named + " has rows that were skipped.") + "\n" + RowFaultLines(file.faults) + "\n" + holds;
}

}  // namespace pondrix::format
