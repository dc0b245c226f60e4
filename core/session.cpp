// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include "error_text.h"
#include "materials.h"
#include "number_text.h"

#include <exception>

namespace pondrix {

Session::Session(std::string decimalSeparator) : decimalSeparator_(std::move(decimalSeparator)) { Reset(); }

SolidTexts Session::StartingPanel()
{
    const std::string entry(ENTRY_START);
    return {std::string(TYPE_START), entry, entry, entry, MIN_QUANTITY};
}

template <typename Operation>
const SessionView& Session::Perform(Operation operation)
{
    view_.error.clear();
    try {
        operation();
    } catch (const std::exception& failure) {
        view_.error = ErrorBoxText(failure.what());
    }
    return view_;
}

const SessionView& Session::ChooseMaterial(std::string_view materialText)
{
    return Perform([&] {
        if (materialText == view_.material) return;
        view_.material = materialText;
        view_.density = pondrix::ChooseMaterial(state_, materialText, decimalSeparator_);
    });
}

const SessionView& Session::TypeDensity(std::string_view densityText)
{
    return Perform([&] { view_.density = densityText; });
}

const SessionView& Session::AddObject(std::string_view densityText, const SolidTexts& object)
{
    return Perform([&] {
        // The text may be the one the view holds.
        view_.density = std::string(densityText);
        view_.object = object;
        state_.AddObject(view_.density, object.quantity, object.type, object.a, object.b, object.c);
        ShowTotals();
    });
}

const SessionView& Session::AddAperture(std::string_view densityText, const SolidTexts& aperture)
{
    return Perform([&] {
        // The text may be the one the view holds.
        view_.density = std::string(densityText);
        view_.aperture = aperture;
        state_.AddAperture(view_.density, aperture.type, aperture.a, aperture.quantity, aperture.b, aperture.c);
        ShowTotals();
    });
}

const SessionView& Session::Undo()
{
    return Perform([&] {
        state_.UndoLast();
        ShowTotals();
    });
}

const SessionView& Session::Reset()
{
    return Perform([&] {
        state_.ResetAll();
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
