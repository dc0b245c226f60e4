// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs each step of a list through one session, as the window's controls would take it.
#pragma once

#include "session.h"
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

class TBatchRunner {
public:
    explicit TBatchRunner(std::string decimalSeparator) : session_(std::move(decimalSeparator)) {}

    TShown Run(const TStep& step);

private:
    Session session_;
};

}  // namespace pondrix::batch
