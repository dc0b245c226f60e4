// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a step does: the texts a step reads and leaves, for the window and the batch program alike.
#pragma once

#include "core/calc_state.h"
#include "core/material_catalogue.h"
#include "core/parts_list.h"
#include "core/pieces.h"
#include "core/solid_texts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pondrix {

// What the window shows once a step is done.
struct SessionView {
    std::string material;              // the material box
    std::string density;               // the density entry
    std::string volume;                // the volume field, empty until the first add or undo
    std::string weight;                // the weight field, likewise
    SolidTexts object;                 // the object panel as its last add read it
    SolidTexts aperture;               // the aperture panel likewise
    std::string error;                 // the error box's text if the step failed, else empty
    bool added = false;                // the step was an add whose type named a solid, and it did not fail
    Units units = Units::Millimetres;  // the units of the entries and fields, and their labels
    int pieces = MIN_PIECES;           // how many identical parts the steps describe
    std::string price;                 // the price entry: per kilogram, per pound in inches; empty for none
    std::string currency;              // the currency symbol of that price
    std::string part;                  // the part's name or number
    std::string note;
    bool operator==(const SessionView&) const = default;
};

// One calculation as the window runs it: each step takes the texts it reads, makes its one
// core call and returns what the window then shows. A failed step keeps what its operation
// had already stored, leaves the result texts as they were, and carries the error box's text.
class Session {
public:
    // The texts the window opens with and Reset puts back.
    static constexpr std::string_view MATERIAL_START = "Choose Material";
    static constexpr std::string_view TYPE_START = "Choose Type";
    static constexpr std::string_view ENTRY_START = "0";

    // Whether the session keeps the steps it takes as a parts list. A long batch run keeps
    // none, so that its memory stays flat.
    enum class Keeping { Nothing, PartsList };

    // The separator shown in the density and result texts; the reader takes "." and ","
    // whatever it is.
    explicit Session(std::string decimalSeparator = ".", Keeping keeping = Keeping::Nothing);
    void SetDecimalSeparator(std::string decimalSeparator) { decimalSeparator_ = std::move(decimalSeparator); }
    const std::string& DecimalSeparator() const { return decimalSeparator_; }
    // The currency symbol a price taken from a material is in, as the locale names it.
    void SetCurrency(std::string currency) { currency_ = std::move(currency); }
    const std::string& Currency() const { return currency_; }
    // The materials the material box offers: the built-in ones unless others are set.
    void SetMaterials(MaterialCatalogue materials) { materials_ = std::move(materials); }
    const MaterialCatalogue& Materials() const { return materials_; }

    // The material box signals a change of its text only: naming the text it already holds
    // changes nothing. Another text takes a known material's density into the state and
    // writes the state's density into the density entry; the step keeps that text as its
    // density. A material with a density of its own also puts its price into the price entry,
    // or empties it where it has none, and a price step of its own is kept after it when that
    // changes the price; a list run again takes the price from that step.
    const SessionView& ChooseMaterial(std::string_view materialText);
    // The density entry's text as the next add reads it.
    const SessionView& TypeDensity(std::string_view densityText);
    // An add reads the density entry; a text other than the one the last step left is kept in
    // the parts list as a density step of its own before the add.
    const SessionView& AddObject(std::string_view densityText, const SolidTexts& object);
    const SessionView& AddAperture(std::string_view densityText, const SolidTexts& aperture);
    // Either of the two, by the side of the panel the texts come from.
    const SessionView& AddSolid(ShapeSide side, std::string_view densityText, const SolidTexts& solid);
    // A model measured from its file, on its side, read as the solids' adds read theirs.
    const SessionView& AddModel(std::string_view densityText, const ModelTexts& model);
    // A step that cannot be taken at all, as a model whose file cannot be measured: the texts
    // and the state stay as they were, and the error box shows the message. The parts list
    // keeps the step with it, as it keeps a failed step.
    const SessionView& Refuse(const PartsStep& step, std::string_view message);
    const SessionView& Undo();
    // How many identical parts are made of the steps; no total of one piece changes. A count
    // outside MIN_PIECES to MAX_PIECES fails, and is neither taken nor kept.
    const SessionView& SetPieces(int pieces);
    // The price entry's text per weight unit, read by ReadNumber's rules, with its currency
    // symbol; an empty text is no price. A price below zero or one that does not read fails,
    // and is neither taken nor kept, nor is a currency symbol of more than CURRENCY_CHARACTERS.
    const SessionView& SetPrice(std::string_view priceText, std::string_view currency);
    // The part's name or number, and its note: free texts of at most PART_CHARACTERS and
    // NOTE_CHARACTERS; a longer one fails and is neither taken nor kept.
    const SessionView& SetPart(std::string_view part);
    const SessionView& SetNote(std::string_view note);
    // Back to the texts the window opens with; the result fields become empty and a new parts
    // list starts, of one piece, with no price, part or note. The units stay, or become those
    // given.
    const SessionView& Reset();
    const SessionView& Reset(Units units);
    // Converts the state into the units given (CalcState::SwitchUnits); the density entry and
    // the result fields shown so far show the converted values, the panels keep what was
    // typed. A list kept in other units than millimetres opens with the units step it started
    // in, so that it runs again from a fresh start as it ran here.
    const SessionView& SwitchUnits(Units units);
    // Runs a step as a list holds it, with the density the steps before it left. A material
    // step that names an own material, or no item of the box, takes the density it recorded,
    // if it has one, as the window that took it had it: the own material may have another
    // density here, or now.
    const SessionView& Take(const PartsStep& step);

    const SessionView& View() const { return view_; }
    const CalcState& State() const { return state_; }
    // The totals shown now, of one piece and of all pieces, with their costs where a price is
    // given.
    PieceTotals Totals() const;
    // The price per weight unit the entry reads as, if any.
    std::optional<float> Price() const { return price_; }
    // The steps since the start or the last Reset, each with what was shown after it.
    const PartsList& Steps() const { return steps_; }
    // The last step kept, as Steps() holds it, until the next step is taken; for a reader of a
    // long list that looks at each step as it is kept.
    const PartsStep& LastKept() const { return kept_; }
    // The density step that the next add would keep first, as AddSolid does, when the density
    // entry holds a text other than the one the last step left; with what is shown now. A list
    // saved with it after the steps brings back the entry as typed.
    std::optional<PartsStep> PendingDensityStep(std::string_view densityText) const;
    // The steps a list saved now keeps after Steps() so that it opens as the window shows it:
    // that density step, after the units step the list would open with where it holds no step
    // yet.
    std::vector<PartsStep> PendingSteps(std::string_view densityText) const;

    // The panel of a window that has just opened or been reset.
    static SolidTexts StartingPanel();

private:
    template <typename Operation>
    const SessionView& Perform(Operation operation);
    const SessionView& ChooseMaterial(std::string_view materialText, std::string_view recordedDensity, bool fromBox);
    // Takes the price, which the view then shows; a step of its own where it is no new one.
    void TakePrice(std::optional<float> price, std::string_view currency);
    void ShowTotals();
    // Keeps a step of that kind with its texts (a solid's only for an add, the units only for
    // a units step, a model's only for a model step) and what is shown now, built in a step of
    // the session's own whose strings keep their storage; after the units step an empty list
    // opens with, if any.
    void Keep(StepKind kind, std::string_view material, std::string_view density, const SolidTexts* solid = nullptr,
              Units units = Units::Millimetres, const ModelTexts* model = nullptr);
    void KeepPrice();
    // The units step an empty list opens with before its first other step, if any.
    std::optional<PartsStep> OpeningUnitsStep(StepKind next) const;

    std::string decimalSeparator_;
    Keeping keeping_;
    MaterialCatalogue materials_;
    PartsList steps_;
    PartsStep kept_;
    CalcState state_;
    SessionView view_;
    std::string currency_;
    std::optional<float> price_;
};

}  // namespace pondrix
