// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session.h"

#include "core/error_text.h"
#include "core/materials.h"
#include "core/number_text.h"

#include <exception>

namespace pondrix {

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

std::optional<PartsStep> Session::OpeningUnitsStep(StepKind next) const
{
    // A list starts with every field zero, so whichever units a units step names first, it
    // leaves the fields as they stand.
    if (!steps_.empty() || next == StepKind::Units || view_.units == Units::Millimetres) return std::nullopt;
    return UnitsStep(view_.units);
}

// A session that keeps nothing builds no step.
template <typename MakeStep>
void Session::Keep(MakeStep makeStep)
{
    if (keeping_ == Keeping::Nothing) return;
    PartsStep step = makeStep();
    if (const auto opening = OpeningUnitsStep(step.kind)) steps_.push_back(*opening);
    step.volume = view_.volume;
    step.weight = view_.weight;
    step.error = view_.error;
    steps_.push_back(std::move(step));
}

const SessionView& Session::ChooseMaterial(std::string_view materialText) { return ChooseMaterial(materialText, {}); }

const SessionView& Session::ChooseMaterial(std::string_view materialText, std::string_view recordedDensity)
{
    bool changed = false;
    Perform([&] {
        if (materialText == view_.material) return;
        if (!recordedDensity.empty() && !materials_.IsItem(materialText))
            state_.SetDensity(ReadNumber(recordedDensity));
        view_.material = materialText;
        view_.density = pondrix::ChooseMaterial(state_, materials_, materialText, decimalSeparator_);
        changed = true;
    });
    Keep([&] { return MaterialStep(materialText, changed ? std::string_view(view_.density) : std::string_view()); });
    return view_;
}

const SessionView& Session::TypeDensity(std::string_view densityText)
{
    Perform([&] { view_.density = densityText; });
    Keep([&] { return DensityStep(view_.density); });
    return view_;
}

std::optional<PartsStep> Session::PendingDensityStep(std::string_view densityText) const
{
    if (densityText == view_.density) return std::nullopt;
    PartsStep step = DensityStep(densityText);
    step.volume = view_.volume;
    step.weight = view_.weight;
    return step;
}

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
        // Fields still empty stay so: nothing was added or undone, and the totals are zero.
        if (!view_.volume.empty()) ShowTotals();
    });
    Keep([&] { return UnitsStep(units); });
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
    if (densityText != view_.density) TypeDensity(densityText);
    const bool object = side == ShapeSide::Objects;
    Perform([&] {
        (object ? view_.object : view_.aperture) = solid;
        const bool named = state_.AddSolid(side, view_.density, solid.quantity, solid.type, solid.a, solid.b, solid.c);
        ShowTotals();
        view_.added = named;
    });
    Keep([&] { return SolidStep(object ? StepKind::Object : StepKind::Aperture, solid); });
    return view_;
}

const SessionView& Session::AddModel(std::string_view densityText, const ModelTexts& model)
{
    if (densityText != view_.density) TypeDensity(densityText);
    Perform([&] {
        state_.AddModel(model.side, view_.density, model.quantity, model.volume);
        ShowTotals();
        view_.added = true;
    });
    Keep([&] { return ModelStep(model); });
    return view_;
}

const SessionView& Session::Refuse(const PartsStep& step, std::string_view message)
{
    view_.added = false;
    view_.error = ErrorBoxText(message);
    Keep([&] { return step; });
    return view_;
}

const SessionView& Session::Undo()
{
    Perform([&] {
        state_.UndoLast();
        ShowTotals();
    });
    Keep([] { return PlainStep(StepKind::Undo); });
    return view_;
}

const SessionView& Session::Take(const PartsStep& step)
{
    switch (step.kind) {
    case StepKind::Material:
        return ChooseMaterial(step.material, step.density);
    case StepKind::Density:
        return TypeDensity(step.density);
    case StepKind::Object:
    case StepKind::Aperture:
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
    }
    return view_;
}

const SessionView& Session::Reset() { return Reset(view_.units); }

const SessionView& Session::Reset(Units units)
{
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
    });
}

void Session::ShowTotals()
{
    view_.volume = FormatTotal(state_.Volume(), decimalSeparator_);
    view_.weight = FormatTotal(state_.Weight(), decimalSeparator_);
}

}  // namespace pondrix
