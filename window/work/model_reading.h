// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a model as a job that runs on a thread of its own while the window waits, with the
// progress dialog and Cancel that Open uses.
#pragma once

#include "model/model_loader.h"
#include "window/work/progress_wait.h"

#include <atomic>

namespace pondrix {

class TModelReadingJob final : public TCancellableWork {
public:
    explicit TModelReadingJob(model::TModelRequest request);

    // Loads the model module on first use, then reads and measures the model. Any thread may
    // run it; it stops soon after Cancel.
    void Run() override;
    void Cancel() override { cancelled_ = true; }
    int PerMille() const override { return perMille_; }

    // Once Run has returned.
    const model::TModelReading& Result() const { return result_; }

private:
    model::TModelRequest request_;
    std::atomic<bool> cancelled_{false};
    std::atomic<int> perMille_{0};
    model::TModelReading result_;
};

}  // namespace pondrix
