// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/recorded_density.h"

#include "core/materials.h"
#include "core/number_text.h"
#include "core/utf8_text.h"
#include "format/input_error.h"

#include <exception>

namespace pondrix::format {

namespace {

// An unreadable text gives no value instead of an exception, so callers can compare the result
// directly.
std::optional<float> Read(std::string_view text)
{
    try {
        return ReadNumber(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> RecordedDensityFault(std::string_view material, std::string_view recorded,
                                                const MaterialCatalogue& materials, Units units)
{
    if (recorded.empty()) return std::nullopt;
    const std::optional<float> read = Read(recorded);
    if (const auto builtIn = LookupDensity(material)) {
        const float density = DensityIn(units, *builtIn);
        // The comparison is exact, with no tolerance. A record that is no number is an empty
        // optional, which equals no density, so it gets the same message as a wrong number.
        if (read == density) return std::nullopt;
        return Quoted(material) + " has the density " + FormatDensity(density) + ", but the row records " +
               ShortenedPiece(recorded);
    }
    // Only names without a built-in density get here. An item that is not an own material passes
    // whatever is recorded; an own material or an unknown name passes with any readable number,
    // even one unlike its present density.
    if ((materials.IsItem(material) && !materials.IsOwn(material)) || read) return std::nullopt;
    return "the recorded density " + Quoted(recorded) + " is not a number";
}

bool OwnDensityChangedSince(std::string_view material, std::string_view recorded, const MaterialCatalogue& materials,
                            Units units)
{
    // The IsOwn test must come before the density is dereferenced below.
    if (recorded.empty() || !materials.IsOwn(material)) return false;
    const std::optional<float> read = Read(recorded);
    return read && read != DensityIn(units, *materials.Density(material));
}

void TChangedDensities::Note(long row, std::string_view material, std::string_view recorded,
                             const MaterialCatalogue& materials, Units units)
{
    // The name is entered only once a change is found, so an unchanged row does not use up the
    // material's one report. With 7900 now and rows recording 7900, 7850 and 7800, the second is
    // kept.
    if (!OwnDensityChangedSince(material, recorded, materials, units) || !named_.emplace(material).second) return;
    changed_.push_back({row, std::string(material), std::string(recorded), units});
}

std::vector<std::string> TChangedDensities::Described(const std::string& rowWord, const MaterialCatalogue& materials,
                                                      std::string_view decimalSeparator) const
{
    std::vector<std::string> lines;
    // The density is looked up now, not when the row was noted, in that row's own units; a
    // material without one shows as 0.
    for (const TChanged& changed : changed_)
        lines.push_back(
            rowWord + std::to_string(changed.row) + ": " + Quoted(changed.material) + " has the density " +
            FormatDensity(DensityIn(changed.units, materials.Density(changed.material).value_or(0)), decimalSeparator) +
            " now; the list ran with the " + ShortenedPiece(changed.recorded) + " it records");
    return lines;
}

std::vector<std::string> TChangedDensities::Lines(const MaterialCatalogue& materials,
                                                  std::string_view decimalSeparator) const
{
    std::vector<std::string> lines = Described("Row ", materials, decimalSeparator);
    // Notes leaves this full stop off.
    for (std::string& line : lines) line += '.';
    return lines;
}

std::vector<std::string> TChangedDensities::Notes(const std::string& fileName, const MaterialCatalogue& materials,
                                                  std::string_view decimalSeparator) const
{
    return Described(fileName + ": row ", materials, decimalSeparator);
}

}  // namespace pondrix::format
