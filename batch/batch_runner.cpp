// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_runner.h"

#include "materials.h"
#include "number_text.h"

#include <exception>

namespace pondrix::batch {

namespace {

// The density entry's and the material box's texts when the window opens and after a reset.
constexpr std::string_view DENSITY_START = "0";
constexpr std::string_view MATERIAL_START = "Choose Material";

}  // namespace

std::string ErrorBoxText(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

TBatchRunner::TBatchRunner(std::string decimalSeparator)
    : decimalSeparator_(std::move(decimalSeparator)), materialText_(MATERIAL_START), densityText_(DENSITY_START)
{
}

TShown TBatchRunner::Run(const TStep& step)
{
    shown_.error.clear();
    try {
        Perform(step);
    } catch (const std::exception& failure) {
        shown_.error = ErrorBoxText(failure.what());
    }
    return shown_;
}

void TBatchRunner::Perform(const TStep& step)
{
    switch (step.kind) {
    case StepKind::Material:
        // The box signals a change of its text only; naming the text it holds changes nothing.
        if (step.material == materialText_) return;
        materialText_ = step.material;
        densityText_ = ChooseMaterial(state_, materialText_, decimalSeparator_);
        return;
    case StepKind::Density:
        densityText_ = step.density;
        return;
    case StepKind::Object:
        state_.AddObject(densityText_, step.quantity, step.type, step.a, step.b, step.c);
        ShowTotals();
        return;
    case StepKind::Aperture:
        state_.AddAperture(densityText_, step.type, step.a, step.quantity, step.b, step.c);
        ShowTotals();
        return;
    case StepKind::Undo:
        state_.UndoLast();
        ShowTotals();
        return;
    case StepKind::Reset:
        state_.ResetAll();
        materialText_ = std::string(MATERIAL_START);
        densityText_ = std::string(DENSITY_START);
        shown_.volume.clear();
        shown_.weight.clear();
        return;
    }
}

void TBatchRunner::ShowTotals()
{
    shown_.volume = FormatTotal(state_.Volume(), decimalSeparator_);
    shown_.weight = FormatTotal(state_.Weight(), decimalSeparator_);
}

}  // namespace pondrix::batch
