// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens one parts list in the real main window, as Open does, and prints one JSON line: the
// time Open took, the longest the event loop went without running a zero-interval timer, how
// often and how regularly the window repainted while it asked for a frame every 16 ms, the
// boxes shown and the process's peak memory; then the CPU time the same job takes on this
// thread alone, the floor of Open. One list a process, so that the peak is the list's. With
// --no-frames the window is not asked to repaint, as when nobody moves anything over it, and
// the event loop is not kept busy either, so that the time is Open's alone (and callgrind counts
// nothing of the loop's waiting). With --save OUT the window then saves the list it opened to
// OUT, timed and watched the same way. With --job-only nothing but the job runs, on this
// thread, for callgrind (--toggle-collect='pondrix::TListOpening::Run()').
//   list_open_bench [--no-frames] [--save OUT] [--job-only] FILE
#include "window/base/message_box.h"
#include "window/main_window/main_window.h"
#include "window/shell/app_shell.h"
#include "window/work/list_opening.h"
#include "window/work/parts_list_actions.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

long PeakKib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double Ms(qint64 nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

qint64 ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Times the gaps between the events it sees of one kind.
class TGaps : public QObject {
public:
    TGaps(const QElapsedTimer& clock, QEvent::Type type) : clock_(clock), type_(type) {}
    void Start() { last_ = clock_.nsecsElapsed(); }
    qint64 Longest() const { return longest_; }
    int Count() const { return count_; }
    void Seen()
    {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
        ++count_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == type_)
            Seen();
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& clock_;
    QEvent::Type type_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
    int count_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool frames = true;
    bool jobOnly = false;
    QString savePath;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--no-frames") == 0)
            frames = false;
        else if (std::strcmp(argv[i], "--job-only") == 0)
            jobOnly = true;
        else if (std::strcmp(argv[i], "--save") == 0 && i + 2 < argc)
            savePath = QString::fromLocal8Bit(argv[++i]);
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: list_open_bench [--no-frames] [--save OUT] [--job-only] FILE\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[argc - 1]);
    if (jobOnly) {
        pondrix::TListOpening job(path, ".", {});
        const qint64 cpuStart = ThreadCpuNs();
        job.Run();
        std::printf("{\"job_alone_cpu_ms\": %.1f, \"steps\": %ld}\n", Ms(ThreadCpuNs() - cpuStart), job.Result().steps);
        return 0;
    }
    // The window keeps the list it opens in its state folder; this one is the benchmark's own.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    pondrix::TAppShell app(argc, argv);
    QStringList boxes;
    pondrix::SetErrorSink([&](const QString& text, const QString&) { boxes << text.left(200); });
    pondrix::TForm1 form(app.Help());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the window was not shown");
    QCoreApplication::processEvents();
    const long startKib = PeakKib();

    QElapsedTimer clock;
    clock.start();
    TGaps ticks(clock, QEvent::None);
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] { ticks.Seen(); });
    TGaps paints(clock, QEvent::Paint);
    form.installEventFilter(&paints);
    QTimer frame;
    frame.setInterval(16);
    QObject::connect(&frame, &QTimer::timeout, [&] { form.update(); });

    const qint64 start = clock.nsecsElapsed();
    ticks.Start();
    paints.Start();
    if (frames) {
        tick.start();
        frame.start();
    }
    form.PartsListActions().OpenFile(path);
    const qint64 end = clock.nsecsElapsed();
    ticks.Seen();
    paints.Seen();
    tick.stop();
    frame.stop();

    // Saving what was opened, watched as Open is.
    double saveMs = 0;
    double saveStallMs = 0;
    double saveWithoutRepaintMs = 0;
    if (!savePath.isEmpty() && !form.Work().CurrentSession().Steps().empty()) {
        pondrix::SetFileChooser([&](QWidget*, pondrix::FileChoice, const QString&) { return savePath; });
        TGaps saveTicks(clock, QEvent::None);
        QObject::disconnect(&tick, nullptr, nullptr, nullptr);
        QObject::connect(&tick, &QTimer::timeout, [&] { saveTicks.Seen(); });
        TGaps savePaints(clock, QEvent::Paint);
        form.removeEventFilter(&paints);
        form.installEventFilter(&savePaints);
        const qint64 saveStart = clock.nsecsElapsed();
        saveTicks.Start();
        savePaints.Start();
        if (frames) {
            tick.start();
            frame.start();
        }
        form.PartsListActions().Save();
        const qint64 saveEnd = clock.nsecsElapsed();
        saveTicks.Seen();
        savePaints.Seen();
        tick.stop();
        frame.stop();
        saveMs = Ms(saveEnd - saveStart);
        saveStallMs = Ms(saveTicks.Longest());
        saveWithoutRepaintMs = Ms(savePaints.Longest());
    }

    const long peak = PeakKib();
    const qint64 steps = qint64(form.Work().CurrentSession().Steps().size());
    pondrix::TListOpening job(path, ".", {});
    const qint64 cpuStart = ThreadCpuNs();
    job.Run();
    const qint64 jobCpu = ThreadCpuNs() - cpuStart;

    QString shown = boxes.join(QStringLiteral(" | "));
    shown.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    std::printf(
        "{\"open_ms\": %.1f, \"longest_stall_ms\": %.1f, \"repaints\": %d, \"longest_without_repaint_ms\": %.1f, "
        "\"job_alone_cpu_ms\": %.1f, \"steps_kept\": %lld, \"peak_rss_kib\": %ld, \"rss_before_open_kib\": %ld, "
        "\"save_ms\": %.1f, \"save_longest_stall_ms\": %.1f, \"save_longest_without_repaint_ms\": %.1f, "
        "\"boxes\": \"%s\"}\n",
        Ms(end - start), Ms(ticks.Longest()), paints.Count() - 1, Ms(paints.Longest()), Ms(jobCpu), steps, peak,
        startKib, saveMs, saveStallMs, saveWithoutRepaintMs, qPrintable(shown));
    return 0;
}
