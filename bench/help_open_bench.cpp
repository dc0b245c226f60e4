// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window while help opens: from the Help press to the next event the main window
// handles, and the longest the event loop is held up until the page is in place and laid
// out, for the real help file and for the worst files the checks let through.
// Prints one JSON line per file.
//   help_open_bench [runs]
#include "window/help/help_viewer.h"
#include "window/main_window/main_window.h"
#include "window/shell/app_shell.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// How long the event loop is watched after the page is in place: the text layout goes on in
// steps after the document arrives.
constexpr int SETTLE_MS = 1500;

double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

double Ms(qint64 nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

QString Page(const QString& body)
{
    return QStringLiteral(
               "<html><head><title>Worst</title></head><body>"
               "<h2><a name=\"top\"></a>Top</h2>%1</body></html>")
        .arg(body);
}

// Files at the edge of every limit, each close to 2 MB.
std::vector<std::pair<const char*, QString>> WorstFiles()
{
    const QString words = QStringLiteral("The weight of a part in kilograms and its volume. ");
    const QString paragraph = QStringLiteral("<p>%1</p>\n").arg(words.repeated(79));  // 3950 characters
    const QString halfParagraph = QStringLiteral("<p>%1</p>\n").arg(words.repeated(55));
    QString nested = QStringLiteral("<div>").repeated(58) + QStringLiteral("x") + QStringLiteral("</div>").repeated(58);
    const QString table = QStringLiteral("<table border=\"1\"><tr><td>");
    const QString tableEnd = QStringLiteral("</td></tr></table>");
    // 160 tables 3 deep (480 cells), 19 200 characters in them, among 1.8 MB of paragraphs.
    QString tables3;
    for (int i = 0; i < 160; ++i) {
        tables3 += table.repeated(3) + QString(120, u'x') + tableEnd.repeated(3) + halfParagraph.repeated(4);
    }
    // 500 cells of 19 characters, among 1.8 MB of paragraphs.
    QString cells;
    for (int row = 0; row < 125; ++row) {
        cells += QStringLiteral("<tr>") + QStringLiteral("<td>Cell of a table %1</td>").arg(row % 10).repeated(4) +
                 QStringLiteral("</tr>\n");
    }
    QString keywords;
    for (int i = 0; i < 100; ++i) {
        keywords += QStringLiteral("<meta name=\"keywords\" data-section=\"top\" content=\"%1\">\n")
                        .arg(QStringLiteral("keyword &amp; <b>more</b>; ").repeated(10));
    }
    return {
        {"paragraphs of 3950 characters, 1.9 MB", Page(paragraph.repeated(480))},
        {"divs 58 deep, 1.9 MB", Page((nested + QLatin1Char('\n')).repeated(2500))},
        {"160 tables 3 deep, 1.8 MB", Page(tables3)},
        {"one table of 500 cells, 1.8 MB",
         Page(QStringLiteral("<table border=\"1\">") + cells + QStringLiteral("</table>") + paragraph.repeated(455))},
        {"1000 keywords and paragraphs, 1.9 MB",
         Page(paragraph.repeated(468)).replace(QStringLiteral("<title>"), keywords + QStringLiteral("<title>"))},
    };
}

struct TOpening {
    double pressToEvent;  // ms from the press to the next handled event of the main window
    double longestStall;  // ms, the longest the event loop did not answer until settled
    double untilShown;    // ms from the press to the page in place
};

// press is timed from its start; it returns the viewer the help opened in.
TOpening Measure(QWidget& form, const std::function<pondrix::THelpViewer*()>& press)
{
    QElapsedTimer clock;
    qint64 answered = -1;
    qint64 shown = -1;
    clock.start();
    pondrix::THelpViewer* viewer = press();
    const QMetaObject::Connection opened =
        QObject::connect(viewer, &pondrix::THelpViewer::Opened, [&] { shown = clock.nsecsElapsed(); });
    if (!viewer->Loading()) {
        shown = clock.nsecsElapsed();
    }
    QTimer::singleShot(0, &form, [&] { answered = clock.nsecsElapsed(); });

    // A timer that fires whenever the event loop is free; the longest gap between two firings
    // is the longest time the window could not have answered.
    qint64 last = clock.nsecsElapsed();
    qint64 longest = last;
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    while (answered < 0 || shown < 0 || clock.nsecsElapsed() < shown + qint64(SETTLE_MS) * 1000000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    tick.stop();
    QObject::disconnect(opened);
    return {Ms(answered), Ms(longest), Ms(shown)};
}

void Report(const char* file, const std::vector<TOpening>& runs)
{
    std::vector<double> press, stall, shown;
    for (const TOpening& run : runs) {
        press.push_back(run.pressToEvent);
        stall.push_back(run.longestStall);
        shown.push_back(run.untilShown);
    }
    std::printf(
        "{\"file\": \"%s\", \"runs\": %zu, \"press_to_next_event_ms\": {\"median\": %.2f, \"max\": %.2f}, "
        "\"longest_stall_ms\": {\"median\": %.2f, \"max\": %.2f}, \"until_shown_ms\": {\"median\": %.1f}}\n",
        file, runs.size(), Median(press), *std::max_element(press.begin(), press.end()), Median(stall),
        *std::max_element(stall.begin(), stall.end()), Median(shown));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    pondrix::TAppShell app(argc, argv);
    pondrix::TForm1 form(app.Help());
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        qFatal("the window was not shown");
    }
    auto* help = form.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    if (help == nullptr) {
        qFatal("no Help button");
    }

    // The real file, through the Help button: each run starts from a closed file, so the file
    // is read and laid out again. The first press, which also builds the viewer, is timed too.
    std::vector<TOpening> real;
    for (int i = 0; i < runs + 1; ++i) {
        if (app.Help().Viewer() != nullptr) {
            app.Help().Viewer()->CloseFile();
        }
        const TOpening opening = Measure(form, [help, &app] {
            QTest::mouseClick(help, Qt::LeftButton);
            return app.Help().Viewer();
        });
        if (i == 0) {
            Report("Tolvane.hlp, first press", {opening});
        } else {
            real.push_back(opening);
        }
    }
    Report("Tolvane.hlp", real);

    // The worst files, opened in the same viewer as the Help press opens its file.
    QTemporaryDir folder;
    pondrix::THelpViewer* viewer = app.Help().Viewer();
    for (const auto& [name, html] : WorstFiles()) {
        const QString path = folder.filePath(QStringLiteral("worst.hlp"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(html.toUtf8()) < 0) {
            qFatal("cannot write %s", qPrintable(path));
        }
        file.close();
        std::vector<TOpening> worst;
        for (int i = 0; i < runs; ++i) {
            viewer->CloseFile();
            worst.push_back(Measure(form, [viewer, path] {
                viewer->OpenContents(path);
                return viewer;
            }));
            if (viewer->HeldFile() != path) {
                qFatal("%s was refused", name);
            }
        }
        Report(name, worst);
    }
    return 0;
}
