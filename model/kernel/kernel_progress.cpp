// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kernel/kernel_progress.h"

#include "model/kernel/model_fault.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <algorithm>
#include <mutex>

namespace pondrix::model {

TKernelProgress::TKernelProgress(std::function<bool(double)> tell) : tell_(std::move(tell)) {}

Message_ProgressRange TKernelProgress::Stage(double end)
{
    Check();
    stageStart_ = stageEnd_;
    stageEnd_ = end;
    if (tell_ && !tell_(stageStart_))
        stopped_ = true;
    Check();
    return Start();
}

void TKernelProgress::Check() const
{
    if (stopped_)
        throw TModelCancelled{};
}

void TKernelProgress::Show(const Message_ProgressScope&, const Standard_Boolean)
{
    // Called under the indicator's own lock; an exception must not leave through the kernel.
    const double done = stageStart_ + (stageEnd_ - stageStart_) * std::clamp(GetPosition(), 0.0, 1.0);
    if (tell_ && !stopped_ && !tell_(done))
        stopped_ = true;
}

void QuietKernel()
{
    static std::once_flag quiet;
    std::call_once(quiet, [] { Message::DefaultMessenger()->ChangePrinters().Clear(); });
}

}  // namespace pondrix::model
