// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/work/report_loader.h"

#include "window/access/window_return.h"
#include "window/base/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace pondrix {
namespace {

// The entries live as long as the program. Print stays null until a load succeeds, so after a
// failed load the next print tries the paths again.
TReportEntries& LoadedEntries()
{
    static TReportEntries entries;
    return entries;
}

void ShowPrintFailure(const QString& text) { ShowBox(BoxKind::Error, text.toStdString()); }

PrintSink& Sink()
{
    static PrintSink sink;
    return sink;
}

}  // namespace

QStringList ReportModulePaths()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString file = QStringLiteral(PONDRIX_REPORT_MODULE);
    return {programDir.filePath(file),
            QDir::cleanPath(programDir.filePath(QStringLiteral(PONDRIX_MODULE_FROM_PROGRAM "/") + file))};
}

// Each path that fails overwrites the failure of the one before, so when none serves, the caller
// gets the reason of the last path. An empty list of paths gives null entries and no reason.
TReportEntries LoadReportModule(const QStringList& paths)
{
    TReportEntries entries;
    for (const QString& path : paths) {
        if (!QFileInfo::exists(path)) {
            entries.failure = QStringLiteral("%1 is missing").arg(path);
            continue;
        }
        // Never unloaded: the module stays for the program's life, as its dialogs may.
        QLibrary module(path);
        if (!module.load()) {
            entries.failure = module.errorString();
            continue;
        }
        entries.print = reinterpret_cast<PrintEntry>(module.resolve(PRINT_ENTRY));
        entries.pdf = reinterpret_cast<PdfEntry>(module.resolve(PDF_ENTRY));
        if (entries.print && entries.pdf) {
            // An earlier path may have left its reason here: with the first file missing and the
            // second loaded, the text would still say the first is missing.
            entries.failure.clear();
            return entries;
        }
        // Both pointers are dropped together. A module with the print entry alone would otherwise
        // leave it set, and if the next path failed too, PrintPartsList would take it for a full
        // load.
        entries = {nullptr, nullptr, QStringLiteral("%1 lacks the report's entry points").arg(path)};
    }
    return entries;
}

void SetPrintSink(PrintSink sink) { Sink() = std::move(sink); }

void PrintPartsList(QWidget* parent, const TReportInput& input)
{
    if (Sink()) {
        Sink()(input);
        return;
    }
    TReportEntries& entries = LoadedEntries();
    if (!entries.print)
        entries = LoadReportModule(ReportModulePaths());
    if (!entries.print) {
        ShowPrintFailure(QStringLiteral("Printing is not available: the report module could not be loaded (%1).")
                             .arg(entries.failure));
        return;
    }
    QString said;
    // The one text serves both results: the error after false, the outcome after true, which is
    // told only with a parent to tell it in.
    if (!entries.print(parent, input, said))
        ShowPrintFailure(said);
    else if (parent && !said.isEmpty())
        TellOutcome(*parent, said);
}

}  // namespace pondrix
