// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report module as the program finds and loads it. This test is built in a folder of its
// own, where no module lies beside it and none is installed, as a program without the module.
#include "window/base/message_box.h"
#include "window/work/report_loader.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QRadioButton>
#include <QtTest>

#include <functional>
#include <optional>

using namespace pondrix;

namespace {

TReportInput TypicalReport()
{
    Session session(".", Session::Keeping::PartsList);
    session.ChooseMaterial("Iron ( Fe )");
    session.AddObject(session.View().density, {"Parallelepiped", "100", "50", "20", 2});
    session.AddAperture(session.View().density, {"Cylinder", "10", "20", "", 1});
    TReportInput input{session.Steps(), session.View(), {}, ".", QDate(2026, 12, 15), {}};
    input.form = ReportForm::History;
    return input;
}

QString PdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

const QString BUILT_MODULE = QStringLiteral(PONDRIX_BUILT_MODULE);

}  // namespace

class TReportLoaderTest : public QObject {
    Q_OBJECT

private slots:
    void MissingModuleGivesOneErrorBox();
    void UnloadableModuleNamesItsReason();
    void BuiltModuleWritesTheReport();
    void CancelledPrintDialogPrintsNothing();
    void PrintDialogSuggestsTheListsPdf_data();
    void PrintDialogSuggestsTheListsPdf();
    void PrintToFileWritesTheReport_data();
    void PrintToFileWritesTheReport();

private:
    QTemporaryDir scratch_;
};

namespace {

// Runs the module's print entry; while its dialog is open, act gets it. What the entry says
// when it prints or is cancelled; nothing when it fails.
std::optional<QString> PrintWithDialog(const TReportInput& input, const std::function<void(QDialog&)>& act)
{
    const TReportEntries entries = LoadReportModule({BUILT_MODULE});
    if (!entries.print)
        return std::nullopt;
    QTimer actor;
    QObject::connect(&actor, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            actor.stop();
            act(*dialog);
        }
    });
    actor.start(50);
    QString said;
    if (!entries.print(nullptr, input, said)) {
        qWarning("%s", qPrintable(said));
        return std::nullopt;
    }
    return said;
}

}  // namespace

void TReportLoaderTest::MissingModuleGivesOneErrorBox()
{
    QStringList boxes;
    SetErrorSink([&boxes](const QString& text, const QString&) { boxes << text; });
    PrintPartsList(nullptr, TypicalReport());
    SetErrorSink({});
    // One box, naming the last place looked: the installed folder, which holds nothing here.
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].startsWith(QStringLiteral("Printing is not available: the report module could not be loaded (/")),
             qPrintable(boxes[0]));
    QVERIFY2(boxes[0].endsWith(QStringLiteral("/pondrix/libpondrix_report.so is missing).")), qPrintable(boxes[0]));
}

void TReportLoaderTest::UnloadableModuleNamesItsReason()
{
    const QString broken = scratch_.filePath(QStringLiteral("libbroken.so"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a shared object\n");
    file.close();
    const TReportEntries entries = LoadReportModule({broken});
    QVERIFY(!entries.print);
    QVERIFY(!entries.pdf);
    QVERIFY2(entries.failure.startsWith(QStringLiteral("Cannot load library %1: ").arg(broken)),
             qPrintable(entries.failure));
}

void TReportLoaderTest::BuiltModuleWritesTheReport()
{
    const TReportEntries entries = LoadReportModule({scratch_.filePath(QStringLiteral("absent.so")), BUILT_MODULE});
    QVERIFY2(entries.print && entries.pdf, qPrintable(entries.failure));
    QCOMPARE(entries.failure, QString());
    const QString pdf = scratch_.filePath(QStringLiteral("report.pdf"));
    QVERIFY(entries.pdf(pdf, TypicalReport()));
    const QString text = PdfText(pdf);
    // The module carries its drawings' and fonts' needs with it: the rows and totals are there.
    QVERIFY2(text.contains(QStringLiteral("Pondrix 2.0 — parts list")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("V = 0.7853975 × 10² × 20 mm³")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("1.5624000000 kg")), qPrintable(text));
}

void TReportLoaderTest::CancelledPrintDialogPrintsNothing()
{
    const TReportEntries entries = LoadReportModule({BUILT_MODULE});
    QVERIFY(entries.print);
    QString dialogTitle;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogTitle = dialog->windowTitle();
            dialog->reject();
        }
    });
    closer.start(50);
    QString said;
    QVERIFY(entries.print(nullptr, TypicalReport(), said));
    QCOMPARE(said, QString());
    QCOMPARE(dialogTitle, QStringLiteral("Print parts list"));
}

void TReportLoaderTest::PrintDialogSuggestsTheListsPdf_data()
{
    QTest::addColumn<QString>("list");       // the list's file, in the scratch folder; empty: none
    QTest::addColumn<QString>("suggested");  // in the scratch folder, which is the home folder here
    QTest::newRow("saved") << QStringLiteral("lists/plates.csv") << QStringLiteral("lists/plates.pdf");
    QTest::newRow("name_with_points") << QStringLiteral("lists/plates.2026.csv")
                                      << QStringLiteral("lists/plates.2026.pdf");
    QTest::newRow("unsaved") << QString() << QStringLiteral("first save folder/parts.pdf");
}

// The dialog's "Print to File" offers the list's own name; the printer it selects is left as it
// was.
void TReportLoaderTest::PrintDialogSuggestsTheListsPdf()
{
    QFETCH(QString, list);
    QFETCH(QString, suggested);
    qputenv("HOME", scratch_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", scratch_.filePath(QStringLiteral("config")).toLocal8Bit());
    TReportInput input = TypicalReport();
    input.filePath = list.isEmpty() ? QString() : scratch_.filePath(list);
    input.unsavedFolder = scratch_.filePath(QStringLiteral("first save folder"));
    QString offered;
    const auto said = PrintWithDialog(input, [&offered](QDialog& dialog) {
        offered = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->text();
        dialog.reject();
    });
    QVERIFY(said);
    QCOMPARE(*said, QString());
    QCOMPARE(offered, scratch_.filePath(suggested));
}

void TReportLoaderTest::PrintToFileWritesTheReport_data()
{
    QTest::addColumn<QString>("choice");  // the form's button pressed in the dialog; empty: none
    QTest::addColumn<bool>("quote");      // the form printed
    QTest::addColumn<QString>("title");
    QTest::newRow("quote_by_default") << QString() << true << QStringLiteral("Quote");
    QTest::newRow("history_chosen") << QStringLiteral("HistoryForm") << false
                                    << QStringLiteral("Pondrix 2.0 — parts list");
}

// Print to File writes the lines that the report's tests read from WriteReportPdf's file, in
// the form chosen on the dialog's Report tab: the quote unless the history is chosen.
void TReportLoaderTest::PrintToFileWritesTheReport()
{
    QFETCH(QString, choice);
    QFETCH(bool, quote);
    QFETCH(QString, title);
    const QString printed = scratch_.filePath(QStringLiteral("printed.pdf"));
    const auto said = PrintWithDialog(TypicalReport(), [&printed, &choice](QDialog& dialog) {
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->count() - 1);
        dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(printed);
        if (!choice.isEmpty())
            dialog.findChild<QRadioButton*>(choice)->click();
        dialog.accept();
    });
    QVERIFY(said);
    QCOMPARE(*said, QStringLiteral("Printed the parts list to printed.pdf"));
    TReportInput expected = TypicalReport();
    expected.form = quote ? ReportForm::Quote : ReportForm::History;
    const QString written = scratch_.filePath(QStringLiteral("written.pdf"));
    QVERIFY(LoadReportModule({BUILT_MODULE}).pdf(written, expected));
    const QString text = PdfText(printed);
    QVERIFY2(text.startsWith(title + QLatin1Char('\n')), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("V = 0.7853975 × 10² × 20 mm³ = 1 570.795 mm³; × 1 = -0.0000015708 m³")),
             qPrintable(text));
    QCOMPARE(text, PdfText(written));
}

QTEST_MAIN(TReportLoaderTest)
#include "tst_report_loader.moc"
