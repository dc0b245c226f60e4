// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The kernel's progress, told to the caller's progress function, whose answer stops the kernel.
#pragma once

#include <Message_ProgressIndicator.hxx>
#include <Message_ProgressRange.hxx>

#include <atomic>
#include <functional>

namespace pondrix::model {

// The work is done in stages; each stage's own progress runs from 0 to 1 within its share of
// the whole.
class TKernelProgress : public Message_ProgressIndicator {
public:
    explicit TKernelProgress(std::function<bool(double)> tell);

    // The next stage takes the share of the whole from where the last one ended to the end
    // given; the range returned runs over it, for the kernel's own progress scopes. Throws
    // TModelCancelled once the caller has answered false.
    Message_ProgressRange Stage(double end);
    // Throws TModelCancelled once the caller has answered false.
    void Check() const;

    Standard_Boolean UserBreak() override { return stopped_.load(); }
    void Show(const Message_ProgressScope& scope, const Standard_Boolean force) override;

private:
    std::function<bool(double)> tell_;
    std::atomic<bool> stopped_ = false;
    double stageStart_ = 0;
    double stageEnd_ = 0;
};

// Keeps the kernel from writing to the program's standard output, where pondrix-batch writes
// its table. Once for the process; safe to call from any thread.
void QuietKernel();

}  // namespace pondrix::model
