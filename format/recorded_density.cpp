// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/recorded_density.h"

#include "core/number_text.h"
#include "core/utf8_text.h"
#include "format/input_error.h"

#include <exception>

namespace pondrix::format {

namespace {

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
    if (const auto listed = materials.Density(material)) {
        const float density = DensityIn(units, *listed);
        if (read == density) return std::nullopt;
        return Quoted(material) + " has the density " + FormatDensity(density) + ", but the row records " +
               ShortenedPiece(recorded);
    }
    if (materials.IsItem(material) || read) return std::nullopt;
    return "the recorded density " + Quoted(recorded) + " is not a number";
}

}  // namespace pondrix::format
