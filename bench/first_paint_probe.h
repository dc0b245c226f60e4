// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe: notes the moment the first top-level window has been painted and shown,
// prints it as CLOCK_MONOTONIC nanoseconds, and ends the event loop.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>

// Called once, at the first painted frame. It has a plain C name and is never inlined, so an
// instruction count can stop there: valgrind --tool=callgrind --dump-after=pondrix_first_frame
// writes everything from exec to this point into a dump of its own.
extern "C" [[gnu::noinline]] inline void pondrix_first_frame(long long clock_ns)
{
    std::printf("first_paint_ns %lld\n", clock_ns);
    std::fflush(stdout);
}

namespace pondrix::bench {

class TFirstPaintProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (done_ || event->type() != QEvent::Expose)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || window->parent() || window->type() != Qt::Window)
            return false;
        // Let the window handle its expose now: the widgets paint into the backing store and
        // the store is flushed to the screen before the clock is read.
        watched->event(event);
        if (!window->isExposed())
            return true;
        done_ = true;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        pondrix_first_frame(static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        return true;
    }

private:
    bool done_ = false;
};

}  // namespace pondrix::bench
