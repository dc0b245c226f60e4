#include "batch_runner.h"

#include "materials.h"
#include "number_text.h"

#include <exception>

namespace pondrix::batch {

namespace {

// The density entry's text when the window opens and after a reset.
constexpr std::string_view DENSITY_START = "0";

}  // namespace

std::string ErrorBoxText(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

TBatchRunner::TBatchRunner(std::string decimalSeparator)
    : decimalSeparator_(std::move(decimalSeparator)), densityText_(DENSITY_START)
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
        densityText_ = ChooseMaterial(state_, step.material, decimalSeparator_);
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
        densityText_ = DENSITY_START;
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
