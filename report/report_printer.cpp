// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_printer.h"

#include "report/report_sheet.h"

#include "pondrix_config.h"

#include <QDir>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace pondrix {

namespace {

// Used for all four sides. It is in millimetres, so the unit passed with it to setPageMargins has
// to stay Millimeter.
constexpr double PAGE_MARGIN_MM = 15;

}  // namespace

QString ReportTitle(const TReportInput& input)
{
    // Only the last suffix is dropped, so "plates.v2.csv" gives "plates.v2".
    return input.filePath.isEmpty() ? QStringLiteral("Parts list") : QFileInfo(input.filePath).completeBaseName();
}

QString SuggestedPdfPath(const TReportInput& input)
{
    if (input.filePath.isEmpty())
        return QDir(input.unsavedFolder).filePath(QStringLiteral("parts.pdf"));
    const QFileInfo list(input.filePath);
    return list.dir().filePath(list.completeBaseName() + QStringLiteral(".pdf"));
}

void PrepareReportPrinter(QPrinter& printer, const TReportInput& input)
{
    printer.setPageMargins(QMarginsF(PAGE_MARGIN_MM, PAGE_MARGIN_MM, PAGE_MARGIN_MM, PAGE_MARGIN_MM),
                           QPageLayout::Millimeter);
    printer.setCreator(QStringLiteral(PONDRIX_CAPTION));
    printer.setDocName(ReportTitle(input));
    // Only a suggestion at this point. A caller that already knows its file, as WriteReportPdf
    // does, sets the name again afterwards.
    printer.setOutputFileName(SuggestedPdfPath(input));
}

bool WriteReportPdf(const QString& path, const TReportInput& input)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    PrepareReportPrinter(printer, input);
    // Set explicitly so that a path without a ".pdf" suffix is still written as PDF.
    printer.setOutputFormat(QPrinter::PdfFormat);
    // This has to follow PrepareReportPrinter, which puts the suggested path in the same setting;
    // the other way round, the report would go beside the list instead of to path.
    printer.setOutputFileName(path);
    return PaintReport(printer, input);
}

}  // namespace pondrix
