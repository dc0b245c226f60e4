// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc_state.h"

#include "number_text.h"

#include <string>

namespace pondrix {

namespace {

// A spin box's value goes through the same reader as every typed number.
float ReadQuantity(int quantity) { return ReadNumber(std::to_string(quantity)); }

}  // namespace

void CalcState::ReadUsedDimensions(ShapeKind kind, std::string_view bText, std::string_view cText, Dimensions& dims)
{
    const ShapeInfo& info = InfoOf(kind);
    if (info.usesB) dims.b = ReadNumber(bText);
    if (info.usesC) dims.c = ReadNumber(cText);
}

void CalcState::Reweigh()
{
    fields_.weight = static_cast<float>(static_cast<long double>(fields_.volume) * fields_.density);
}

void CalcState::AddObject(std::string_view densityText, int objectQuantity, std::string_view typeText,
                          std::string_view aText, std::string_view bText, std::string_view cText)
{
    fields_.density = ReadNumber(densityText);
    fields_.objectQuantity = ReadQuantity(objectQuantity);
    fields_.undoWeight = fields_.weight;
    fields_.undoVolume = fields_.volume;
    fields_.object.a = ReadNumber(aText);
    const auto kind = FindShape(typeText, ShapeSide::Objects);
    if (kind) {
        ReadUsedDimensions(*kind, bText, cText, fields_.object);
        const long double added = ShapeVolume(*kind, fields_.object) * fields_.objectQuantity * MM3_TO_M3;
        fields_.volume = static_cast<float>(added + fields_.volume);
    }
    Reweigh();
}

void CalcState::AddAperture(std::string_view densityText, std::string_view typeText, std::string_view aText,
                            int apertureQuantity, std::string_view bText, std::string_view cText)
{
    fields_.density = ReadNumber(densityText);
    fields_.undoWeight = fields_.weight;
    fields_.undoVolume = fields_.volume;
    fields_.aperture.a = ReadNumber(aText);
    fields_.apertureQuantity = ReadQuantity(apertureQuantity);
    const auto kind = FindShape(typeText, ShapeSide::Apertures);
    if (kind) {
        ReadUsedDimensions(*kind, bText, cText, fields_.aperture);
        const long double removed = ShapeVolume(*kind, fields_.aperture) * fields_.apertureQuantity * MM3_TO_M3;
        fields_.volume = static_cast<float>(fields_.volume - removed);
    }
    Reweigh();
}

void CalcState::UndoLast()
{
    fields_.weight = fields_.undoWeight;
    fields_.volume = fields_.undoVolume;
}

void CalcState::ResetAll() { fields_ = CalcFields{}; }

}  // namespace pondrix
