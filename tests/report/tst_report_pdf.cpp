// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report written as a PDF offscreen and its text read back with pdftotext.
#include "window/report/report_sheet.h"

#include "core/session.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace pondrix;

namespace {

const QDate REPORT_DATE(2026, 12, 15);

SolidTexts Plates() { return {"Parallelepiped", "100", "50", "20", 2}; }
SolidTexts Hole() { return {"Cylinder", "10", "20", "", 1}; }

TReportInput Reported(const Session& session, const QString& fileName = {})
{
    return {session.Steps(), session.View(), fileName, session.DecimalSeparator(), REPORT_DATE};
}

// Iron, two plates 100 x 50 x 20 and a hole 10 x 20, through the window's own session.
Session TypicalRun(const std::string& separator)
{
    Session session(separator, Session::Keeping::PartsList);
    session.ChooseMaterial("Iron ( Fe )");
    session.AddObject(session.View().density, Plates());
    session.AddAperture(session.View().density, Hole());
    return session;
}

// The PDF's text page by page, as pdftotext lays it out: each line trimmed, every gap of two
// or more spaces (a column boundary) written " | ", blank lines dropped.
QList<QStringList> PdfPages(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("pdftotext failed: %s", process.readAllStandardError().constData());
        return {};
    }
    QList<QStringList> pages;
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString& page : text.split(QLatin1Char('\f'))) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            QString tidy = line.trimmed();
            tidy.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral(" | "));
            if (!tidy.isEmpty())
                lines << tidy;
        }
        if (!lines.isEmpty())
            pages << lines;
    }
    return pages;
}

// Where the PDFs are written; PONDRIX_REPORT_KEEP names a folder that keeps them to look at.
QString PdfPath(const QTemporaryDir& scratch, const char* name)
{
    const QString keep = qEnvironmentVariable("PONDRIX_REPORT_KEEP");
    return QDir(keep.isEmpty() ? scratch.path() : keep).filePath(QString::fromLatin1(name) + QStringLiteral(".pdf"));
}

}  // namespace

class TReportPdfTest : public QObject {
    Q_OBJECT

private slots:
    void TypicalRunPrintsEveryStepAndTheTotals();
    void DecimalCommaAsTheWindowShowsIt_data();
    void DecimalCommaAsTheWindowShowsIt();
    void FailedStepPrintsItsErrorAndNoFormula_data();
    void FailedStepPrintsItsErrorAndNoFormula();
    void ListWithoutFileNamePrintsNoFileLine();
    void LongListRunsOntoPagesWithTheHeaderRepeated();
    void UnwritableFileIsReported();
    void OwnMaterialIsSaidToBeOwn();

private:
    QTemporaryDir scratch_;
};

void TReportPdfTest::TypicalRunPrintsEveryStepAndTheTotals()
{
    const QString path = PdfPath(scratch_, "typical");
    QVERIFY(WriteReportPdf(path, Reported(TypicalRun("."), QStringLiteral("parts.csv"))));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    const QStringList expected = {
        QStringLiteral("Pondrix 2.0 — parts list | 2026-12-15"),
        QStringLiteral("File: parts.csv"),
        QStringLiteral("No. Step | Solid | Dimensions | Qty | Volume, m³ | Weight, kg"),
        QStringLiteral("1 Material | Iron ( Fe )"),
        QStringLiteral(
            "2 Object | Parallelepiped | a = 100 mm | width of the front face | 2 | 0.0002000000 | 1.5748000000"),
        QStringLiteral("b = 50 mm | height of the front face"),
        QStringLiteral("c = 20 mm | depth (the receding edge)"),
        QStringLiteral("V = 100 × 50 × 20 mm³"),
        QStringLiteral("3 Aperture | Cylinder | a = 10 mm | diameter | 1 | 0.0001984300 | 1.5624000000"),
        QStringLiteral("b = 20 mm | length"),
        QStringLiteral("V = 0.7853975 × 10² × 20 mm³"),
        QStringLiteral("Material | Iron ( Fe )"),
        QStringLiteral("Density | 7874 kg/m³"),
        QStringLiteral("Volume | 0.0001984300 m³"),
        QStringLiteral("Weight | 1.5624000000 kg"),
        QStringLiteral("Page 1 of 1"),
    };
    QCOMPARE(pages[0], expected);
}

void TReportPdfTest::DecimalCommaAsTheWindowShowsIt_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("row") << QStringLiteral(
        "3 Aperture | Cylinder | a = 10 mm | diameter | 1 | 0,0001984300 | 1,5624000000");
    QTest::newRow("formula") << QStringLiteral("V = 0,7853975 × 10² × 20 mm³");
    QTest::newRow("volume") << QStringLiteral("Volume | 0,0001984300 m³");
    QTest::newRow("weight") << QStringLiteral("Weight | 1,5624000000 kg");
}

void TReportPdfTest::DecimalCommaAsTheWindowShowsIt()
{
    QFETCH(QString, line);
    const QString path = PdfPath(scratch_, "comma");
    QVERIFY(WriteReportPdf(path, Reported(TypicalRun(","), QStringLiteral("parts.csv"))));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].contains(line), qPrintable(pages[0].join(QLatin1Char('\n'))));
}

void TReportPdfTest::FailedStepPrintsItsErrorAndNoFormula_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("unreadable_a")
        << QStringLiteral("Cylinder") << QStringLiteral("x") << QStringLiteral("20")
        << QStringList{QStringLiteral("4 Aperture | Cylinder | a = x mm | diameter | 1 | 0.0001984300 | 1.5624000000"),
                       QStringLiteral("b = 20 mm | length"),
                       QStringLiteral("Failed: 'x' is not a valid integer value."),
                       QStringLiteral("Material | Iron ( Fe )")};
    // Dimensions that read but describe no solid: nothing was added, so no formula either.
    QTest::newRow("impossible_prism")
        << QStringLiteral("Prism2") << QStringLiteral("10") << QStringLiteral("4")
        << QStringList{QStringLiteral("4 Aperture | Prism2 | a = 10 mm | base of the isosceles triangular | 1 | "
                                      "0.0001984300 | 1.5624000000"),
                       QStringLiteral("end face"),
                       QStringLiteral("b = 4 mm | slanted side of that face"),
                       QStringLiteral("c = 5 mm | length"),
                       QStringLiteral("Failed: The slanted side b must be at least"),
                       QStringLiteral("half the base a."),
                       QStringLiteral("Material | Iron ( Fe )")};
}

void TReportPdfTest::FailedStepPrintsItsErrorAndNoFormula()
{
    QFETCH(QString, type);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QStringList, printed);
    Session session = TypicalRun(".");
    session.AddAperture(session.View().density, {type.toStdString(), a.toStdString(), b.toStdString(), "5", 1});
    const QString path = PdfPath(scratch_, QTest::currentDataTag());
    QVERIFY(WriteReportPdf(path, Reported(session, QStringLiteral("parts.csv"))));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    const QStringList& lines = pages[0];
    const qsizetype row = lines.indexOf(printed.first());
    QVERIFY2(row > 0, qPrintable(lines.join(QLatin1Char('\n'))));
    QCOMPARE(lines.mid(row, printed.size()), printed);
    // The formulas left are the plates' and the successful hole's.
    QCOMPARE(lines.filter(QStringLiteral("V = ")),
             (QStringList{QStringLiteral("V = 100 × 50 × 20 mm³"), QStringLiteral("V = 0.7853975 × 10² × 20 mm³")}));
}

void TReportPdfTest::ListWithoutFileNamePrintsNoFileLine()
{
    const QString path = PdfPath(scratch_, "unsaved");
    QVERIFY(WriteReportPdf(path, Reported(TypicalRun("."))));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].mid(0, 2),
             (QStringList{QStringLiteral("Pondrix 2.0 — parts list | 2026-12-15"),
                          QStringLiteral("No. Step | Solid | Dimensions | Qty | Volume, m³ | Weight, kg")}));
    QVERIFY(pages[0].filter(QStringLiteral("File:")).isEmpty());
}

void TReportPdfTest::LongListRunsOntoPagesWithTheHeaderRepeated()
{
    // Iron, then twelve plates: thirteen steps, more than one page holds.
    Session session(".", Session::Keeping::PartsList);
    session.ChooseMaterial("Iron ( Fe )");
    for (int plate = 0; plate < 12; ++plate)
        session.AddObject(session.View().density, {"Parallelepiped", "100", "50", "20", 1});
    const QString path = PdfPath(scratch_, "long");
    QVERIFY(WriteReportPdf(path, Reported(session, QStringLiteral("/home/user/Documents/long list.csv"))));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 2);
    const QString header = QStringLiteral("No. Step | Solid | Dimensions | Qty | Volume, m³ | Weight, kg");
    const QString plateRow =
        QStringLiteral("%1 Object | Parallelepiped | a = 100 mm | width of the front face | 1 | %2 | %3");
    // Twelve plates of 0.0001 m³ of iron: each step's totals as the window shows them.
    const QStringList totals = {
        QStringLiteral("0.0001000000 | 0.7874000000"), QStringLiteral("0.0002000000 | 1.5748000000"),
        QStringLiteral("0.0003000000 | 2.3622000000"), QStringLiteral("0.0004000000 | 3.1496000000"),
        QStringLiteral("0.0005000000 | 3.9370000000"), QStringLiteral("0.0006000000 | 4.7244000000"),
        QStringLiteral("0.0007000000 | 5.5118000000"), QStringLiteral("0.0008000000 | 6.2992000000"),
        QStringLiteral("0.0009000000 | 7.0866000000"), QStringLiteral("0.0010000000 | 7.8740000000"),
        QStringLiteral("0.0011000000 | 8.6614000000"), QStringLiteral("0.0012000000 | 9.4488000000"),
    };
    QStringList rowsSeen;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        const QStringList& lines = pages[page];
        QCOMPARE(lines.mid(0, 3), (QStringList{QStringLiteral("Pondrix 2.0 — parts list | 2026-12-15"),
                                               QStringLiteral("File: /home/user/Documents/long list.csv"), header}));
        QCOMPARE(lines.last(), QStringLiteral("Page %1 of 2").arg(page + 1));
        rowsSeen << lines.filter(QRegularExpression(QStringLiteral("^\\d+ ")));
    }
    QStringList expectedRows = {QStringLiteral("1 Material | Iron ( Fe )")};
    for (int plate = 0; plate < 12; ++plate) {
        const QStringList pair = totals[plate].split(QStringLiteral(" | "));
        expectedRows << plateRow.arg(plate + 2).arg(pair[0], pair[1]);
    }
    QCOMPARE(rowsSeen, expectedRows);
    // The totals close the last page only.
    QVERIFY(pages[0].filter(QStringLiteral("Weight | ")).isEmpty());
    QCOMPARE(pages[1].filter(QStringLiteral("Weight | ")), QStringList{QStringLiteral("Weight | 9.4488000000 kg")});
}

void TReportPdfTest::UnwritableFileIsReported()
{
    QVERIFY(!WriteReportPdf(scratch_.filePath(QStringLiteral("no such folder/report.pdf")), Reported(TypicalRun("."))));
}

// The summary names the material and its density, and says when the material is the user's own.
void TReportPdfTest::OwnMaterialIsSaidToBeOwn()
{
    Session session(".", Session::Keeping::PartsList);
    session.SetMaterials(MaterialCatalogue({{"Stainless steel 304", 7930}}));
    session.ChooseMaterial("Stainless steel 304");
    session.AddObject(session.View().density, Plates());
    TReportInput input = Reported(session);
    input.ownMaterial = true;
    const QString path = PdfPath(scratch_, "own");
    QVERIFY(WriteReportPdf(path, input));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].contains(QStringLiteral("Material | Stainless steel 304 (own material)")),
             qPrintable(pages[0].join(QLatin1Char('\n'))));
    QVERIFY(pages[0].contains(QStringLiteral("Density | 7930 kg/m³")));
}

QTEST_MAIN(TReportPdfTest)
#include "tst_report_pdf.moc"
