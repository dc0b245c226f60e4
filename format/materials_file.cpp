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

// Reads a materials file into good rows, faults and the file's form, and writes materials back
// over that form. Reading settles the columns from the header, then takes each row or keeps its
// bytes together with the name of the material it belongs after. Writing repeats the header, puts
// the kept rows back behind their materials and ends with the part that was not reached. The form
// from reading must therefore be handed to the writer, or skipped rows are lost. The last
// functions turn the faults into text for messages.
constexpr std::string_view MATERIAL_COLUMN = "material";
constexpr std::string_view DENSITY_COLUMN = "density";
constexpr std::string_view PRICE_COLUMN = "price";
constexpr std::size_t FAULTS_SHOWN = 10;

// Positions count from zero, and count is the number of header fields, which is also the most a
// row may have. The header "price;density;material" gives material 2, density 1, price 0 and count
// 3.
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
        // An unknown name is bound to material only because the reference needs a target; the next
        // line returns before it is used.
        std::optional<std::size_t>& column = name == MATERIAL_COLUMN  ? material
                                             : name == DENSITY_COLUMN ? density
                                             : name == PRICE_COLUMN   ? price
                                                                      : material;
        if (name != MATERIAL_COLUMN && name != DENSITY_COLUMN && name != PRICE_COLUMN) return std::nullopt;
        // A column already set means the header names it twice, which leaves no single place to
        // read it from.
        if (column) return std::nullopt;
        column = i;
    }
    // Two fields may still be the wrong two: "material,price" gets this far without a density and
    // is refused here.
    if (!material || !density || (header.size() == 3 && !price)) return std::nullopt;
    return TColumns{*material, *density, price, header.size()};
}

// A field as written before its formula guard.
std::string Field(const std::vector<std::string>& record, std::size_t index)
{
    // A row shorter than the header reads as having empty fields at its end, so a row may leave
    // out its last price.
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
    // The last good material, not the last row: several skipped rows in a run share this name, and
    // their order in the kept list tells them apart.
    const std::string above = file.materials.empty() ? std::string() : file.materials.back().name;
    // Under "material,density" the row "steel,7,85" splits into three fields. Taking the first two
    // would give a density of 7 without a word, so the row is refused instead.
    if (record.size() > columns.count)
        return TSkipped{"the row has " + std::to_string(record.size()) + " fields, but the header names " +
                            std::to_string(columns.count) + " columns: a " + (columns.price ? "number" : "density") +
                            " with a decimal comma goes in quotes, or the fields are separated by semicolons",
                        above};
    const std::string name = Field(record, columns.material);
    // With the rows steel, brass, steel, the last one is kept after steel rather than after brass.
    if (auto fault = names.Fault(name)) return TSkipped{std::move(*fault), names.Taken(name) ? name : above};
    const OwnDensity density = ReadOwnDensity(Field(record, columns.density));
    if (!density.density) return TSkipped{density.fault, above};
    // A material without a price costs nothing said: it has none.
    const OwnPrice price = columns.price ? ReadOwnPrice(Field(record, *columns.price)) : OwnPrice{};
    if (!price.fault.empty()) return TSkipped{price.fault, above};
    file.materials.push_back({name, *density.density, price.price});
    // The name is taken only once the whole row is good. A row "steel" with a bad density does not
    // stop a later good "steel" from being kept.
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
    // A file of exactly the limit is still read. Row 0 marks a fault of the whole file, and the
    // form stays unread, so RefusedWhole holds.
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
        // Without a first record there is neither a fault nor a form, so RefusedWhole is false and
        // a later write starts with a fresh header.
        if (!csv.Next(record)) return file;
        const auto columns = ColumnsOf(record);
        if (!columns) {
            file.faults.push_back({csv.Row(),
                                   "the first row must name the two columns, material and density, and may "
                                   "name a third, price; no row was read"});
            return file;
        }
        // The values are matched by position, so they must follow the order of the fields in
        // TMaterialsForm.
        file.form = {true,
                     std::string(Between(bytes, 0, csv.Offset())),
                     csv.Separator(),
                     columns->material,
                     columns->density,
                     columns->price,
                     {},
                     {}};
        // From here on start is the end of the last record dealt with. The bytes from it to the
        // reader's offset are the next row together with whatever blank lines precede it.
        start = csv.Offset();
        while (csv.Next(record)) {
            if (auto skipped = TakeRow(record, *columns, csv.Row(), file, names)) {
                file.faults.push_back({csv.Row(), std::move(skipped->reason)});
                file.form.kept.push_back({std::string(Between(bytes, start, csv.Offset())), std::move(skipped->after)});
            }
            // Moves on after good rows too; otherwise the next skipped row would be kept with the
            // good row's bytes in front of it, and that material would be written twice.
            start = csv.Offset();
        }
    } catch (const InputError& fault) {
        // The reader stops at the first fault of form, but the materials already taken stay.
        // Because start was not moved, the unread part begins with the row that failed. If the
        // header itself failed, there is no form to keep it in.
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
    // The last row of a file may lack its line end. Kept as it is, it would run together with a
    // material written after it.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') out << '\n';
}

// A header read without a price column, with one at its end: its own line end kept.
std::string WithPriceColumn(std::string_view header, char separator)
{
    // The line end is set aside so that the new name goes before it: "material;density\r\n"
    // becomes "material;density;price\r\n". A header without a line end gets "\n".
    std::size_t end = header.size();
    while (end > 0 && (header[end - 1] == '\n' || header[end - 1] == '\r')) --end;
    std::string ended(header.substr(0, end));
    ended += separator;
    ended += PRICE_COLUMN;
    ended += end < header.size() ? header.substr(end) : std::string_view("\n");
    return ended;
}

}  // namespace

void WriteMaterialsFile(std::ostream& out, const OwnMaterials& materials, std::string_view decimalSeparator,
                        const TMaterialsForm& over)
{
    // The rows must use the separator of the kept header and rows; the decimal separator decides
    // only for a file without a form.
    const char separator = over.read ? over.separator : FieldSeparatorFor(decimalSeparator);
    TCsvWriter csv(out, separator, Quoting::AnySeparator);
    // The price column only where the file has one or a material has a price, so that a file
    // of materials without prices stays as it was.
    const bool priced = std::ranges::any_of(materials, [](const OwnMaterial& m) { return m.price.has_value(); });
    // A copy, as the column positions may change below. It must outlive the map further down,
    // whose views point into its kept rows.
    TMaterialsForm form = over;
    // The other fields mean nothing in a form that was not read, so the positions are set anew to
    // match the header written here.
    if (!form.read) {
        form.materialColumn = 0;
        form.densityColumn = 1;
        form.priceColumn = priced ? std::optional<std::size_t>(2) : std::nullopt;
        if (priced)
            csv.Write({MATERIAL_COLUMN, DENSITY_COLUMN, PRICE_COLUMN});
        else
            csv.Write({MATERIAL_COLUMN, DENSITY_COLUMN});
    } else if (priced && !form.priceColumn) {
        // A header read without a price has exactly two names in either order, so the added column
        // is always the third.
        form.priceColumn = 2;
        WriteKept(out, WithPriceColumn(form.header, separator));
    } else {
        // A price column the file already has stays even when no material has a price; its fields
        // are then written empty.
        WriteKept(out, form.header);
    }
    // Groups the kept rows by the material they follow, in file order within each group.
    std::unordered_map<std::string_view, std::vector<std::string_view>> following;
    for (const TKeptRow& row : form.kept) following[row.after].push_back(row.bytes);
    const auto keptAfter = [&](std::string_view name) {
        const auto rows = following.find(name);
        if (rows == following.end()) return;
        for (std::string_view bytes : rows->second) WriteKept(out, bytes);
        // A group is removed once written, so what is left at the end is just the rows whose
        // material was not met.
        following.erase(rows);
    };
    // The empty name stands for the rows above the first material, which go straight after the
    // header.
    keptAfter({});
    // Reused for each material. The positions differ and cover the whole vector, so no value of
    // the row before remains.
    std::vector<std::string> fields(form.priceColumn ? 3 : 2);
    for (const OwnMaterial& material : materials) {
        fields[form.materialColumn] = GuardedField(material.name);
        fields[form.densityColumn] = GuardedField(FormatDensity(material.density, decimalSeparator));
        if (form.priceColumn)
            fields[*form.priceColumn] =
                material.price ? GuardedField(FormatDensity(*material.price, decimalSeparator)) : std::string();
        csv.Write(std::vector<std::string_view>(fields.begin(), fields.end()));
        keptAfter(material.name);
    }
    // Rows whose material is gone follow the materials, in the file's order.
    for (const TKeptRow& row : form.kept)
        if (following.contains(row.after)) WriteKept(out, row.bytes);
    // Written without an added line end, since nothing follows it.
    out << form.unread;
}

std::string DescribeMaterialsFault(const std::string& fileName, const TMaterialsFault& fault)
{
    if (fault.row == 0) return fileName + ": " + fault.reason;
    return fileName + ": row " + std::to_string(fault.row) + ": " + fault.reason;
}

// Twelve faults give ten lines and "And 2 more rows."; eleven end with "And 1 more row." The row
// number is printed as it stands, so a fault of the whole file, row 0, is worded by
// MaterialsFaultsText instead.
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
    // A lone fault with row 0 has no row to name, so its reason goes into the sentence itself.
    if (file.faults.size() == 1 && file.faults.front().row == 0)
        return ErrorBoxText(named + " was not read: " + file.faults.front().reason + ".") + "\n" + holds;
    return ErrorBoxText(named + " has rows that were skipped.") + "\n" + RowFaultLines(file.faults) + "\n" + holds;
}

}  // namespace pondrix::format
