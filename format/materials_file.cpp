// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/materials_file.h"

#include "core/error_text.h"
#include "core/number_text.h"
#include "format/csv_reader.h"
#include "format/csv_writer.h"
#include "format/input_error.h"
#include "format/list_words.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>

namespace pondrix::format {

namespace {

constexpr std::string_view MATERIAL_COLUMN = "material";
constexpr std::string_view DENSITY_COLUMN = "density";
constexpr std::string_view PRICE_COLUMN = "price";
constexpr std::size_t FAULTS_SHOWN = 10;

struct TColumns {
    std::size_t material = 0;
    std::size_t density = 1;
    std::optional<std::size_t> price;  // the optional third column
    std::size_t count = 2;
};

// The two columns, and the price where it is named, in any order; or none.
std::optional<TColumns> ColumnsOf(const std::vector<std::string>& header)
{
    if (header.size() != 2 && header.size() != 3) return std::nullopt;
    std::optional<std::size_t> material, density, price;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string name = FoldedColumnName(header[i]);
        std::optional<std::size_t>& column = name == MATERIAL_COLUMN  ? material
                                             : name == DENSITY_COLUMN ? density
                                             : name == PRICE_COLUMN   ? price
                                                                      : material;
        if (name != MATERIAL_COLUMN && name != DENSITY_COLUMN && name != PRICE_COLUMN) return std::nullopt;
        if (column) return std::nullopt;
        column = i;
    }
    if (!material || !density || (header.size() == 3 && !price)) return std::nullopt;
    return TColumns{*material, *density, price, header.size()};
}

std::string Field(const std::vector<std::string>& record, std::size_t index)
{
    return index < record.size() ? record[index] : std::string();
}

// The reason a row is skipped, or nothing for a good row, which is then kept.
std::optional<std::string> TakeRow(const std::vector<std::string>& record, const TColumns& columns, long row,
                                   TMaterialsFile& file, std::vector<long>& rows)
{
    if (record.size() > columns.count)
        return "the row has " + std::to_string(record.size()) + " fields, but the header names " +
               std::to_string(columns.count) + " columns: a " + (columns.price ? "number" : "density") +
               " with a decimal comma goes in quotes, or the fields are separated by semicolons";
    const std::string name = Field(record, columns.material);
    if (auto fault = OwnNameFault(name, file.materials, rows)) return fault;
    const OwnDensity density = ReadOwnDensity(Field(record, columns.density));
    if (!density.density) return density.fault;
    // A material without a price costs nothing said: it has none.
    const OwnPrice price = columns.price ? ReadOwnPrice(Field(record, *columns.price)) : OwnPrice{};
    if (!price.fault.empty()) return price.fault;
    file.materials.push_back({name, *density.density, price.price});
    rows.push_back(row);
    return std::nullopt;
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
    std::vector<long> rows;  // where each kept material stands
    try {
        if (!csv.Next(record)) return file;
        const auto columns = ColumnsOf(record);
        if (!columns) {
            file.faults.push_back({csv.Row(),
                                   "the first row must name the two columns, material and density, and may "
                                   "name a third, price; no row was read"});
            return file;
        }
        while (csv.Next(record))
            if (auto fault = TakeRow(record, *columns, csv.Row(), file, rows))
                file.faults.push_back({csv.Row(), std::move(*fault)});
    } catch (const InputError& fault) {
        file.faults.push_back({fault.Row(), std::string(fault.what()) + "; the rows from here on were not read"});
    }
    return file;
}

// The price column only where a material has a price, so that a file of materials without
// prices stays as it was.
void WriteMaterialsFile(std::ostream& out, const OwnMaterials& materials, std::string_view decimalSeparator)
{
    TCsvWriter csv(out, FieldSeparatorFor(decimalSeparator));
    const bool priced = std::ranges::any_of(materials, [](const OwnMaterial& m) { return m.price.has_value(); });
    if (!priced) {
        csv.Write({MATERIAL_COLUMN, DENSITY_COLUMN});
        for (const OwnMaterial& material : materials)
            csv.Write({material.name, FormatDensity(material.density, decimalSeparator)});
        return;
    }
    csv.Write({MATERIAL_COLUMN, DENSITY_COLUMN, PRICE_COLUMN});
    for (const OwnMaterial& material : materials) {
        const std::string price = material.price ? FormatDensity(*material.price, decimalSeparator) : std::string();
        csv.Write({material.name, FormatDensity(material.density, decimalSeparator), price});
    }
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
