// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs steps against the state the main window keeps: a density entry text and a CalcState.
#pragma once

#include "calc_state.h"
#include "step_reader.h"

#include <string>

namespace pondrix::batch {

// What the window shows after a step: the volume and weight fields, and the error box's text
// if the step failed (empty otherwise).
struct TShown {
    std::string volume;
    std::string weight;
    std::string error;
};

// The error box's text for a failure's message: a full stop is added unless the message is
// empty or its last character sorts at or before ".".
std::string ErrorBoxText(std::string message);

// Each step makes the call the window's handler makes, with the texts the controls would hold:
// a material that changes the material box's text goes through ChooseMaterial into the density
// text, a density replaces that text,
// an add reads it, and a reset puts back "0" and empties the result fields.
class TBatchRunner {
public:
    explicit TBatchRunner(std::string decimalSeparator);

    TShown Run(const TStep& step);

private:
    void Perform(const TStep& step);
    void ShowTotals();

    std::string decimalSeparator_;
    CalcState state_;
    std::string materialText_;
    std::string densityText_;
    TShown shown_;
};

}  // namespace pondrix::batch
