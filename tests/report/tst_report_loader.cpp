// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The report module as the program finds and loads it. This test is built in a folder of its
// own, where no module lies beside it and none is installed, as a program without the module.
#include "window/app_shell.h"
#include "window/report_loader.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace pondrix;

namespace {

TReportInput TypicalReport()
{
    Session session(".", Session::Keeping::PartsList);
    session.ChooseMaterial("Iron ( Fe )");
    session.AddObject(session.View().density, {"Parallelepiped", "100", "50", "20", 2});
    session.AddAperture(session.View().density, {"Cylinder", "10", "20", "", 1});
    return {session.Steps(), session.View(), {}, ".", QDate(2026, 12, 15)};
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

private:
    QTemporaryDir scratch_;
};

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
    QString failure;
    QVERIFY(entries.print(nullptr, TypicalReport(), failure));
    QCOMPARE(failure, QString());
    QCOMPARE(dialogTitle, QStringLiteral("Print parts list"));
}

QTEST_MAIN(TReportLoaderTest)
#include "tst_report_loader.moc"
