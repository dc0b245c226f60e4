// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report module's entry points. The module holds everything printing needs (print
// support, the SVG renderer, the drawings' sources), so the program itself links none of it.
#include "report/report_entry.h"
#include "report/report_printer.h"
#include "report/report_sheet.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The dialog's tab that chooses the form: the quote, for a customer, or the history of every
// step. The quote is chosen first.
class TFormTab : public QWidget {
public:
    TFormTab()
    {
        setWindowTitle(QStringLiteral("Report"));
        setObjectName(QStringLiteral("ReportFormTab"));
        auto* label = new QLabel(QStringLiteral("Print the parts list as"), this);
        quote_ = new QRadioButton(QStringLiteral("&Quote: the part as it is made, its totals and its cost"), this);
        quote_->setObjectName(QStringLiteral("QuoteForm"));
        auto* history = new QRadioButton(QStringLiteral("&History: every step as it was taken"), this);
        history->setObjectName(QStringLiteral("HistoryForm"));
        quote_->setChecked(true);
        auto* group = new QButtonGroup(this);
        group->addButton(quote_);
        group->addButton(history);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(label);
        layout->addWidget(quote_);
        layout->addWidget(history);
        layout->addStretch();
    }

    pondrix::ReportForm Form() const
    {
        return quote_->isChecked() ? pondrix::ReportForm::Quote : pondrix::ReportForm::History;
    }

private:
    QRadioButton* quote_ = nullptr;
};

}  // namespace

extern "C" Q_DECL_EXPORT bool pondrix_print_report(QWidget* parent, const pondrix::TReportInput& input, QString& said)
{
    QPrinter printer(QPrinter::HighResolution);
    pondrix::PrepareReportPrinter(printer, input);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print parts list"));
    auto* form = new TFormTab;
    dialog.setOptionTabs({form});
    if (dialog.exec() != QDialog::Accepted)
        return true;
    pondrix::TReportInput chosen = input;
    chosen.form = form->Form();
    const bool onPrinter = printer.outputFileName().isEmpty();
    if (pondrix::PaintReport(printer, chosen)) {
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
