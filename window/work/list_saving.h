// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the parts list as a job that may run on a thread of its own, as Open reads: the list
// is written and checked against the limits, then the file is written whole or not at all.
#pragma once

#include "core/parts_list.h"
#include "window/work/progress_wait.h"

#include <QString>

#include <atomic>
#include <string>
#include <vector>

namespace pondrix {

class TListSaving final : public TCancellableWork {
public:
    // The list given must stay as it is until Run has returned; the trailing steps are written
    // after it.
    TListSaving(QString path, const PartsList& steps, std::string decimalSeparator, std::vector<PartsStep> trailing);

    // Writes the list, then the file. Any thread may run it. Cancel stops it before the file is
    // written; once the file is being written, it is written whole.
    void Run() override;
    void Cancel() override { cancelled_ = true; }
    // How far Run has come, from 0 to 1000: writing the list takes the first half.
    int PerMille() const override { return perMille_; }

    // Once Run has returned: whether the file was written, and otherwise why not (empty where
    // it stopped at Cancel).
    bool Written() const { return written_; }
    const std::string& Fault() const { return fault_; }

private:
    QString path_;
    const PartsList& steps_;
    std::string decimalSeparator_;
    std::vector<PartsStep> trailing_;
    std::atomic<bool> cancelled_{false};
    std::atomic<int> perMille_{0};
    bool written_ = false;
    std::string fault_;
};

}  // namespace pondrix
