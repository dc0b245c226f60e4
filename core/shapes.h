// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of solids: names, pictures, which dimensions they use, and their volumes.
#pragma once

#include "core/units.h"

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix {

enum class ShapeKind {
    Parallelepiped,
    Cylinder,
    Pipe,
    Prism1,
    Prism2,
    Hexahedron,
    Sphere,
    PartOfSphere,
    Cone,
    TruncatedCone,
    Pyramid,
};

// Which type box a text comes from: objects offer every solid, apertures all but the pipe.
enum class ShapeSide { Objects, Apertures };

// Dimensions in millimetres, or in inches, as read from a panel's entries.
struct Dimensions {
    float a = 0;
    float b = 0;
    float c = 0;
    bool operator==(const Dimensions&) const = default;
};

struct ShapeInfo {
    ShapeKind kind;
    std::string_view listText;
    std::string_view pictureName;
    bool usesB;
    bool usesC;
    bool aperture;
    std::string_view meaningA;
    std::string_view meaningB;
    std::string_view meaningC;
    // The volume rule in cubic millimetres, written for checking by hand: {a}, {b} and {c}
    // stand for the dimensions, "0.7853975" for PI_QUARTER.
    std::string_view formula;
};

// The circle-area factor of every round solid; deliberately 0.7853975, not pi / 4.
inline constexpr double PI_QUARTER = 0.7853975;
inline constexpr long double MM3_TO_M3 = 1e-9L;

// Raised when dimensions describe a solid that cannot exist.
class GeometryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The solid's volume rule with the dimensions put in, for example
// "V = 0.7853975 × 10² × 20 mm³", or "... in³" for dimensions in inches. Numbers show as
// their shortest decimal text, with the separator given.
std::string VolumeFormula(ShapeKind kind, const Dimensions& dims, std::string_view decimalSeparator = ".",
                          Units units = Units::Millimetres);

// Every row, in list order.
std::span<const ShapeInfo> ShapeCatalogue();
const ShapeInfo& InfoOf(ShapeKind kind);

// The texts a type box offers, in list order.
std::vector<std::string_view> ShapeListTexts(ShapeSide side);

// Exact, case-sensitive match of the whole text against that side's list texts.
std::optional<ShapeKind> FindShape(std::string_view text, ShapeSide side);

// Volume in cubic millimetres, evaluated left to right in extended precision.
// Throws GeometryError for a Prism2 whose slanted side is shorter than half its base.
long double ShapeVolume(ShapeKind kind, const Dimensions& dims);

// The message of the GeometryError that ShapeVolume raises for these dimensions, if it raises
// one.
std::optional<std::string_view> GeometryFault(ShapeKind kind, const Dimensions& dims);

// The volume in cubic metres of that many such solids: the volume rule continued with the
// quantity and MM3_TO_M3 in the same left-to-right chain, as an add takes it.
long double SolidsCubicMetres(ShapeKind kind, const Dimensions& dims, float quantity);

// The volume that many such solids add to the net volume in the units given: in millimetres
// SolidsCubicMetres, in inches the same chain with 1 in place of MM3_TO_M3, in cubic inches.
long double SolidsVolume(ShapeKind kind, const Dimensions& dims, float quantity, Units units);

// The volume that many models of the volume given in mm³ add to the net volume in the units
// given: the volume times the quantity times MM3_TO_M3, or times MM3_TO_IN3 in inches.
long double ModelsVolume(float cubicMillimetres, float quantity, Units units);

}  // namespace pondrix
