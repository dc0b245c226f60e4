// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report module's entry points. The module holds everything printing needs (print
// support, the SVG renderer, the drawings' sources), so the program itself links none of it.
#include "report/report_entry.h"
#include "report/report_printer.h"
#include "report/report_sheet.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT bool pondrix_print_report(QWidget* parent, const pondrix::TReportInput& input, QString& said)
{
    QPrinter printer(QPrinter::HighResolution);
    pondrix::PrepareReportPrinter(printer, input);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print parts list"));
    if (dialog.exec() != QDialog::Accepted)
        return true;
    const bool onPrinter = printer.outputFileName().isEmpty();
    if (pondrix::PaintReport(printer, input)) {
        said = onPrinter
                   ? QStringLiteral("Printed the parts list on %1").arg(printer.printerName())
                   : QStringLiteral("Printed the parts list to %1").arg(QFileInfo(printer.outputFileName()).fileName());
        return true;
    }
    said = onPrinter ? QStringLiteral("The report could not be printed on %1.").arg(printer.printerName())
                     : QStringLiteral("The report could not be written to %1.").arg(printer.outputFileName());
    return false;
}

extern "C" Q_DECL_EXPORT bool pondrix_write_report_pdf(const QString& path, const pondrix::TReportInput& input)
{
    return pondrix::WriteReportPdf(path, input);
}

// The entry points' types are the ones the program looks up.
static_assert(std::is_same_v<decltype(&pondrix_print_report), pondrix::PrintEntry>);
static_assert(std::is_same_v<decltype(&pondrix_write_report_pdf), pondrix::PdfEntry>);
