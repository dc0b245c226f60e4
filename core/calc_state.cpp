// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc_state.h"

#include "core/dimension_text.h"
#include "core/number_text.h"

#include <string>

namespace pondrix {

namespace {

// A spin box's value goes through the same reader as every typed number.
float ReadQuantity(int quantity) { return ReadNumber(std::to_string(quantity)); }

}  // namespace

void ReadUsedDimensions(const ShapeInfo& info, std::string_view bText, std::string_view cText, Dimensions& dims,
                        Units units)
{
    if (info.usesB) dims.b = ReadDimension(bText, units);
    if (info.usesC) dims.c = ReadDimension(cText, units);
}

void CalcState::TakeSnapshot()
{
    fields_.undoWeight = fields_.weight;
    fields_.undoVolume = fields_.volume;
    undoWeighedDensity_ = weighedDensity_;
    ++snapshots_;
}

void CalcState::Reweigh()
{
    fields_.weight = static_cast<float>(static_cast<long double>(fields_.volume) * fields_.density);
    weighedDensity_ = fields_.density;
}

void CalcState::AddObject(std::string_view densityText, int objectQuantity, std::string_view typeText,
                          std::string_view aText, std::string_view bText, std::string_view cText)
{
    AddSolid(ShapeSide::Objects, densityText, objectQuantity, typeText, aText, bText, cText);
}

void CalcState::AddAperture(std::string_view densityText, std::string_view typeText, std::string_view aText,
                            int apertureQuantity, std::string_view bText, std::string_view cText)
{
    AddSolid(ShapeSide::Apertures, densityText, apertureQuantity, typeText, aText, bText, cText);
}

// The object's quantity is read before the undo snapshot and the aperture's after its a
// entry; since a quantity always reads, this shows only in which fields a failing a entry
// leaves changed. The volume chain is rounded to single once.
bool CalcState::AddSolid(ShapeSide side, std::string_view densityText, int quantity, std::string_view typeText,
                         std::string_view aText, std::string_view bText, std::string_view cText)
{
    const bool adds = side == ShapeSide::Objects;
    Dimensions& dims = adds ? fields_.object : fields_.aperture;
    float& count = adds ? fields_.objectQuantity : fields_.apertureQuantity;
    fields_.density = ReadNumber(densityText);
    if (adds) count = ReadQuantity(quantity);
    TakeSnapshot();
    dims.a = ReadDimension(aText, units_);
    if (!adds) count = ReadQuantity(quantity);
    const auto kind = FindShape(typeText, side);
    if (kind) {
        ReadUsedDimensions(InfoOf(*kind), bText, cText, dims, units_);
        const long double solid = SolidsVolume(*kind, dims, count, units_);
        fields_.volume = static_cast<float>(adds ? solid + fields_.volume : fields_.volume - solid);
    }
    Reweigh();
    return kind.has_value();
}

void CalcState::AddModel(ShapeSide side, std::string_view densityText, int quantity, std::string_view volumeText)
{
    const bool adds = side == ShapeSide::Objects;
    float& count = adds ? fields_.objectQuantity : fields_.apertureQuantity;
    fields_.density = ReadNumber(densityText);
    if (adds) count = ReadQuantity(quantity);
    TakeSnapshot();
    const float volume = ReadNumber(volumeText);
    if (!adds) count = ReadQuantity(quantity);
    const long double model = ModelsVolume(volume, count, units_);
    fields_.volume = static_cast<float>(adds ? model + fields_.volume : fields_.volume - model);
    Reweigh();
}

void CalcState::UndoLast()
{
    fields_.weight = fields_.undoWeight;
    fields_.volume = fields_.undoVolume;
    weighedDensity_ = undoWeighedDensity_;
}

void CalcState::SwitchUnits(Units to)
{
    const auto factors = FactorsBetween(units_, to);
    units_ = to;
    if (!factors) return;
    for (float* volume : {&fields_.volume, &fields_.undoVolume}) *volume = Converted(*volume, factors->volume);
    for (float* weight : {&fields_.weight, &fields_.undoWeight}) *weight = Converted(*weight, factors->weight);
    fields_.density = Converted(fields_.density, factors->density);
    // The density the weight was worked out with goes along, so that an entry showing the
    // converted density still reads as the one the weight was worked out with.
    for (std::optional<float>* weighed : {&weighedDensity_, &undoWeighedDensity_})
        if (*weighed) **weighed = Converted(**weighed, factors->density);
}

void CalcState::ResetAll()
{
    fields_ = CalcFields{};
    weighedDensity_.reset();
    undoWeighedDensity_.reset();
}

}  // namespace pondrix
