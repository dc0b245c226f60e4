// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for work that may take a while without holding up the window: the work runs on a
// thread of its own while the window keeps repainting, and a progress dialog with a Cancel
// button shows once it takes longer than half a second.
#pragma once

#include <QString>

#include <chrono>
#include <functional>

class QProgressDialog;
class QWidget;

namespace pondrix {

// Work that can be run on another thread, asked to stop, and asked how far it has come.
class TCancellableWork {
public:
    virtual void Run() = 0;
    virtual void Cancel() = 0;
    virtual int PerMille() const = 0;  // 0 to 1000

protected:
    ~TCancellableWork() = default;
};

inline constexpr std::chrono::milliseconds PROGRESS_DELAY{500};

// Runs the work and returns once it has ended: true if it ran to its end, false if the user
// cancelled it (or the program is quitting). Until the dialog shows, the keys and clicks the
// user gives wait until the work has ended; then the dialog keeps them from the window.
bool RunWithProgress(QWidget& window, const QString& label, TCancellableWork& work);

// Tests see the dialog as it shows, and may have it show at once.
struct TProgressSeam {
    std::chrono::milliseconds delay = PROGRESS_DELAY;
    std::function<void(QProgressDialog& dialog)> shown;
};
void SetProgressSeam(TProgressSeam seam);

}  // namespace pondrix
