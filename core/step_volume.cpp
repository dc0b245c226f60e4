// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/step_volume.h"

#include "core/figure_text.h"
#include "core/number_text.h"
#include "core/step_solid.h"

#include <string>

namespace pondrix {

namespace {

// As many significant digits as the totals show.
constexpr int SPOKEN_DIGITS = 5;

// "V = 78 539.81 mm³, measured from the file; × 1 = 0.0000785398 m³".
std::optional<StepVolume> ModelVolumeOf(const ModelTexts& model, std::string_view decimalSeparator, Units units)
{
    float volume = 0;
    try {
        volume = ReadNumber(model.volume);
    } catch (const ConversionError&) {
        // A volume text that does not read as a number gives no result at all, not a volume of 0.
        return std::nullopt;
    }
    const long double added = ModelsVolume(volume, static_cast<float>(model.quantity), units);
    // The volume is worked out without regard to the side; a cut-out gets its minus only here.
    const long double share = model.side == ShapeSide::Apertures ? -added : added;
    const std::string shareText = FormatTotal(static_cast<float>(share), decimalSeparator);
    // Read out in the unit a solid's rule gives: cubic millimetres, or in inches cubic inches.
    const long double solidAll =
        units == Units::Millimetres ? static_cast<long double>(volume) * static_cast<float>(model.quantity) : added;
    // The measured volume keeps its mm³ label in inches too, while the share after it is in the
    // net volume's unit.
    return StepVolume{
        "V = " + FormatFigure(volume, decimalSeparator) + " mm³, measured from the file; × " +
            std::to_string(model.quantity) + " = " + shareText + " " + std::string(WordsOf(units).volume),
        shareText,
        FormatFigure(model.side == ShapeSide::Apertures ? -solidAll : solidAll, decimalSeparator, SPOKEN_DIGITS)};
}

}  // namespace

std::optional<StepVolume> StepVolumeOf(const PartsStep& step, std::string_view decimalSeparator, Units units)
{
    if (!step.error.empty()) return std::nullopt;
    // A model brings its volume as a text and has no dimensions to put into a rule, so it branches
    // off before the solid is read.
    if (step.kind == StepKind::Model) return ModelVolumeOf(step.model, decimalSeparator, units);
    const auto solid = ReadStepSolid(step, units);
    if (!solid) return std::nullopt;
    const auto quantity = static_cast<float>(step.solid.quantity);
    try {
        const UnitWords& words = WordsOf(units);
        // The share comes from the whole chain with quantity and unit factor, the printed result
        // from one solid's volume. Two cut-out cylinders of 10 × 20 mm show 1570.795 mm³ for one,
        // a share of -0.0000031416 m³, and -3141.6 mm³ as the share to be read out.
        const long double volume = SolidsVolume(solid->kind, solid->dims, quantity, units);
        // The side can be dereferenced because ReadStepSolid gives nothing for a step without one.
        const long double share = *SideOf(step.kind) == ShapeSide::Apertures ? -volume : volume;
        const std::string shareText = FormatTotal(static_cast<float>(share), decimalSeparator);
        const long double solidVolume = ShapeVolume(solid->kind, solid->dims);
        const std::string result = FormatFigure(solidVolume, decimalSeparator);
        const long double allOfThem = solidVolume * quantity;
        return StepVolume{VolumeFormula(solid->kind, solid->dims, decimalSeparator, units) + " = " + result + " " +
                              std::string(words.solidVolume) + "; × " + std::to_string(step.solid.quantity) + " = " +
                              shareText + " " + std::string(words.volume),
                          shareText,
                          FormatFigure(*SideOf(step.kind) == ShapeSide::Apertures ? -allOfThem : allOfThem,
                                       decimalSeparator, SPOKEN_DIGITS)};
    } catch (const GeometryError&) {
        // ReadStepSolid checks only that the entries read, so a Prism2 with too short a slant gets
        // this far; SolidsVolume throws before any text is built.
        return std::nullopt;
    }
}

}  // namespace pondrix
