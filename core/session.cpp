// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session.h"

#include "core/cost.h"
#include "core/error_text.h"
#include "core/materials.h"
#include "core/number_text.h"
#include "core/own_materials.h"
#include "core/part_label.h"
#include "core/utf8_text.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace pondrix {

// Carries out the steps of a calculation and keeps three things in agreement: state_ with the
// numbers, view_ with the texts shown, and steps_ with the list to run again. An action does its
// work inside Perform, which turns an exception into view_.error; Keep then records the step with
// the texts view_ holds at that moment, so it has to come after the work. Take sends a recorded
// step through the same actions, so a list is run by the code that made it. Reset empties the list
// and restores the starting texts, and the constructor begins with it.
Session::Session(std::string decimalSeparator, Keeping keeping)
    : decimalSeparator_(std::move(decimalSeparator)), keeping_(keeping)
{
    Reset();
}

SolidTexts Session::StartingPanel()
{
    const std::string entry(ENTRY_START);
    return {std::string(TYPE_START), entry, entry, entry, MIN_QUANTITY};
}

// Nothing is rolled back when the operation throws: what it changed up to then stays, so the order
// inside an operation decides what a failed step leaves behind.
template <typename Operation>
const SessionView& Session::Perform(Operation operation)
{
    view_.error.clear();
    view_.added = false;
    try {
        operation();
    } catch (const std::exception& failure) {
        view_.error = ErrorBoxText(failure.what());
    }
    return view_;
}

// A list that begins in inches has to say so, so its first step gets a units step in front: a
// density typed after a reset in inches is kept as units, then density. The totals in that units
// step stay empty, as a switch on empty fields leaves them.
std::optional<PartsStep> Session::OpeningUnitsStep(StepKind next) const
{
    // A list starts with every field zero, so whichever units a units step names first, it
    // leaves the fields as they stand.
    if (!steps_.empty() || next == StepKind::Units || view_.units == Units::Millimetres) return std::nullopt;
    return UnitsStep(view_.units);
}

// Fills the one member kept_ again for each step, so its strings can reuse their storage. Each
// field must therefore be assigned or cleared here; one left out would carry the text of an
// earlier step into this record.
void Session::Keep(StepKind kind, std::string_view material, std::string_view density, const SolidTexts* solid,
                   Units units, const ModelTexts* model)
{
    if (keeping_ == Keeping::Nothing) return;
    if (const auto opening = OpeningUnitsStep(kind)) steps_.push_back(*opening);
    kept_.kind = kind;
    kept_.units = units;
    kept_.material = material;
    kept_.density = density;
    if (solid) {
        kept_.solid = *solid;
    } else {
        kept_.solid.type.clear();
        kept_.solid.a.clear();
        kept_.solid.b.clear();
        kept_.solid.c.clear();
        kept_.solid.quantity = SolidTexts{}.quantity;
    }
    if (model) {
        kept_.model = *model;
    } else {
        kept_.model.file.clear();
        kept_.model.volume.clear();
        kept_.model.sha256.clear();
        kept_.model.side = ModelTexts{}.side;
        kept_.model.quantity = ModelTexts{}.quantity;
    }
    kept_.volume = view_.volume;
    kept_.weight = view_.weight;
    kept_.error = view_.error;
    steps_.push_back(kept_);
}

const SessionView& Session::ChooseMaterial(std::string_view materialText)
{
    return ChooseMaterial(materialText, {}, true);
}

const SessionView& Session::ChooseMaterial(std::string_view materialText, std::string_view recordedDensity,
                                           bool fromBox)
{
    // Stays false both when the material is already chosen and when the choice throws; the step is
    // then kept with an empty density, meaning that the density entry was not changed.
    bool changed = false;
    Perform([&] {
        if (materialText == view_.material) return;
        // A list weighed an own material, or one this machine lacks, with the density it
        // recorded, whatever the material's density is here now; the built-in materials never
        // change.
        if (!recordedDensity.empty() && (materials_.IsOwn(materialText) || !materials_.IsItem(materialText))) {
            state_.SetDensity(ReadNumber(recordedDensity));
            view_.density = FormatDensity(state_.Density(), decimalSeparator_);
        } else {
            view_.density = pondrix::ChooseMaterial(state_, materials_, materialText, decimalSeparator_);
        }
        view_.material = materialText;
        changed = true;
    });
    Keep(StepKind::Material, materialText, changed ? std::string_view(view_.density) : std::string_view());
    // A material of its own density brings its price, or none.
    if (fromBox && changed && materials_.Density(materialText)) {
        // Only a choice from the box gets here. A list being run has price steps of its own, and a
        // price taken here as well would add one to them.
        const auto price = materials_.Price(materialText);
        const std::optional<float> inUnits = price ? std::optional<float>(PriceIn(view_.units, *price)) : std::nullopt;
        if (inUnits != price_) TakePrice(inUnits, currency_);
    }
    return view_;
}

void Session::TakePrice(std::optional<float> price, std::string_view currency)
{
    price_ = price;
    view_.price = price ? FormatDensity(*price, decimalSeparator_) : std::string();
    view_.currency = price ? std::string(currency) : std::string();
    KeepPrice();
}

// A price step holds its currency symbol where a solid step holds its type.
void Session::KeepPrice()
{
    SolidTexts currency{};
    currency.type = view_.currency;
    Keep(StepKind::Price, {}, view_.price, &currency);
}

const SessionView& Session::TypeDensity(std::string_view densityText)
{
    Perform([&] { view_.density = densityText; });
    Keep(StepKind::Density, {}, view_.density);
    return view_;
}

// Gives the step TypeDensity would keep for this text, without changing the session. Its error
// stays empty and its totals are those already shown, because typing a density recalculates
// nothing.
std::optional<PartsStep> Session::PendingDensityStep(std::string_view densityText) const
{
    if (densityText == view_.density) return std::nullopt;
    PartsStep step = DensityStep(densityText);
    step.volume = view_.volume;
    step.weight = view_.weight;
    return step;
}

// The steps an add would put in front of its own: for an empty list in inches and an edited
// density, the units step and then the density step; none where the text is unchanged.
std::vector<PartsStep> Session::PendingSteps(std::string_view densityText) const
{
    std::vector<PartsStep> pending;
    const auto density = PendingDensityStep(densityText);
    if (!density) return pending;
    if (const auto opening = OpeningUnitsStep(StepKind::Density)) pending.push_back(*opening);
    pending.push_back(*density);
    return pending;
}

const SessionView& Session::SwitchUnits(Units units)
{
    Perform([&] {
        if (units == view_.units) return;
        state_.SwitchUnits(units);
        view_.units = units;
        view_.density = FormatDensity(state_.Density(), decimalSeparator_);
        // A price is per weight unit: the pound's is the kilogram's times 0.45359237.
        if (price_) {
            // view_.units already holds the new units here, so the old ones are named as the other
            // of the two. A price of 2.00 per kilogram becomes 2 times 0.45359237, about 0.907 per
            // pound. No price step is kept, because taking the units step again repeats the
            // conversion.
            price_ =
                Converted(*price_, PriceFactor(units == Units::Inches ? Units::Millimetres : Units::Inches, units));
            view_.price = FormatDensity(*price_, decimalSeparator_);
        }
        // Fields still empty stay so: nothing was added or undone, and the totals are zero.
        if (!view_.volume.empty()) ShowTotals();
    });
    Keep(StepKind::Units, {}, {}, nullptr, units);
    return view_;
}

const SessionView& Session::AddObject(std::string_view densityText, const SolidTexts& object)
{
    return AddSolid(ShapeSide::Objects, densityText, object);
}

const SessionView& Session::AddAperture(std::string_view densityText, const SolidTexts& aperture)
{
    return AddSolid(ShapeSide::Apertures, densityText, aperture);
}

const SessionView& Session::AddSolid(ShapeSide side, std::string_view densityText, const SolidTexts& solid)
{
    // An edited density becomes a step of its own ahead of the solid, so that a run of the list
    // sets it before the solid is added.
    if (densityText != view_.density) TypeDensity(densityText);
    const bool object = side == ShapeSide::Objects;
    Perform([&] {
        (object ? view_.object : view_.aperture) = solid;
        // A failed read is the step's outcome, not an exception: a list of failing adds runs
        // as fast as any other.
        const AddOutcome outcome =
            state_.TryAddSolid(side, view_.density, solid.quantity, solid.type, solid.a, solid.b, solid.c);
        // The return leaves only the lambda, so Keep still records the failed add, with its error
        // and the totals shown before it.
        if (outcome.fault) {
            view_.error = ErrorBoxText(outcome.fault->Message());
            return;
        }
        ShowTotals();
        view_.added = outcome.named;
    });
    Keep(object ? StepKind::Object : StepKind::Aperture, {}, {}, &solid);
    return view_;
}

const SessionView& Session::AddModel(std::string_view densityText, const ModelTexts& model)
{
    if (densityText != view_.density) TypeDensity(densityText);
    Perform([&] {
        // The panels stay as they are, and the volume is handed on as its text in mm³, whatever
        // the units in use.
        if (const auto fault = state_.TryAddModel(model.side, view_.density, model.quantity, model.volume)) {
            view_.error = ErrorBoxText(fault->Message());
            return;
        }
        ShowTotals();
        view_.added = true;
    });
    Keep(StepKind::Model, {}, {}, nullptr, Units::Millimetres, &model);
    return view_;
}

// Keeps a step that could not be carried out, with the message as its error. The state and the
// totals are not touched; no operation runs, so the added flag is cleared here instead of in
// Perform.
const SessionView& Session::Refuse(const PartsStep& step, std::string_view message)
{
    view_.added = false;
    view_.error = ErrorBoxText(message);
    Keep(step.kind, step.material, step.density, &step.solid, step.units,
         step.kind == StepKind::Model ? &step.model : nullptr);
    return view_;
}

const SessionView& Session::Undo()
{
    Perform([&] {
        state_.UndoLast();
        ShowTotals();
    });
    Keep(StepKind::Undo, {}, {});
    return view_;
}

const SessionView& Session::SetPrice(std::string_view priceText, std::string_view currency)
{
    // Read into a local first: price_ and the view's price and currency change only after both
    // texts have passed, so a refused price leaves the earlier one standing.
    std::optional<float> price;
    Perform([&] {
        if (DecodeUtf8(currency).size() > CURRENCY_CHARACTERS)
            throw std::invalid_argument("'" + ShortenedPiece(currency) + "' is no currency symbol");
        const OwnPrice read = ReadOwnPrice(priceText);
        if (!read.fault.empty()) throw std::invalid_argument(PriceFault(priceText));
        price = read.price;
    });
    // A text that is no price is kept nowhere: a list holds only prices it reads.
    if (!view_.error.empty()) return view_;
    price_ = price;
    view_.price = PriceText(priceText, decimalSeparator_);
    view_.currency = price ? std::string(currency) : std::string();
    KeepPrice();
    return view_;
}

const SessionView& Session::SetPart(std::string_view part)
{
    Perform([&] {
        if (const auto fault = PartTextFault(part, PART_CHARACTERS, "the part's name"))
            throw std::invalid_argument(*fault);
        view_.part = part;
    });
    // Unlike a failed add, a refused name leaves no step: the error is shown, and the earlier name
    // stays in the view.
    if (view_.error.empty()) Keep(StepKind::Part, part, {});
    return view_;
}

const SessionView& Session::SetNote(std::string_view note)
{
    Perform([&] {
        if (const auto fault = PartTextFault(note, NOTE_CHARACTERS, "the note")) throw std::invalid_argument(*fault);
        view_.note = note;
    });
    if (view_.error.empty()) Keep(StepKind::Note, note, {});
    return view_;
}

const SessionView& Session::SetPieces(int pieces)
{
    Perform([&] {
        if (!IsPiecesCount(pieces)) throw std::invalid_argument(PiecesFault(std::to_string(pieces)));
        view_.pieces = pieces;
    });
    // A count that is no number of pieces is kept nowhere: a list holds only counts it reads.
    if (view_.error.empty()) {
        SolidTexts counted{};
        counted.quantity = pieces;
        Keep(StepKind::Pieces, {}, {}, &counted);
    }
    return view_;
}

PieceTotals Session::Totals() const
{
    PieceTotals totals{view_.pieces, view_.volume, view_.weight, {}, {}, state_.Volume() < 0};
    if (!view_.volume.empty()) {
        // Multiplies the stored numbers, not the shown texts, so that what a text rounds off is
        // not multiplied by the count.
        totals.allVolume = AllPiecesTotal(state_.Volume(), view_.pieces, decimalSeparator_);
        totals.allWeight = AllPiecesTotal(state_.Weight(), view_.pieces, decimalSeparator_);
        if (price_) {
            totals.cost = FormatCost(*price_, state_.Weight(), 1, decimalSeparator_);
            totals.allCost = FormatCost(*price_, state_.Weight(), view_.pieces, decimalSeparator_);
            totals.currency = view_.currency;
        }
    }
    return totals;
}

// The volume, weight and error recorded in the step are not read; the action works them out anew.
const SessionView& Session::Take(const PartsStep& step)
{
    switch (step.kind) {
    case StepKind::Material:
        return ChooseMaterial(step.material, step.density, false);
    case StepKind::Density:
        return TypeDensity(step.density);
    case StepKind::Object:
    case StepKind::Aperture:
        // SideOf has a side for both kinds that reach this line. Passing view_.density back makes
        // the comparison in AddSolid equal, so no density step is added beyond those in the list.
        return AddSolid(*SideOf(step.kind), view_.density, step.solid);
    case StepKind::Model:
        // A model without a volume was one that could not be measured.
        if (step.model.volume.empty()) return Refuse(step, "'" + step.model.file + "' has no recorded volume");
        return AddModel(view_.density, step.model);
    case StepKind::Undo:
        return Undo();
    case StepKind::Reset:
        return Reset();
    case StepKind::Units:
        return SwitchUnits(step.units);
    case StepKind::Pieces:
        return SetPieces(step.solid.quantity);
    case StepKind::Price:
        return SetPrice(step.density, step.solid.type);
    case StepKind::Part:
        return SetPart(step.material);
    case StepKind::Note:
        return SetNote(step.material);
    }
    return view_;
}

const SessionView& Session::Reset() { return Reset(view_.units); }

const SessionView& Session::Reset(Units units)
{
    // No reset step is kept: the list starts again empty, and where the units are inches, Keep
    // puts a units step in front of the next step unless that is one itself.
    steps_.clear();
    return Perform([&] {
        state_.ResetAll();
        state_.SwitchUnits(units);
        view_.units = units;
        view_.material = MATERIAL_START;
        view_.density = ENTRY_START;
        view_.volume.clear();
        view_.weight.clear();
        view_.object = StartingPanel();
        view_.aperture = StartingPanel();
        view_.pieces = MIN_PIECES;
        view_.price.clear();
        view_.currency.clear();
        view_.part.clear();
        view_.note.clear();
        price_.reset();
    });
}

// A volume text that is not empty is what SwitchUnits and Totals take as the sign that there are
// totals to show.
void Session::ShowTotals()
{
    view_.volume = FormatTotal(state_.Volume(), decimalSeparator_);
    view_.weight = FormatTotal(state_.Weight(), decimalSeparator_);
}

}  // namespace pondrix
