// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Add object" handler latency: from the click on the button to both result fields holding
// their new texts, over many clicks in one running window; each click's step is kept in the
// recovery file as in use, in a temporary state folder. Prints one JSON line.
//   latency_bench [clicks]
#include "window/main_window/main_window.h"
#include "window/shell/app_shell.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

template <typename T>
T* Find(const QWidget& form, const char* name)
{
    T* control = form.findChild<T*>(QString::fromLatin1(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Quantile(std::vector<double> samples, double q)
{
    std::sort(samples.begin(), samples.end());
    const auto at = static_cast<std::size_t>(q * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[at];
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const int clicks = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int warmup = 200;
    // The window keeps each step in its state folder; this one is the benchmark's own.
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    pondrix::TAppShell app(argc, argv);
    pondrix::TForm1 form(app.Help());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        qFatal("the window was not shown");

    // A filled-in object panel: iron, a 100 x 60 x 20 parallelepiped, two of them.
    const auto fillObjectPanel = [&form] {
        for (const char* box : {"ComboBox1", "ComboBox2"}) {
            Find<QComboBox>(form, box)->setCurrentIndex(-1);
            Find<QComboBox>(form, box)->setCurrentIndex(0);
        }
        Find<QLineEdit>(form, "Edit2")->setText(QStringLiteral("100"));
        Find<QLineEdit>(form, "Edit3")->setText(QStringLiteral("60"));
        Find<QLineEdit>(form, "Edit4")->setText(QStringLiteral("20"));
        Find<QSpinBox>(form, "CSpinEdit2")->setValue(2);
    };
    fillObjectPanel();
    auto* add = Find<QPushButton>(form, "BitBtn5");
    auto* volume = Find<QLineEdit>(form, "Edit10");
    auto* weight = Find<QLineEdit>(form, "Edit7");

    std::vector<double> setTimes;
    std::vector<double> paintedTimes;
    int unchanged = 0;
    for (int i = 0; i < warmup + clicks; ++i) {
        // Each click starts from an idle window with empty result fields.
        volume->clear();
        weight->clear();
        QCoreApplication::processEvents();

        const auto start = Clock::now();
        QTest::mouseClick(add, Qt::LeftButton);
        const auto set = Clock::now();
        volume->repaint();
        weight->repaint();
        const auto painted = Clock::now();

        if (volume->text().isEmpty() || weight->text().isEmpty())
            ++unchanged;
        if (i >= warmup) {
            setTimes.push_back(Micros(set - start));
            paintedTimes.push_back(Micros(painted - start));
        }
        // A reset now and then keeps the totals in a range where every click changes them.
        if (i % 1000 == 999) {
            Find<QPushButton>(form, "BitBtn3")->click();
            fillObjectPanel();
        }
    }
    if (unchanged != 0) {
        std::fprintf(stderr, "latency_bench: %d clicks left a result field empty\n", unchanged);
        return 1;
    }
    std::printf(
        "{\"clicks\": %d, \"set_median_us\": %.2f, \"set_p95_us\": %.2f, "
        "\"painted_median_us\": %.2f, \"painted_p95_us\": %.2f}\n",
        clicks, Quantile(setTimes, 0.5), Quantile(setTimes, 0.95), Quantile(paintedTimes, 0.5),
        Quantile(paintedTimes, 0.95));
    return 0;
}
