// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/work/progress_wait.h"

#include <QEventLoop>
#include <QLabel>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <memory>

namespace pondrix {

namespace {

TProgressSeam& Seam()
{
    static TProgressSeam seam;
    return seam;
}

constexpr std::chrono::milliseconds PROGRESS_TICK{50};

// The dialog, modal to the window; its label shows the text as it is, whatever it holds.
std::unique_ptr<QProgressDialog> NewProgressDialog(QWidget& window, const QString& text)
{
    auto dialog = std::make_unique<QProgressDialog>(&window);
    auto* label = new QLabel(dialog.get());
    label->setTextFormat(Qt::PlainText);
    dialog->setLabel(label);
    dialog->setLabelText(text);
    dialog->setCancelButtonText(QStringLiteral("Cancel"));
    dialog->setRange(0, 1000);
    dialog->setMinimumDuration(0);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAccessibleName(text);
    return dialog;
}

}  // namespace

void SetProgressSeam(TProgressSeam seam) { Seam() = std::move(seam); }

// A dialog once shown stays at least this long, so that it does not flash by when the work
// ends just after it shows, and the window comes back from it as from any dialog.
constexpr std::chrono::milliseconds LEAST_SHOWN{200};

bool RunWithProgress(QWidget& window, const QString& label, TCancellableWork& work)
{
    bool cancelled = false;
    bool leave = true;  // whether the work's end ends the wait: not while the dialog is new
    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create([&work] { work.Run(); }));
    QObject::connect(worker.get(), &QThread::finished, &loop, [&] {
        if (leave)
            loop.quit();
    });
    worker->start();

    // Until the dialog shows, only timers, paints and the like are handled.
    QTimer::singleShot(Seam().delay, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    std::unique_ptr<QProgressDialog> dialog;
    QTimer tick;
    if (!worker->isFinished()) {
        dialog = NewProgressDialog(window, label);
        QObject::connect(dialog.get(), &QProgressDialog::canceled, &loop, [&] {
            cancelled = true;
            work.Cancel();
        });
        QObject::connect(&tick, &QTimer::timeout, dialog.get(), [&] { dialog->setValue(work.PerMille()); });
        tick.start(PROGRESS_TICK);
        dialog->setValue(work.PerMille());
        dialog->show();
        leave = false;
        QTimer::singleShot(LEAST_SHOWN, &loop, [&] {
            leave = true;
            if (worker->isFinished())
                loop.quit();
        });
        if (Seam().shown)
            Seam().shown(*dialog);
        loop.exec();
    }
    // The loop also ends when the program quits; the work then stops where it is.
    if (!worker->isFinished()) {
        cancelled = true;
        work.Cancel();
    }
    worker->wait();
    return !cancelled;
}

}  // namespace pondrix
