// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shapes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace pondrix {

namespace {

using enum ShapeKind;

// One table drives the type lists, the lookup by text and the printed formula, while the volumes
// themselves come from the switch in ShapeVolume. A row's formula text is only printed, never
// evaluated, so a changed rule has to be changed in both places. InfoOf indexes the table with the
// enum value, so the rows must stand in the order of ShapeKind and the array size must grow with
// it. The functions at the end carry ShapeVolume's result on to the quantity and the unit of the
// net volume.
constexpr std::array<ShapeInfo, 11> CATALOGUE{{
    // kind, list text, picture, uses b, uses c, aperture, meaning of a, b, c, and the volume rule
    // below as a person checks it by hand
    {Parallelepiped, "Parallelepiped", "Parallelepiped", true, true, true, "width of the front face",
     "height of the front face", "depth (the receding edge)", "{a} × {b} × {c}"},
    {Cylinder, "Cylinder", "Cylinder", true, false, true, "diameter", "length", "", "0.7853975 × {a}² × {b}"},
    {Pipe, "Pipe", "Pipe", true, true, false, "outer diameter", "inner diameter", "length",
     "0.7853975 × ({a}² − {b}²) × {c}"},
    {Prism1, "Prism1", "Prism1", true, true, true, "horizontal leg of the right-angled triangular end face",
     "vertical leg of that face", "length", "{a} × {b} ÷ 2 × {c}"},
    {Prism2, "Prism2", "Prism2", true, true, true, "base of the isosceles triangular end face",
     "slanted side of that face", "length", "{a} ÷ 2 × √({b}² − {a}² ÷ 4) × {c}"},
    {Hexahedron, "Hexahedron", "Hexahedron", true, false, true, "width across flats of the regular hexagonal end face",
     "length", "", "√3 ÷ 2 × {a}² × {b}"},
    {Sphere, "Sphere", "Sphere", false, false, true, "diameter", "", "", "0.7853975 × {a}³ × 2 ÷ 3"},
    {PartOfSphere, "Part of sphere", "Part_of_sphere", true, false, true,
     "radius of the sphere (the picture marks it as R = a)", "height of the cap", "",
     "4 × 0.7853975 × {b}² × (3 × {a} − {b}) ÷ 3"},
    {Cone, "Cone", "Cone", true, false, true, "base diameter", "height", "", "0.7853975 × {a}² × {b} ÷ 3"},
    {TruncatedCone, "Truncated cone", "Truncated_cone", true, true, true, "bottom diameter", "top diameter", "height",
     "0.7853975 × ({a}² + {a} × {b} + {b}²) × {c} ÷ 3"},
    {Pyramid, "Pyramid", "Pyramid", true, true, true, "length of the rectangular base", "width of the base",
     "height of the apex above the base", "{a} × {b} × {c} ÷ 3"},
}};

// The row's flag counts for apertures only; the objects side takes a row whatever it says.
bool OfferedOn(const ShapeInfo& row, ShapeSide side) { return side == ShapeSide::Objects || row.aperture; }

// Shared by the exception and by GeometryFault, so that both give the same message.
constexpr std::string_view SLANT_TOO_SHORT = "The slanted side b must be at least half the base a.";

// b² − a² ÷ 4, the square of the end face's height: below zero where b is shorter than half of a.
long double Prism2SquaredHeight(long double a, long double b) { return b * b - a * a / 4; }

// With a = 6, b = 5 and c = 10 the squared height is 25 − 9 = 16, the height 4, and the volume 3 ×
// 4 × 10 = 120.
long double Prism2Volume(long double a, long double b, long double c)
{
    const long double squaredHalfHeight = Prism2SquaredHeight(a, b);
    // Tested before the root, which would give NaN for a negative value. A slant of exactly half
    // the base passes: a = 6, b = 3 gives height 0 and volume 0.
    if (squaredHalfHeight < 0) throw GeometryError(std::string(SLANT_TOO_SHORT));
    return a / 2 * std::sqrt(squaredHalfHeight) * c;
}

// The shortest plain decimal text that reads back as the float; a negative one in brackets,
// so that a power or a minus before it reads right.
std::string FormulaNumber(float value, std::string_view decimalSeparator)
{
    // Fixed notation never falls back to an exponent, so the largest floats take 39 digits and the
    // smallest positive one 47 characters; the buffer has room for these and a sign.
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    std::string text(digits, written.ptr);
    // A whole number has no point and stays as it is; the separator may be longer than one
    // character.
    if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, decimalSeparator);
    return value < 0 ? "(" + text + ")" : text;
}

}  // namespace

// The units choose only the label at the end; the dimensions are printed as given, without
// conversion, and are not checked for a solid that can exist.
std::string VolumeFormula(ShapeKind kind, const Dimensions& dims, std::string_view decimalSeparator, Units units)
{
    const std::string_view rule = InfoOf(kind).formula;
    std::string formula = "V = ";
    for (std::size_t i = 0; i < rule.size(); ++i) {
        // The length test comes before the look two characters ahead, so a brace near the end of
        // the rule is copied as plain text.
        if (rule[i] == '{' && i + 2 < rule.size() && rule[i + 2] == '}') {
            const char letter = rule[i + 1];
            formula += FormulaNumber(letter == 'a' ? dims.a : letter == 'b' ? dims.b : dims.c, decimalSeparator);
            // Together with the loop's own step this passes the three characters of the
            // placeholder.
            i += 2;
        } else if (rule[i] == '.') {
            // This is the point inside the rule's own constant, so a comma separator gives
            // "0,7853975 × 10² × 20".
            formula += decimalSeparator;
        } else {
            // Copied byte by byte; the bytes of signs such as × and ² match neither test above and
            // so arrive whole.
            formula += rule[i];
        }
    }
    return formula + " " + std::string(WordsOf(units).solidVolume);
}

std::span<const ShapeInfo> ShapeCatalogue() { return CATALOGUE; }

// There is no range check: the kind must be one of the enumerators.
const ShapeInfo& InfoOf(ShapeKind kind) { return CATALOGUE[static_cast<std::size_t>(kind)]; }

std::vector<std::string_view> ShapeListTexts(ShapeSide side)
{
    std::vector<std::string_view> texts;
    for (const ShapeInfo& row : CATALOGUE) {
        if (OfferedOn(row, side)) texts.push_back(row.listText);
    }
    return texts;
}

std::optional<ShapeKind> FindShape(std::string_view text, ShapeSide side)
{
    // The side is part of the match, so "Pipe" finds nothing among the apertures.
    const auto found = std::ranges::find_if(
        CATALOGUE, [&](const ShapeInfo& row) { return OfferedOn(row, side) && row.listText == text; });
    if (found == CATALOGUE.end()) return std::nullopt;
    return found->kind;
}

// Each rule runs left to right in extended precision from the float operands.
long double ShapeVolume(ShapeKind kind, const Dimensions& dims)
{
    // Widened before the first product, so that no intermediate result is rounded to single.
    const long double a = dims.a;
    const long double b = dims.b;
    const long double c = dims.c;
    const long double piQuarter = PI_QUARTER;
    switch (kind) {
    case Parallelepiped:
        return a * b * c;
    case Cylinder:
        return piQuarter * a * a * b;
    case Pipe:
        return piQuarter * (a * a - b * b) * c;
    case Prism1:
        return a * b / 2 * c;
    case Prism2:
        return Prism2Volume(a, b, c);
    case Hexahedron:
        // A regular hexagon of width a across its flats has the area √3 ÷ 2 × a².
        return std::sqrt(3.0L) / 2 * a * a * b;
    case Sphere:
        return piQuarter * a * a * a * 2 / 3;
    case PartOfSphere:
        // Four times the factor stands in for pi. At b = 2 × a the cap is the whole sphere, and
        // the rule gives 4 × pi × a³ ÷ 3.
        return 4 * piQuarter * b * b * (3 * a - b) / 3;
    case Cone:
        return piQuarter * a * a * b / 3;
    case TruncatedCone:
        // Equal diameters give the cylinder's rule, and a top diameter of 0 gives the cone's.
        return piQuarter * (a * a + a * b + b * b) * c / 3;
    case Pyramid:
        return a * b * c / 3;
    }
    // Reached only by a value that is none of the enumerators.
    return 0;
}

std::optional<std::string_view> GeometryFault(ShapeKind kind, const Dimensions& dims)
{
    // The same test as in Prism2Volume, so a caller can learn of the fault without catching an
    // exception.
    if (kind == Prism2 && Prism2SquaredHeight(dims.a, dims.b) < 0) return SLANT_TOO_SHORT;
    return std::nullopt;
}

long double SolidsCubicMetres(ShapeKind kind, const Dimensions& dims, float quantity)
{
    return ShapeVolume(kind, dims) * quantity * MM3_TO_M3;
}

long double SolidsVolume(ShapeKind kind, const Dimensions& dims, float quantity, Units units)
{
    // Inch dimensions already give cubic inches, so the factor 1 leaves the value alone and keeps
    // the chain the same. Five cubes of 10 mm give 5000 mm³, which becomes 0.000005 m³.
    const long double toStateUnits = units == Units::Inches ? 1.0L : MM3_TO_M3;
    return ShapeVolume(kind, dims) * quantity * toStateUnits;
}

long double ModelsVolume(float cubicMillimetres, float quantity, Units units)
{
    // A model's volume is in mm³ whatever the units, so inches need a real factor here, unlike in
    // SolidsVolume.
    return cubicMillimetres * quantity * (units == Units::Millimetres ? MM3_TO_M3 : MM3_TO_IN3);
}

}  // namespace pondrix
