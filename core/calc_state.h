// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The running state of one calculation: density, net volume, weight and a one-step undo.
#pragma once

#include "core/shapes.h"
#include "core/units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pondrix {

// How many identical solids one add takes: the quantity boxes' range.
inline constexpr int MIN_QUANTITY = 1;
inline constexpr int MAX_QUANTITY = 1000;

// Every stored quantity is a float (32-bit IEEE single precision); all start at zero.
struct CalcFields {
    float density = 0;
    float volume = 0;
    float weight = 0;
    Dimensions object;
    Dimensions aperture;
    float objectQuantity = 0;
    float apertureQuantity = 0;
    float undoWeight = 0;
    float undoVolume = 0;
    bool operator==(const CalcFields&) const = default;
};

// Why an add stopped, as the exception of the raising form says it: a piece of an entry that
// does not convert (ConversionError), or dimensions of a solid that cannot exist
// (GeometryError).
struct AddFault {
    enum class Kind { Conversion, Geometry };
    Kind kind = Kind::Conversion;
    std::string text;  // the piece that did not convert, or the geometry's message

    // The message the exception carries.
    std::string Message() const;
    // Raises that exception.
    [[noreturn]] void Raise() const;
};

// An add as it ended without raising: the fault it would have raised, or whether its type
// named a solid, as AddSolid returns it.
struct AddOutcome {
    std::optional<AddFault> fault;
    bool named = false;
};

// Each operation stores every value as soon as it is read, so a failing read
// (ConversionError or GeometryError) leaves the earlier steps' values in place.
class CalcState {
public:
    void AddObject(std::string_view densityText, int objectQuantity, std::string_view typeText, std::string_view aText,
                   std::string_view bText, std::string_view cText);
    void AddAperture(std::string_view densityText, std::string_view typeText, std::string_view aText,
                     int apertureQuantity, std::string_view bText, std::string_view cText);
    // Either of the two by the side the solid is on, which gives the sign, the fields and the
    // order of the reads. Returns whether the type named a solid, whose volume was then added
    // or taken away; another type only weighs the volume again.
    bool AddSolid(ShapeSide side, std::string_view densityText, int quantity, std::string_view typeText,
                  std::string_view aText, std::string_view bText, std::string_view cText);
    // AddSolid, with the failure that it would raise given back instead: the same fields are
    // stored. A list of many steps runs its adds so. Only a fraction of an inch that does not
    // read is still raised (FractionError).
    AddOutcome TryAddSolid(ShapeSide side, std::string_view densityText, int quantity, std::string_view typeText,
                           std::string_view aText, std::string_view bText, std::string_view cText);
    // A solid measured from a model file, added or cut out as AddSolid adds a typed one: the
    // density read first, then the quantity, the snapshot and the volume text in mm³ as an
    // object's a entry, or the volume text before the quantity for an aperture. The term is
    // the volume read times the quantity times MM3_TO_M3, or MM3_TO_IN3 in inches
    // (ModelsVolume): the volume text is in mm³ whatever the units. The panels' dimensions are
    // kept.
    void AddModel(ShapeSide side, std::string_view densityText, int quantity, std::string_view volumeText);
    // AddModel, with the failure that it would raise given back instead.
    std::optional<AddFault> TryAddModel(ShapeSide side, std::string_view densityText, int quantity,
                                        std::string_view volumeText);
    void UndoLast();
    // Every field zero again; the units stay.
    void ResetAll();
    // Into the other units: volume, weight, density and the two undo fields each become the
    // single nearest to their value times the factor (FactorsBetween). Dimensions and
    // quantities stay as they were read.
    void SwitchUnits(Units to);
    // The units of the fields, and of the dimensions the next add reads.
    Units CurrentUnits() const { return units_; }

    void SetDensity(float density) { fields_.density = density; }

    float Volume() const { return fields_.volume; }
    float Weight() const { return fields_.weight; }
    float Density() const { return fields_.density; }
    const CalcFields& Fields() const { return fields_; }

    // The density the weight was worked out with: the one read by the add that last worked it
    // out, or the one that went with the weight undo put back. None while no add has worked a
    // weight out since the start or the last reset.
    std::optional<float> WeighedDensity() const { return weighedDensity_; }
    // How many undo snapshots the adds have taken since the state was made, so that a caller
    // that keeps more of each step than the state does can follow what undo puts back.
    std::uint64_t Snapshots() const { return snapshots_; }

private:
    void TakeSnapshot();
    void Reweigh();

    CalcFields fields_;
    std::optional<float> weighedDensity_;
    std::optional<float> undoWeighedDensity_;
    std::uint64_t snapshots_ = 0;
    Units units_ = Units::Millimetres;
};

// Reads b, then c, into the dimensions where the solid uses them, as dimension entries read in
// the units given (ReadDimension); a ConversionError or FractionError leaves what was read
// before it.
void ReadUsedDimensions(const ShapeInfo& info, std::string_view bText, std::string_view cText, Dimensions& dims,
                        Units units = Units::Millimetres);

}  // namespace pondrix
