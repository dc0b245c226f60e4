// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The own materials file at its size limit (1 MB: 166 000 materials of short names), read where
// the user meets it: at the first use of the material box in the real main window, and by
// pondrix-batch before it runs a one-step list that chooses the last of them. Prints one JSON
// line with the median and the slowest of the runs, in milliseconds, how long the box's list
// then takes to show, and how many items the box holds.
//   materials_read_bench PONDRIX_BATCH [RUNS]
#include "format/materials_file.h"
#include "window/base/message_box.h"
#include "window/main_window/main_window.h"
#include "window/main_window/main_window_layout.h"
#include "window/materials/own_materials.h"
#include "window/shell/app_shell.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Three-character names from 62 letters and digits, each "name,1": six bytes a row, as many
// rows as fit, then blank lines to the limit. The last name is given back.
QByteArray MaterialsAtTheLimit(std::string& last)
{
    const std::string letters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QByteArray bytes = "material,density\n";
    for (char a : letters)
        for (char b : letters)
            for (char c : letters) {
                const std::string name{a, b, c};
                // Two built-in materials have names of three letters.
                if (name == "Ice" || name == "Oil")
                    continue;
                if (bytes.size() + 6 > qsizetype(pondrix::format::MAX_MATERIALS_FILE_BYTES))
                    return bytes +
                           QByteArray(qsizetype(pondrix::format::MAX_MATERIALS_FILE_BYTES) - bytes.size(), '\n');
                bytes += QByteArray::fromStdString(name) + ",1\n";
                last = name;
            }
    return bytes;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: materials_read_bench PONDRIX_BATCH [RUNS]\n");
        return 2;
    }
    const QString batch = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    QTemporaryDir config;
    QTemporaryDir state;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    QDir(config.path()).mkpath(QStringLiteral("pondrix"));
    const QString file = config.filePath(QStringLiteral("pondrix/materials.csv"));
    std::string last;
    const QByteArray bytes = MaterialsAtTheLimit(last);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return 1;
    out.close();
    const QString list = config.filePath(QStringLiteral("list.csv"));
    QFile steps(list);
    // The list chooses the last of the materials.
    if (!steps.open(QIODevice::WriteOnly) ||
        steps.write("step,material\nmaterial," + QByteArray::fromStdString(last) + "\n") <= 0)
        return 1;
    steps.close();

    pondrix::TAppShell app(argc, argv);
    int boxes = 0;
    pondrix::SetErrorSink([&boxes](const QString&, const QString&) { ++boxes; });
    std::vector<double> window;
    std::vector<double> popup;
    int items = 0;
    for (int run = 0; run < runs; ++run) {
        pondrix::THelpViewerOwner help;
        pondrix::TForm1 form(help);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return 1;
        QElapsedTimer clock;
        clock.start();
        form.Work().OwnMaterials().Catalogue();
        QCoreApplication::processEvents();
        window.push_back(double(clock.nsecsElapsed()) / 1e6);
        const std::string_view box = pondrix::FORM.materialBox;
        auto* materials = form.findChild<QComboBox*>(QString::fromLatin1(box.data(), qsizetype(box.size())));
        items = materials->count();
        clock.restart();
        materials->showPopup();
        QCoreApplication::processEvents();
        popup.push_back(double(clock.nsecsElapsed()) / 1e6);
        materials->hidePopup();
    }

    std::vector<double> batchRuns;
    for (int run = 0; run < runs; ++run) {
        QProcess process;
        QElapsedTimer clock;
        clock.start();
        process.start(batch, {QStringLiteral("--materials"), file, list});
        if (!process.waitForFinished(120'000) || process.exitCode() != 0) {
            std::fprintf(stderr, "pondrix-batch failed: %s\n", process.readAllStandardError().constData());
            return 1;
        }
        batchRuns.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::printf(
        "{\"bytes\": %lld, \"box_items\": %d, \"boxes_shown\": %d, \"window_first_use_ms\": {\"median\": %.1f, "
        "\"max\": %.1f}, \"window_list_shown_ms\": {\"median\": %.1f}, \"batch_ms\": {\"median\": %.1f, \"max\": "
        "%.1f}, \"runs\": %d}\n",
        static_cast<long long>(bytes.size()), items, boxes, Median(window),
        *std::max_element(window.begin(), window.end()), Median(popup), Median(batchRuns),
        *std::max_element(batchRuns.begin(), batchRuns.end()), runs);
    return 0;
}
