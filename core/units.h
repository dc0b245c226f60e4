// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The units a calculation is in: millimetres, cubic metres and kilograms, or inches, cubic
// inches and pounds; the factors between the two, and the words each is shown with.
#pragma once

#include <optional>
#include <string_view>

namespace pondrix {

// Dimensions, volume, weight and density together: mm, m³, kg and kg/m³, or in, in³, lb and
// lb/in³.
enum class Units { Millimetres, Inches };

// The inch is 0.0254 m and the pound 0.45359237 kg, exactly, so a cubic inch is 1.6387064e-5
// cubic metres exactly. Each factor is the extended value nearest to the exact quotient.
inline constexpr long double M3_TO_IN3 = 0xe.e5fbe7cfe0c4913p12L;       // 1 / 1.6387064e-5
inline constexpr long double IN3_TO_M3 = 0x8.976f3b4e0c591e3p-19L;      // 1.6387064e-5
inline constexpr long double MM3_TO_IN3 = 0xf.ff3bf0cf727c05ep-18L;     // 1 / 16387.064, a model's mm³ in in³
inline constexpr long double KG_TO_LB = 0x8.d18897b372f628ep-2L;        // 1 / 0.45359237
inline constexpr long double LB_TO_KG = 0xe.83d4255baf284c2p-5L;        // 0.45359237
inline constexpr long double KGM3_TO_LBIN3 = 0x9.787626895ed9060p-18L;  // 1.6387064e-5 / 0.45359237
inline constexpr long double LBIN3_TO_KGM3 = 0xd.83fcf362cfd86aep11L;   // 0.45359237 / 1.6387064e-5

// What a switch multiplies each kind of field by.
struct UnitFactors {
    long double volume;
    long double weight;
    long double density;
};

// The factors from one units to the other; none where they are the same.
std::optional<UnitFactors> FactorsBetween(Units from, Units to);

// The single nearest to the value times the factor, the product taken exactly, not rounded
// to extended precision on the way.
float Converted(float value, long double factor);

// A density in kilograms per cubic metre, as the material catalogues hold them, in the
// density unit of the units given.
float DensityIn(Units units, float kilogramsPerCubicMetre);

// The words of one units.
struct UnitWords {
    std::string_view length;           // beside a dimension: "mm", "in"
    std::string_view lengthName;       // "millimetres", "inches"
    std::string_view solidVolume;      // a volume rule's result: "mm³", "in³"
    std::string_view solidVolumeName;  // "cubic millimetres", "cubic inches"
    std::string_view volume;           // the net volume: "m³", "in³"
    std::string_view volumeName;       // "cubic metres", "cubic inches"
    std::string_view weight;           // "kg", "lb"
    std::string_view weightName;       // "kilograms", "pounds"
    std::string_view density;          // "kg/m³", "lb/in³"
    std::string_view densityName;      // "kilograms per cubic metre", "pounds per cubic inch"
    std::string_view title;            // "Millimetres and kilograms", "Inches and pounds"
    std::string_view perWeightName;    // a price's: "per kilogram", "per pound"
};

const UnitWords& WordsOf(Units units);

}  // namespace pondrix
