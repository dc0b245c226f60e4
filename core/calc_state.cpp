// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calc_state.h"

#include "core/dimension_text.h"
#include "core/number_text.h"

#include <charconv>
#include <string>

namespace pondrix {

namespace {

// A spin box's value goes through the same reader as every typed number.
NumberReading ReadQuantity(int quantity, char (&digits)[16])
{
    // The digits go into the caller's array, so the text outlives this call. Sixteen characters
    // hold any 32-bit int, whose longest text, -2147483648, has 11. to_chars writes no terminator,
    // so the length comes from written.ptr.
    const auto written = std::to_chars(digits, digits + sizeof digits, quantity);
    return TryReadNumber(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

// Copies the piece, so the fault stays valid once the entry's text is gone.
AddFault ConversionFault(std::string_view piece) { return {AddFault::Kind::Conversion, std::string(piece)}; }

// Reads into the field, or gives the fault of the piece that did not convert.
std::optional<AddFault> ReadInto(float& field, const NumberReading& reading)
{
    // A failed read returns before the assignment, so the field keeps its earlier value.
    if (reading.failedPiece) return ConversionFault(*reading.failedPiece);
    field = reading.value;
    return std::nullopt;
}

// Reads b, then c, where the solid uses them, as ReadUsedDimensions does.
std::optional<AddFault> TryReadUsedDimensions(const ShapeInfo& info, std::string_view bText, std::string_view cText,
                                              Dimensions& dims, Units units)
{
    // The text of an unused dimension is not read at all: whatever it holds gives no fault, and
    // the dimension keeps its earlier value.
    if (info.usesB)
        if (auto fault = ReadInto(dims.b, TryReadDimension(bText, units))) return fault;
    // When c fails, b is already stored and stays so.
    if (info.usesC)
        if (auto fault = ReadInto(dims.c, TryReadDimension(cText, units))) return fault;
    return std::nullopt;
}

}  // namespace

// A conversion fault holds only the piece and is worded here; a geometry fault already holds its
// whole message.
std::string AddFault::Message() const { return kind == Kind::Conversion ? ConversionMessage(text) : text; }

void AddFault::Raise() const
{
    if (kind == Kind::Conversion) throw ConversionError(text);
    throw GeometryError(text);
}

void ReadUsedDimensions(const ShapeInfo& info, std::string_view bText, std::string_view cText, Dimensions& dims,
                        Units units)
{
    if (const auto fault = TryReadUsedDimensions(info, bText, cText, dims, units)) fault->Raise();
}

// Runs once the new density is stored but before volume or weight change. It therefore saves
// weighedDensity_, which still belongs to the old weight, and not fields_.density. There is one
// level only: each snapshot overwrites the last.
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

bool CalcState::AddSolid(ShapeSide side, std::string_view densityText, int quantity, std::string_view typeText,
                         std::string_view aText, std::string_view bText, std::string_view cText)
{
    const AddOutcome outcome = TryAddSolid(side, densityText, quantity, typeText, aText, bText, cText);
    if (outcome.fault) outcome.fault->Raise();
    return outcome.named;
}

// The object's quantity is read before the undo snapshot and the aperture's after its a
// entry; since a quantity always reads, this shows only in which fields a failing a entry
// leaves changed. The volume chain is rounded to single once.
AddOutcome CalcState::TryAddSolid(ShapeSide side, std::string_view densityText, int quantity, std::string_view typeText,
                                  std::string_view aText, std::string_view bText, std::string_view cText)
{
    const bool adds = side == ShapeSide::Objects;
    // These refer straight into fields_, so whatever is read before a fault stays stored when the
    // add returns early.
    Dimensions& dims = adds ? fields_.object : fields_.aperture;
    float& count = adds ? fields_.objectQuantity : fields_.apertureQuantity;
    char quantityDigits[16];
    // A density that does not convert stops the add before the snapshot, so the earlier undo
    // values survive.
    if (auto fault = ReadInto(fields_.density, TryReadNumber(densityText))) return {fault};
    if (adds)
        if (auto fault = ReadInto(count, ReadQuantity(quantity, quantityDigits))) return {fault};
    // From here on a failing add has already replaced the undo values with the current totals, so
    // an undo after it leaves volume and weight as they are.
    TakeSnapshot();
    if (auto fault = ReadInto(dims.a, TryReadDimension(aText, units_))) return {fault};
    if (!adds)
        if (auto fault = ReadInto(count, ReadQuantity(quantity, quantityDigits))) return {fault};
    // The a entry is read before the type is looked up, so it is stored, or gives its fault, even
    // when the type names no solid.
    const auto kind = FindShape(typeText, side);
    if (kind) {
        if (auto fault = TryReadUsedDimensions(InfoOf(*kind), bText, cText, dims, units_)) return {fault};
        if (const auto geometry = GeometryFault(*kind, dims))
            return {AddFault{AddFault::Kind::Geometry, std::string(*geometry)}};
        // Uses the count as stored above. The result is not held at zero: an aperture of 3 taken
        // from a volume of 2 leaves -1.
        const long double solid = SolidsVolume(*kind, dims, count, units_);
        fields_.volume = static_cast<float>(adds ? solid + fields_.volume : fields_.volume - solid);
    }
    // Reached without a solid too, so that a new density alone still changes the weight.
    Reweigh();
    return {std::nullopt, kind.has_value()};
}

void CalcState::AddModel(ShapeSide side, std::string_view densityText, int quantity, std::string_view volumeText)
{
    if (const auto fault = TryAddModel(side, densityText, quantity, volumeText)) fault->Raise();
}

std::optional<AddFault> CalcState::TryAddModel(ShapeSide side, std::string_view densityText, int quantity,
                                               std::string_view volumeText)
{
    const bool adds = side == ShapeSide::Objects;
    float& count = adds ? fields_.objectQuantity : fields_.apertureQuantity;
    char quantityDigits[16];
    if (auto fault = ReadInto(fields_.density, TryReadNumber(densityText))) return fault;
    if (adds)
        if (auto fault = ReadInto(count, ReadQuantity(quantity, quantityDigits))) return fault;
    TakeSnapshot();
    // The volume text is read into a local, so a failing read leaves the running volume untouched,
    // though the snapshot has been taken.
    float volume = 0;
    if (auto fault = ReadInto(volume, TryReadNumber(volumeText))) return fault;
    if (!adds)
        if (auto fault = ReadInto(count, ReadQuantity(quantity, quantityDigits))) return fault;
    const long double model = ModelsVolume(volume, count, units_);
    fields_.volume = static_cast<float>(adds ? model + fields_.volume : fields_.volume - model);
    Reweigh();
    return std::nullopt;
}

// Volume, weight and the density behind that weight go back together; the density field,
// dimensions and quantities stay. The undo values are not used up, so a second call in a row
// changes nothing more.
void CalcState::UndoLast()
{
    fields_.weight = fields_.undoWeight;
    fields_.volume = fields_.undoVolume;
    weighedDensity_ = undoWeighedDensity_;
}

void CalcState::SwitchUnits(Units to)
{
    // The factors must be taken before units_ is overwritten, as they depend on the units being
    // left.
    const auto factors = FactorsBetween(units_, to);
    units_ = to;
    if (!factors) return;
    // The undo values are converted as well, so an undo after the switch puts back totals in the
    // new units.
    for (float* volume : {&fields_.volume, &fields_.undoVolume}) *volume = Converted(*volume, factors->volume);
    for (float* weight : {&fields_.weight, &fields_.undoWeight}) *weight = Converted(*weight, factors->weight);
    fields_.density = Converted(fields_.density, factors->density);
    // The density the weight was worked out with goes along, so that an entry showing the
    // converted density still reads as the one the weight was worked out with.
    for (std::optional<float>* weighed : {&weighedDensity_, &undoWeighedDensity_})
        if (*weighed) **weighed = Converted(**weighed, factors->density);
}

// The undo fields are cleared too, so an undo right after a reset gives zeros. The snapshot count
// is kept and goes on rising.
void CalcState::ResetAll()
{
    fields_ = CalcFields{};
    weighedDensity_.reset();
    undoWeighedDensity_.reset();
}

}  // namespace pondrix
