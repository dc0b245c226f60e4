// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report written as a PDF offscreen and its text read back with pdftotext. Every
// figure expected here is worked out by hand beside its test.
#include "report/report_printer.h"
#include "report/report_rows.h"

#include "core/session.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace pondrix;

namespace {

// Handed to the reports as their date, so the title line can be compared with the literal
// "2026-12-15" on any day the tests run. It has no part in the PDF's own creation date, which
// DocumentInformation checks against today's year.
const QDate REPORT_DATE(2026, 12, 15);

// The fields are the type, the dimensions a, b and c as typed text, and the quantity. Dimensions
// stay text because reading them is the session's work, which is how a test can hand in "x" and
// expect an error.
SolidTexts Plates() { return {"Parallelepiped", "100", "50", "20", 2}; }
// A cylinder takes only a and b, so c stays empty.
SolidTexts Hole() { return {"Cylinder", "10", "20", "", 1}; }

// The history, today's report of every step.
TReportInput Reported(const Session& session, const QString& filePath = {})
{
    TReportInput input{session.Steps(), session.View(), filePath, session.DecimalSeparator(), REPORT_DATE, {}, {},
                       session.Totals()};
    input.form = ReportForm::History;
    return input;
}

// Iron, two plates 100 x 50 x 20 and a hole 10 x 20, through the window's own session.
Session TypicalRun(const std::string& separator)
{
    // Makes exactly three steps: 1 Material, 2 Object, 3 Aperture. Tests that build on it count
    // from there: what they add first is step 4, and an undo names step 3. An extra step here
    // would shift the numbers they expect.
    Session session(separator, Session::Keeping::PartsList);
    session.ChooseMaterial("Iron ( Fe )");
    // The density is read from the view after the material is chosen, as a user would find it in
    // the window. Adding before choosing would work out the weight with another density than
    // iron's 7874.
    session.AddObject(session.View().density, Plates());
    session.AddAperture(session.View().density, Hole());
    return session;
}

// Returns the program's standard output. When the program can't start, takes over 30 seconds or
// exits with an error, it warns and returns an empty string, and the caller's comparison then
// fails. With pdftotext not installed, for example, PdfPages gives no pages and a test stops at
// its page count of 1.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text page by page, as pdftotext lays it out: each line trimmed, every gap of two
// or more spaces (a column boundary) written " | ", blank lines dropped.
QList<QStringList> PdfPages(const QString& pdf)
{
    QList<QStringList> pages;
    // With -layout pdftotext keeps columns apart with runs of blanks, which the " | " rule below
    // depends on. The last argument, "-", sends the text to standard output, where Run collects
    // it.
    const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                           QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page. The check for empty lines below drops it; otherwise every page count would be one too
    // high.
    for (const QString& page : text.split(QLatin1Char('\f'))) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            // Trimming comes first, or the indent of a continuation line would itself turn into a
            // leading " | ". Columns that stand only one blank apart stay joined, which is why
            // expected rows read "1 Material" or "Parallelepiped a = 100 mm width of the front"
            // with no bar between.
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

// The lines from the one that starts with first on, as many as expected holds.
QStringList LinesFrom(const QStringList& lines, const QString& first, qsizetype count)
{
    // indexOf matches a whole line, so first has to be the complete text: "Material | Iron ( Fe )"
    // finds the line in the totals and passes over the table row "1 Material | Iron ( Fe )". A
    // missing line gives an empty list, and mid gives fewer lines when the page ends early; either
    // way the comparison with the expected lines fails.
    const qsizetype start = lines.indexOf(first);
    return start < 0 ? QStringList{} : lines.mid(start, count);
}

struct TWord {
    QString text;
    QRectF box;  // in points, from the page's top left
};

// Every word of the first page with its box, as pdftotext -bbox gives them.
QList<TWord> PdfWords(const QString& pdf)
{
    // The options -f 1 and -l 1 limit the output to the first page, so boxes of different pages
    // can't mix.
    const QString html =
        Run(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    // The raw string needs its own delimiter, re, because the pattern contains a parenthesis
    // followed by a quote, which would end a plain raw string. The text group stops at the first
    // "<", which is enough because a "<" inside a word arrives as "&lt;".
    static const QRegularExpression WORD(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<TWord> words;
    for (auto match = WORD.globalMatch(html); match.hasNext();) {
        const auto word = match.next();
        QString text = word.captured(5);
        // "&amp;" has to be replaced last. A word that reads "&lt;" on the page arrives as
        // "&amp;lt;"; replacing the ampersand first would make it "&lt;" and the next step would
        // wrongly turn that into "<".
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append({text, QRectF(QPointF(word.captured(1).toDouble(), word.captured(2).toDouble()),
                                   QPointF(word.captured(3).toDouble(), word.captured(4).toDouble()))});
    }
    return words;
}

// The table's header as pdftotext reads its two lines of wrapped titles.
const QStringList TABLE_HEADER = {
    QStringLiteral("No. Step | Solid | Dimensions | Qty | Own volume, | Volume after | Weight after"),
    QStringLiteral("m³ | step, m³ | step, kg"),
};

// The flange of structural steel at 2,10 per kg (the cost tests of the core): a Ø150 × 20 disc,
// a bore of Ø50 and six holes of Ø14; a hole of Ø30 added and undone on the way; the part and a
// note, the pieces, the price and its costs as the parts list shows them, with a decimal comma.
Session Flange(int pieces)
{
    Session session(",", Session::Keeping::PartsList);
    session.SetPart("Flange DN150");
    session.SetNote("Customer 4711, deburred");
    session.SetMaterials(MaterialCatalogue(OwnMaterials{OwnMaterial{"Structural steel S235", 7850, 2.1f}}));
    session.SetCurrency("€");
    session.ChooseMaterial("Structural steel S235");
    session.AddObject(session.View().density, {"Cylinder", "150", "20", "", 1});
    session.AddAperture(session.View().density, {"Cylinder", "30", "20", "", 1});
    session.Undo();
    session.AddAperture(session.View().density, {"Cylinder", "50", "20", "", 1});
    session.AddAperture(session.View().density, {"Cylinder", "14", "20", "", 6});
    session.SetPieces(pieces);
    return session;
}

// The quote, with the price and the costs in the window's texts.
TReportInput Quoted(const Session& session, const QString& filePath = {})
{
    TReportInput input{session.Steps(), session.View(), filePath, session.DecimalSeparator(), REPORT_DATE, {}, {},
                       session.Totals()};
    const PieceTotals totals = session.Totals();
    if (!totals.cost.empty()) {
        const QString currency = QLatin1Char(' ') + QString::fromStdString(totals.currency);
        input.price = QString::fromStdString(session.View().price) + currency;
        input.cost = QString::fromStdString(totals.cost) + currency;
        input.allCost = QString::fromStdString(totals.allCost) + currency;
    }
    return input;
}

// The notes line under the totals, as pdftotext breaks it.
const QStringList NOTES = {
    QStringLiteral("Volumes and weights are rounded to five significant digits and written with ten decimals; from "
                   "100000 up the scientific form is used:"),
    QStringLiteral("1.2346E6 is 1.2346 × 10⁶."),
};

// Where the PDFs are written; PONDRIX_REPORT_KEEP names a folder that keeps them to look at.
QString PdfPath(const QTemporaryDir& scratch, const QString& name)
{
    // The folder is used as it is and not created here. Data-driven tests that put the row's tag
    // into the name keep one PDF for each row; those with a fixed name, such as "comma", overwrite
    // theirs.
    const QString keep = qEnvironmentVariable("PONDRIX_REPORT_KEEP");
    return QDir(keep.isEmpty() ? scratch.path() : keep).filePath(name + QStringLiteral(".pdf"));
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
    void EachSolidsOwnVolume();
    void TotalsNameTheDensityOfTheWeight_data();
    void TotalsNameTheDensityOfTheWeight();
    void NegativeNetVolumeIsFlagged();
    void PiecesAndBothTotals_data();
    void PiecesAndBothTotals();
    void UndoSaysWhatItDid();
    void ReportAfterReset();
    void ListWithoutFileNamePrintsNoFileLine();
    void ThreePageList();
    void TextsThatBreakThePage_data();
    void TextsThatBreakThePage();
    void DocumentInformation_data();
    void DocumentInformation();
    void UnwritableFileIsReported();
    void OwnMaterialIsSaidToBeOwn();
    void ModelStepPrintsItsFileStockAndDrawing();
    void ModelStepInInchesPrintsInches();
    void InchListPrintsInInches();
    void ListThatChangesItsUnitsGivesEachFigureItsUnit();
    void QuoteOfTheFlange_data();
    void QuoteOfTheFlange();
    void QuotePrintsAFailedAddWithItsErrorOnly();
    void NoFigureIsBroken_data();
    void NoFigureIsBroken();

private:
    // One folder for all the tests, deleted with its contents when the test object is destroyed.
    QTemporaryDir scratch_;
};

// The bar and hole of the window's inch list, through the window's own session.
static Session InchRun()
{
    Session session(".", Session::Keeping::PartsList);
    session.SwitchUnits(Units::Inches);
    session.ChooseMaterial("Iron ( Fe )");
    session.AddObject("0.2836", {"Parallelepiped", "2", "1", "36", 1});
    session.AddAperture("0.2836", {"Cylinder", "1/2", "36", "", 1});
    return session;
}

void TReportPdfTest::TypicalRunPrintsEveryStepAndTheTotals()
{
    const QString path = PdfPath(scratch_, QStringLiteral("typical"));
    QVERIFY(WriteReportPdf(path, Reported(TypicalRun("."), QStringLiteral("/lists/parts.csv"))));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    // 100 × 50 × 20 = 100 000 mm³, two are 0.0002 m³; the hole is 0.7853975 × 100 × 20 =
    // 1 570.795 mm³, cut out.
    const QStringList expected = {
        QStringLiteral("Pondrix 2.0 — parts list | 2026-12-15"),
        QStringLiteral("File: parts.csv"),
        TABLE_HEADER[0],
        TABLE_HEADER[1],
        QStringLiteral("1 Material | Iron ( Fe )"),
        QStringLiteral("2 Object | Parallelepiped a = 100 mm width of the front | 2 | 0.0002000000 | 0.0002000000 | "
                       "1.5748000000"),
        QStringLiteral("face"),
        QStringLiteral("b = 50 mm | height of the front"),
        QStringLiteral("face"),
        QStringLiteral("c = 20 mm | depth (the"),
        QStringLiteral("receding edge)"),
        QStringLiteral("V = 100 × 50 × 20 mm³ = 100 000 mm³; × 2 = 0.0002000000 m³"),
        QStringLiteral(
            "3 Aperture | Cylinder | a = 10 mm | diameter | 1 | -0.0000015708 | 0.0001984300 | 1.5624000000"),
        QStringLiteral("b = 20 mm | length"),
        QStringLiteral("V = 0.7853975 × 10² × 20 mm³ = 1 570.795 mm³; × 1 = -0.0000015708 m³"),
        QStringLiteral("Material | Iron ( Fe )"),
        QStringLiteral("Density | 7874 kg/m³"),
        QStringLiteral("Pieces | 1"),
        QStringLiteral("Volume of one piece | 0.0001984300 m³"),
        QStringLiteral("Weight of one piece | 1.5624000000 kg"),
        QStringLiteral("Volume of 1 piece | 0.0001984300 m³"),
        QStringLiteral("Weight of 1 piece | 1.5624000000 kg"),
        NOTES[0],
        NOTES[1],
        QStringLiteral("Page 1 of 1"),
    };
    QCOMPARE(pages[0], expected);
}

void TReportPdfTest::DecimalCommaAsTheWindowShowsIt_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("row") << QStringLiteral(
        "3 Aperture | Cylinder | a = 10 mm | diameter | 1 | -0,0000015708 | 0,0001984300 | 1,5624000000");
    QTest::newRow("formula") << QStringLiteral("V = 0,7853975 × 10² × 20 mm³ = 1 570,795 mm³; × 1 = -0,0000015708 m³");
    QTest::newRow("volume") << QStringLiteral("Volume of one piece | 0,0001984300 m³");
    QTest::newRow("weight") << QStringLiteral("Weight of one piece | 1,5624000000 kg");
}

void TReportPdfTest::DecimalCommaAsTheWindowShowsIt()
{
    QFETCH(QString, line);
    const QString path = PdfPath(scratch_, QStringLiteral("comma"));
    QVERIFY(WriteReportPdf(path, Reported(TypicalRun(","), QStringLiteral("parts.csv"))));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    // The second argument prints the whole page when the line is missing, so the log shows what
    // was written instead.
    QVERIFY2(pages[0].contains(line), qPrintable(pages[0].join(QLatin1Char('\n'))));
}

// Each expected list starts at the failed step's row and ends with the first line of the totals.
// Matching them as one unbroken run proves that nothing, a formula least of all, stands between
// the error and the totals. After the quantity the row has two figures where a successful one has
// three, and they equal step 3's, as a failed step leaves the totals alone.
void TReportPdfTest::FailedStepPrintsItsErrorAndNoFormula_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QStringList>("printed");
    // A failed step has no share of the volume: its own volume column stays empty.
    QTest::newRow("unreadable_a")
        << QStringLiteral("Cylinder") << QStringLiteral("x") << QStringLiteral("20")
        << QStringList{QStringLiteral("4 Aperture | Cylinder | a = x mm | diameter | 1 | 0.0001984300 | 1.5624000000"),
                       QStringLiteral("b = 20 mm | length"),
                       QStringLiteral("Failed: 'x' is not a valid integer value."),
                       QStringLiteral("Material | Iron ( Fe )")};
    // Dimensions that read but describe no solid: nothing was added, so no formula either.
    QTest::newRow("impossible_prism")
        << QStringLiteral("Prism2") << QStringLiteral("10") << QStringLiteral("4")
        << QStringList{
               QStringLiteral("4 Aperture | Prism2 | a = 10 mm | base of the | 1 | 0.0001984300 | 1.5624000000"),
               QStringLiteral("isosceles"),
               QStringLiteral("triangular end face"),
               QStringLiteral("b = 4 mm | slanted side of that"),
               QStringLiteral("face"),
               QStringLiteral("c = 5 mm | length"),
               QStringLiteral("Failed: The slanted side b must be at least half the base a."),
               QStringLiteral("Material | Iron ( Fe )")};
}

void TReportPdfTest::FailedStepPrintsItsErrorAndNoFormula()
{
    QFETCH(QString, type);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QStringList, printed);
    Session session = TypicalRun(".");
    // The same c of "5" goes in for both rows. Prism2 prints it as its length; the cylinder has no
    // third dimension and prints no line for it.
    session.AddAperture(session.View().density, {type.toStdString(), a.toStdString(), b.toStdString(), "5", 1});
    const QString path = PdfPath(scratch_, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(WriteReportPdf(path, Reported(session, QStringLiteral("parts.csv"))));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(LinesFrom(pages[0], printed.first(), printed.size()), printed);
    // The formulas left are the plates' and the successful hole's.
    QCOMPARE(pages[0].filter(QStringLiteral("V = ")),
             (QStringList{QStringLiteral("V = 100 × 50 × 20 mm³ = 100 000 mm³; × 2 = 0.0002000000 m³"),
                          QStringLiteral("V = 0.7853975 × 10² × 20 mm³ = 1 570.795 mm³; × 1 = -0.0000015708 m³")}));
}

// Four solids, each line checkable with a pocket calculator. By hand, in mm³:
// plates 100 × 50 × 20 = 100 000, two: 0.0002 m³;
// hole 0.7853975 × 10² × 20 = 1 570.795, cut out: -0.000001570795 m³;
// cone 0.7853975 × 30² × 40 ÷ 3 = 0.7853975 × 12 000 = 9 424.77: 0.00000942477 m³;
// balls 0.7853975 × 20³ × 2 ÷ 3 = 0.7853975 × 5 333.33… = 4 188.78666…, three cut out:
// 12 566.36 mm³, -0.00001256636 m³.
// Running totals: 0.0002; 0.000198429205; 0.000207853975; 0.000195287615 m³, each times 7874
// kg/m³: 1.5748; 1.56243…; 1.63664…; 1.53769… kg; five significant digits shown.
void TReportPdfTest::EachSolidsOwnVolume()
{
    Session session = TypicalRun(".");
    session.AddObject(session.View().density, {"Cone", "30", "40", "", 1});
    session.AddAperture(session.View().density, {"Sphere", "20", "", "", 3});
    const QString path = PdfPath(scratch_, QStringLiteral("four_solids"));
    QVERIFY(WriteReportPdf(path, Reported(session)));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    const QStringList& lines = pages[0];
    // Step 5 shows that the totals are carried on unrounded. From the printed figures, 0.00020785
    // - 0.000012566 = 0.000195284 would round to 0.00019528, but the row expects 0.00019529, which
    // comes from 0.000195287615.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^[2-5] "))),
             (QStringList{QStringLiteral("2 Object | Parallelepiped a = 100 mm width of the front | 2 | 0.0002000000 | "
                                         "0.0002000000 | 1.5748000000"),
                          QStringLiteral("3 Aperture | Cylinder | a = 10 mm | diameter | 1 | -0.0000015708 | "
                                         "0.0001984300 | 1.5624000000"),
                          QStringLiteral("4 Object | Cone | a = 30 mm | base diameter | 1 | 0.0000094248 | "
                                         "0.0002078500 | 1.6366000000"),
                          QStringLiteral("5 Aperture | Sphere | a = 20 mm | diameter | 3 | -0.0000125660 | "
                                         "0.0001952900 | 1.5377000000")}));
    // The formula's figure is for one solid in mm³ and the last one for the whole quantity in m³,
    // with a minus sign when cut out. The mm³ figure keeps more digits than the columns do: 4
    // 188.786667 for the ball.
    QCOMPARE(
        lines.filter(QStringLiteral("V = ")),
        (QStringList{QStringLiteral("V = 100 × 50 × 20 mm³ = 100 000 mm³; × 2 = 0.0002000000 m³"),
                     QStringLiteral("V = 0.7853975 × 10² × 20 mm³ = 1 570.795 mm³; × 1 = -0.0000015708 m³"),
                     QStringLiteral("V = 0.7853975 × 30² × 40 ÷ 3 mm³ = 9 424.77 mm³; × 1 = 0.0000094248 m³"),
                     QStringLiteral("V = 0.7853975 × 20³ × 2 ÷ 3 mm³ = 4 188.786667 mm³; × 3 = -0.0000125660 m³")}));
}

void TReportPdfTest::TotalsNameTheDensityOfTheWeight_data()
{
    QTest::addColumn<QString>("material");  // chosen after the typical run; empty: none
    QTest::addColumn<QString>("density");   // typed after that; empty: none
    QTest::addColumn<QStringList>("totals");
    const QStringList irons = {QStringLiteral("Material | Iron ( Fe )"),
                               QStringLiteral("Density | 7874 kg/m³"),
                               QStringLiteral("Pieces | 1"),
                               QStringLiteral("Volume of one piece | 0.0001984300 m³"),
                               QStringLiteral("Weight of one piece | 1.5624000000 kg"),
                               QStringLiteral("Volume of 1 piece | 0.0001984300 m³"),
                               QStringLiteral("Weight of 1 piece | 1.5624000000 kg")};
    // The weight is 0.00019843 m³ × 7874 kg/m³, worked out at the hole's add.
    QTest::newRow("copper_chosen") << QStringLiteral("Copper ( Cu )") << QString()
                                   << irons + QStringList{QStringLiteral(
                                                  "The window now shows Copper (8940 kg/m³); the weight above is at "
                                                  "7874 kg/m³, as of the last add.")};
    QTest::newRow("density_typed") << QString() << QStringLiteral("8000")
                                   << irons + QStringList{QStringLiteral(
                                                  "The window now shows Iron (8000 kg/m³); the weight above is at "
                                                  "7874 kg/m³, as of the last add.")};
    QTest::newRow("other_with_a_typed_density")
        << QStringLiteral("Other") << QStringLiteral("8000")
        << irons + QStringList{QStringLiteral(
                       "The window now shows 8000 kg/m³; the weight above is at 7874 kg/m³, as of the last add.")};
    // Back to iron: the window shows what the weight was worked out with, and says no more.
    QTest::newRow("copper_then_iron") << QStringLiteral("Copper ( Cu )|Iron ( Fe )") << QString() << irons;
}

void TReportPdfTest::TotalsNameTheDensityOfTheWeight()
{
    QFETCH(QString, material);
    QFETCH(QString, density);
    QFETCH(QStringList, totals);
    Session session = TypicalRun(".");
    for (const QString& chosen : material.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        session.ChooseMaterial(chosen.toStdString());
    if (!density.isEmpty())
        session.TypeDensity(density.toStdString());
    const QString path = PdfPath(scratch_, QStringLiteral("totals_") + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(WriteReportPdf(path, Reported(session)));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(LinesFrom(pages[0], totals.first(), totals.size() + NOTES.size() + 1),
             totals + NOTES + QStringList{QStringLiteral("Page 1 of 1")});
}

// Iron and a cut-out plate 100 × 50 × 20 = 100 000 mm³ first: -0.0001 m³, × 7874 = -0.7874 kg.
void TReportPdfTest::NegativeNetVolumeIsFlagged()
{
    Session session(".", Session::Keeping::PartsList);
    session.ChooseMaterial("Iron ( Fe )");
    session.AddAperture(session.View().density, {"Parallelepiped", "100", "50", "20", 1});
    const QString path = PdfPath(scratch_, QStringLiteral("negative"));
    QVERIFY(WriteReportPdf(path, Reported(session)));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    const QStringList& lines = pages[0];
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^2 "))),
             QStringList{QStringLiteral("2 Aperture | Parallelepiped a = 100 mm width of the front | 1 | -0.0001000000 "
                                        "| -0.0001000000 | -0.7874000000")});
    QCOMPARE(LinesFrom(lines, QStringLiteral("Material | Iron ( Fe )"), 10),
             (QStringList{QStringLiteral("Material | Iron ( Fe )"), QStringLiteral("Density | 7874 kg/m³"),
                          QStringLiteral("Pieces | 1"),
                          QStringLiteral("Volume of one piece | -0.0001000000 m³ | More is cut out than added."),
                          QStringLiteral("Weight of one piece | -0.7874000000 kg"),
                          QStringLiteral("Volume of 1 piece | -0.0001000000 m³"),
                          QStringLiteral("Weight of 1 piece | -0.7874000000 kg"), NOTES[0], NOTES[1],
                          QStringLiteral("Page 1 of 1")}));
}

void TReportPdfTest::PiecesAndBothTotals_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QStringList>("totals");
    // The flange of structural steel: one piece 0.000295686448225751519203186035156 m³ and
    // 2.3211386203765869140625 kg; fifty 0.0147843224... m³ and 116.0569310188... kg; a million
    // 295.686448... m³ and 2 321 138.62... kg.
    const QStringList onePiece{QStringLiteral("Volume of one piece | 0.0002956900 m³"),
                               QStringLiteral("Weight of one piece | 2.3211000000 kg")};
    QTest::newRow("fifty") << 50
                           << QStringList{QStringLiteral("Pieces | 50")} + onePiece +
                                  QStringList{QStringLiteral("Volume of all 50 pieces | 0.0147840000 m³"),
                                              QStringLiteral("Weight of all 50 pieces | 116.0600000000 kg")};
    QTest::newRow("a million") << 1'000'000
                               << QStringList{QStringLiteral("Pieces | 1000000")} + onePiece +
                                      QStringList{QStringLiteral("Volume of all 1000000 pieces | 295.6900000000 m³"),
                                                  QStringLiteral("Weight of all 1000000 pieces | 2.3211E6 kg")};
}

void TReportPdfTest::PiecesAndBothTotals()
{
    QFETCH(int, pieces);
    QFETCH(QStringList, totals);
    Session session(".", Session::Keeping::PartsList);
    session.TypeDensity("7850");
    session.AddObject("7850", {"Cylinder", "150", "20", "", 1});
    session.AddAperture("7850", {"Cylinder", "50", "20", "", 1});
    session.AddAperture("7850", {"Cylinder", "14", "20", "", 6});
    session.SetPieces(pieces);
    const QString path = PdfPath(scratch_, QStringLiteral("pieces_") + QString::number(pieces));
    QVERIFY(WriteReportPdf(path, Reported(session)));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(LinesFrom(pages[0], totals.first(), totals.size() + NOTES.size() + 1),
             totals + NOTES + QStringList{QStringLiteral("Page 1 of 1")});
    // The pieces are a step of the list, as the history prints it.
    QVERIFY(pages[0].contains(QStringLiteral("5 Pieces | %1 | 0.0002956900 | 2.3211000000").arg(pieces)));
}

void TReportPdfTest::UndoSaysWhatItDid()
{
    Session session = TypicalRun(".");
    session.Undo();
    session.Undo();
    const QString path = PdfPath(scratch_, QStringLiteral("undo"));
    QVERIFY(WriteReportPdf(path, Reported(session)));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    // Both go back to the totals before the hole; the second changes nothing.
    QCOMPARE(
        pages[0].filter(QRegularExpression(QStringLiteral("^[45] "))),
        (QStringList{QStringLiteral("4 Undo | Undo: back to the totals before step 3 | 0.0002000000 | 1.5748000000"),
                     QStringLiteral("5 Undo | Undo: back to the totals before step 3 | 0.0002000000 | 1.5748000000")}));
    QCOMPARE(pages[0].filter(QStringLiteral("Weight of ")),
             (QStringList{QStringLiteral("Weight of one piece | 1.5748000000 kg"),
                          QStringLiteral("Weight of 1 piece | 1.5748000000 kg")}));
}

// Reset starts a new list: no steps, no file, and the material box's starting text is no
// material.
void TReportPdfTest::ReportAfterReset()
{
    Session session = TypicalRun(".");
    session.Reset();
    const QString path = PdfPath(scratch_, QStringLiteral("after_reset"));
    QVERIFY(WriteReportPdf(path, Reported(session)));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0], (QStringList{QStringLiteral("Pondrix 2.0 — parts list | 2026-12-15"), TABLE_HEADER[0],
                                    TABLE_HEADER[1], QStringLiteral("Density | 0 kg/m³"), QStringLiteral("Pieces | 1"),
                                    QStringLiteral("Volume of one piece"), QStringLiteral("Weight of one piece"),
                                    QStringLiteral("Volume of 1 piece"), QStringLiteral("Weight of 1 piece"), NOTES[0],
                                    NOTES[1], QStringLiteral("Page 1 of 1")}));
}

void TReportPdfTest::ListWithoutFileNamePrintsNoFileLine()
{
    const QString path = PdfPath(scratch_, QStringLiteral("unsaved"));
    QVERIFY(WriteReportPdf(path, Reported(TypicalRun("."))));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    // The table header has to follow the title directly, so no blank "File:" line or placeholder
    // may take the place of the name.
    QCOMPARE(pages[0].mid(0, 2),
             (QStringList{QStringLiteral("Pondrix 2.0 — parts list | 2026-12-15"), TABLE_HEADER[0]}));
    QVERIFY(pages[0].filter(QStringLiteral("File:")).isEmpty());
}

// Iron, then twenty plates of 100 × 50 × 20 mm³, one each: 0.0001 m³ and 0.7874 kg a plate.
void TReportPdfTest::ThreePageList()
{
    Session session(".", Session::Keeping::PartsList);
    session.ChooseMaterial("Iron ( Fe )");
    for (int plate = 0; plate < 20; ++plate)
        session.AddObject(session.View().density, {"Parallelepiped", "100", "50", "20", 1});
    const QString path = PdfPath(scratch_, QStringLiteral("three_pages"));
    QVERIFY(WriteReportPdf(path, Reported(session, QStringLiteral("/home/user/Documents/long list.csv"))));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 3);
    // Each step's totals as the window shows them: n × 0.0001 m³ and n × 0.7874 kg, to five
    // significant digits (13 × 0.7874 = 10.2362 shows as 10.236).
    const QStringList totals = {
        QStringLiteral("0.0001000000 | 0.7874000000"),  QStringLiteral("0.0002000000 | 1.5748000000"),
        QStringLiteral("0.0003000000 | 2.3622000000"),  QStringLiteral("0.0004000000 | 3.1496000000"),
        QStringLiteral("0.0005000000 | 3.9370000000"),  QStringLiteral("0.0006000000 | 4.7244000000"),
        QStringLiteral("0.0007000000 | 5.5118000000"),  QStringLiteral("0.0008000000 | 6.2992000000"),
        QStringLiteral("0.0009000000 | 7.0866000000"),  QStringLiteral("0.0010000000 | 7.8740000000"),
        QStringLiteral("0.0011000000 | 8.6614000000"),  QStringLiteral("0.0012000000 | 9.4488000000"),
        QStringLiteral("0.0013000000 | 10.2360000000"), QStringLiteral("0.0014000000 | 11.0240000000"),
        QStringLiteral("0.0015000000 | 11.8110000000"), QStringLiteral("0.0016000000 | 12.5980000000"),
        QStringLiteral("0.0017000000 | 13.3860000000"), QStringLiteral("0.0018000000 | 14.1730000000"),
        QStringLiteral("0.0019000000 | 14.9610000000"), QStringLiteral("0.0020000000 | 15.7480000000"),
    };
    QStringList rowsSeen;
    for (qsizetype page = 0; page < pages.size(); ++page) {
        const QStringList& lines = pages[page];
        QCOMPARE(lines.mid(0, 4),
                 (QStringList{QStringLiteral("Pondrix 2.0 — parts list | 2026-12-15"),
                              QStringLiteral("File: long list.csv"), TABLE_HEADER[0], TABLE_HEADER[1]}));
        QCOMPARE(lines.last(), QStringLiteral("Page %1 of 3").arg(page + 1));
        rowsSeen << lines.filter(QRegularExpression(QStringLiteral("^\\d+ ")));
    }
    QStringList expectedRows = {QStringLiteral("1 Material | Iron ( Fe )")};
    for (int plate = 0; plate < 20; ++plate) {
        expectedRows << QStringLiteral(
                            "%1 Object | Parallelepiped a = 100 mm width of the front | 1 | 0.0001000000 | %2")
                            .arg(plate + 2)
                            .arg(totals[plate]);
    }
    QCOMPARE(rowsSeen, expectedRows);
    // The totals close the last page only.
    QVERIFY(pages[0].filter(QStringLiteral("Weight of ")).isEmpty());
    QVERIFY(pages[1].filter(QStringLiteral("Weight of ")).isEmpty());
    QCOMPARE(pages[2].filter(QStringLiteral("Weight of ")),
             (QStringList{QStringLiteral("Weight of one piece | 15.7480000000 kg"),
                          QStringLiteral("Weight of 1 piece | 15.7480000000 kg")}));
}

// Names from a list file that once broke the page. Each is shown by the one text rule, and
// stays in the Solid column, whose edges on the A4 page lie at 15 mm + 70 pt and + 140 pt.
void TReportPdfTest::TextsThatBreakThePage_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("shown");  // as pdftotext reads it, without its blanks
    QTest::addColumn<bool>("inOrder");   // false: only which characters it reads counts
    QString blanks;
    for (int i = 0; i < 2000; ++i)
        blanks += QStringLiteral("abcd ");
    // A long name keeps its start and its end around an ellipsis. The start is six times "abcd " =
    // 30 characters; the end is a blank, five times "abcd " and "END" = 1 + 25 + 3 = 29. With the
    // ellipsis that makes 60, the same as 30 + 1 + 29 in the next row.
    QTest::newRow("long_name_with_blanks")
        << blanks + QStringLiteral("END") << QStringLiteral("abcdabcdabcdabcdabcdabcd…abcdabcdabcdabcdabcdEND") << true;
    // With no blank to break at, the name can't be wrapped between words and would run out of its
    // column unless it is broken inside.
    QTest::newRow("long_name_without_blank")
        << QString(10000, QLatin1Char('W'))
        << QString(30, QLatin1Char('W')) + QStringLiteral("…") + QString(29, QLatin1Char('W')) << true;
    // pdftotext reads one of several equal marks drawn over each other, so the run cycles
    // through five accents: grave, acute, circumflex, tilde, macron.
    QString marks;
    for (int i = 0; i < 200; ++i)
        marks += QChar(0x0300 + i % 5);
    // Only the first four marks are expected. The macron comes fifth in the cycle, so reading it
    // back would mean that more marks were drawn than the text rule lets through.
    QTest::newRow("run_of_combining_marks")
        << QStringLiteral("Z") + marks << QStringLiteral("Z\u0300\u0301\u0302\u0303") << false;
    // U+202E makes the text after it display from right to left, which can disguise a name. It is
    // expected as the replacement character U+FFFD, with the rest in its normal order.
    QTest::newRow("right_to_left_override")
        << QChar(0x202E) + QStringLiteral("abc.exe txt") << QStringLiteral("\uFFFDabc.exetxt") << true;
    // The name has to appear character for character: the tags are not taken as bold type, and
    // "&amp;" is not shortened to "&".
    QTest::newRow("markup") << QStringLiteral("<b>Cylinder</b>&amp;") << QStringLiteral("<b>Cylinder</b>&amp;") << true;
}

void TReportPdfTest::TextsThatBreakThePage()
{
    QFETCH(QString, type);
    QFETCH(QString, shown);
    Session session(".", Session::Keeping::PartsList);
    session.ChooseMaterial("Iron ( Fe )");
    session.AddObject(session.View().density, {type.toStdString(), "1", "", "", 1});
    session.AddObject(session.View().density, Plates());
    const QString path = PdfPath(scratch_, QStringLiteral("break_") + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(WriteReportPdf(path, Reported(session)));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(pages[0].last(), QStringLiteral("Page 1 of 1"));
    QCOMPARE(pages[0].filter(QStringLiteral("Weight of ")),
             (QStringList{QStringLiteral("Weight of one piece | 1.5748000000 kg"),
                          QStringLiteral("Weight of 1 piece | 1.5748000000 kg")}));
    // The name's words: in the Solid column, between the material's row and the plates' row.
    const QList<TWord> words = PdfWords(path);
    const auto named = [&words](const char* text) {
        return std::find_if(words.begin(), words.end(), [text](const TWord& w) { return w.text == text; });
    };
    const auto material = named("Material");
    const auto plates = named("Parallelepiped");
    QVERIFY(material != words.end() && plates != words.end());
    QString name;
    const double solidLeft = 42.52 + 70, solidRight = 42.52 + 140;
    for (const TWord& word : words) {
        const double middle = word.box.center().y();
        if (middle <= material->box.bottom() || middle >= plates->box.top() || word.box.left() < solidLeft - 1 ||
            word.box.left() >= solidRight)
            continue;
        QVERIFY2(word.box.right() <= solidRight, qPrintable(word.text));
        name += word.text;
    }
    // A mark that rises above the others is read as a word of its own, before its letter.
    QFETCH(bool, inOrder);
    if (!inOrder) {
        std::sort(name.begin(), name.end());
        std::sort(shown.begin(), shown.end());
    }
    QCOMPARE(name, shown);
}

void TReportPdfTest::DocumentInformation_data()
{
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<QString>("title");
    // The title is the file's name without its folder and extension. An unsaved list has no name,
    // so a general title takes its place.
    QTest::newRow("saved") << QStringLiteral("/home/user/lists/plates.csv") << QStringLiteral("plates");
    QTest::newRow("unsaved") << QString() << QStringLiteral("Parts list");
}

void TReportPdfTest::DocumentInformation()
{
    QFETCH(QString, filePath);
    QFETCH(QString, title);
    const QString path =
        PdfPath(scratch_, QStringLiteral("information_") + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(WriteReportPdf(path, Reported(TypicalRun("."), filePath)));
    const QStringList information = Run(QStringLiteral("pdfinfo"), {path}).split(QLatin1Char('\n'));
    // pdfinfo pads its labels to a fixed width, so the blanks after the colon are part of the
    // comparison. Title comes before Creator in its output, and the filter keeps that order.
    QCOMPARE(
        information.filter(QRegularExpression(QStringLiteral("^(Title|Creator):"))),
        (QStringList{QStringLiteral("Title:           ") + title, QStringLiteral("Creator:         Pondrix 2.0")}));
    // Written now: today's year in the creation date.
    const QStringList created = information.filter(QRegularExpression(QStringLiteral("^CreationDate:")));
    QCOMPARE(created.size(), 1);
    QVERIFY2(created[0].contains(QString::number(QDate::currentDate().year())), qPrintable(created[0]));
}

void TReportPdfTest::UnwritableFileIsReported()
{
    // The folder in the path doesn't exist, so the file can't be opened and the function has to
    // return false. The path is built from scratch_ directly and not through PdfPath, so
    // PONDRIX_REPORT_KEEP has no effect on it.
    QVERIFY(!WriteReportPdf(scratch_.filePath(QStringLiteral("no such folder/report.pdf")), Reported(TypicalRun("."))));
}

// The summary names the material and its density, and says when the material is the user's own.
void TReportPdfTest::OwnMaterialIsSaidToBeOwn()
{
    Session session(".", Session::Keeping::PartsList);
    // The material has to be in the catalogue before it is chosen, for its density of 7930 to
    // reach the view and the add.
    session.SetMaterials(MaterialCatalogue({{"Stainless steel 304", 7930}}));
    session.ChooseMaterial("Stainless steel 304");
    session.AddObject(session.View().density, Plates());
    TReportInput input = Reported(session);
    // The remark depends on this list and not on the session's catalogue. The name that isn't in
    // use, "PEEK", shows that the chosen material itself has to be listed.
    input.ownMaterials = {"PEEK", "Stainless steel 304"};
    const QString path = PdfPath(scratch_, QStringLiteral("own"));
    QVERIFY(WriteReportPdf(path, input));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].contains(QStringLiteral("Material | Stainless steel 304 (own material)")),
             qPrintable(pages[0].join(QLatin1Char('\n'))));
    QVERIFY(pages[0].contains(QStringLiteral("Density | 7930 kg/m³")));

    // Where the machine printing it has no such own material, the name stands alone.
    input.ownMaterials = {"PEEK"};
    // Only the list of own materials has changed since the PDF was written, so the missing remark
    // can come from nothing else. ReportTexts gives the text directly, without writing a second
    // PDF.
    QCOMPARE(ReportTexts(input).summary.material, QStringLiteral("Stainless steel 304"));
}

// A model's row: its file's name, the stock it fits in, its drawing where it was measured in
// this run, and that its volume was measured from the file. Two of 100 000 mm³ are 0.0002 m³,
// 1.5748 kg of iron; a cylinder of 78 539.8125 mm³ cut out leaves 0.00012146 m³, 0.95638 kg.
void TReportPdfTest::ModelStepPrintsItsFileStockAndDrawing()
{
    Session session(".", Session::Keeping::PartsList);
    session.ChooseMaterial("Iron ( Fe )");
    const std::string digest(64, 'a');
    session.AddModel(session.View().density, {"/parts/bracket.step", "100000", digest, ShapeSide::Objects, 2});
    session.AddModel(session.View().density, {"/parts/drill.stl", "78539.81", digest, ShapeSide::Apertures, 1});
    TReportInput input = Reported(session);
    model::TModelMeasure bracket;
    bracket.size = {100, 50, 20};
    bracket.drawing = {{0, 0, 100, 0}, {100, 0, 100, 50}, {100, 50, 0, 50}, {0, 50, 0, 0}};
    input.models[std::string("/parts/bracket.step")] = bracket;
    const QString path = PdfPath(scratch_, QStringLiteral("models"));
    QVERIFY(WriteReportPdf(path, input));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(LinesFrom(pages[0],
                       QStringLiteral("2 Model | bracket.step | added as an object | 2 | 0.0002000000 | "
                                      "0.0002000000 | 1.5748000000"),
                       7),
             (QStringList{QStringLiteral("2 Model | bracket.step | added as an object | 2 | 0.0002000000 | "
                                         "0.0002000000 | 1.5748000000"),
                          QStringLiteral("fits in 100 × 50 × 20 mm"), QStringLiteral("volume measured from the file"),
                          QStringLiteral("V = 100 000 mm³, measured from the file; × 2 = 0.0002000000 m³"),
                          QStringLiteral("3 Model | drill.stl | cut out as an aperture | 1 | -0.0000785400 | "
                                         "0.0001214600 | 0.9563800000"),
                          QStringLiteral("volume measured from the file"),
                          QStringLiteral("V = 78 539.8125 mm³, measured from the file; × 1 = -0.0000785400 m³")}));
    const QStringList texts = [&] {
        QStringList all;
        for (const TReportRow& row : ReportTexts(input).rows)
            all << QString::number(row.drawing.size());
        return all;
    }();
    QCOMPARE(texts, (QStringList{QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("0")}));
}

// In inches the stock is in inches and the share in in³: 100 000 mm³ × 2 / 16 387.064 =
// 12.2047 in³, five digits 12.205; the volume stays the mm³ recorded.
void TReportPdfTest::ModelStepInInchesPrintsInches()
{
    Session session(".", Session::Keeping::PartsList);
    session.SwitchUnits(Units::Inches);
    session.AddModel("0.2844663", {"/parts/bracket.step", "100000", std::string(64, 'a'), ShapeSide::Objects, 2});
    TReportInput input = Reported(session);
    model::TModelMeasure bracket;
    bracket.size = {100, 50, 20};
    input.models[std::string("/parts/bracket.step")] = bracket;
    const TReportTexts texts = ReportTexts(input);
    const TReportRow& row = texts.rows.back();
    QCOMPARE(row.step, QStringLiteral("Model"));
    QCOMPARE(QStringList(row.modelLines.begin(), row.modelLines.end()),
             (QStringList{QStringLiteral("added as an object"),
                          QStringLiteral("fits in 3.937007874 × 1.968503937 × 0.7874015748 in"),
                          QStringLiteral("volume measured from the file")}));
    QCOMPARE(row.formula, QStringLiteral("V = 100\u00A0000 mm³, measured from the file; × 2 = 12.2050000000 in³"));
    QCOMPARE(texts.volumeUnit, QStringLiteral("in³"));
}

void TReportPdfTest::InchListPrintsInInches()
{
    const QString path = PdfPath(scratch_, QStringLiteral("inches"));
    QVERIFY(WriteReportPdf(path, Reported(InchRun())));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    // 2 × 1 × 36 = 72 in³ of steel at the single nearest 0.2836 lb/in³: 20.4192 lb; the hole
    // 0.7853975 × 0.5² × 36 = 7.0685775 in³ cut out leaves 64.9314225 in³, 18.41495 lb.
    const QStringList expected = {
        QStringLiteral("Pondrix 2.0 — parts list | 2026-12-15"),
        QStringLiteral("No. Step | Solid | Dimensions | Qty | Own volume, | Volume after | Weight after"),
        QStringLiteral("in³ | step, in³ | step, lb"),
        QStringLiteral("1 Units | Inches and"),
        QStringLiteral("pounds"),
        QStringLiteral("2 Material | Iron ( Fe )"),
        QStringLiteral("3 Density | 0.2836 lb/in³"),
        QStringLiteral("4 Object | Parallelepiped a = 2 in | width of the front | 1 | 72.0000000000 | 72.0000000000 | "
                       "20.4190000000"),
        QStringLiteral("face"),
        QStringLiteral("b = 1 in | height of the front"),
        QStringLiteral("face"),
        QStringLiteral("c = 36 in | depth (the"),
        QStringLiteral("receding edge)"),
        QStringLiteral("V = 2 × 1 × 36 in³ = 72 in³; × 1 = 72.0000000000 in³"),
        QStringLiteral(
            "5 Aperture | Cylinder | a = 1/2 in | diameter | 1 | -7.0686000000 | 64.9310000000 | 18.4150000000"),
        QStringLiteral("b = 36 in | length"),
        QStringLiteral("V = 0.7853975 × 0.5² × 36 in³ = 7.0685775 in³; × 1 = -7.0686000000 in³"),
        QStringLiteral("Material | Iron ( Fe )"),
        QStringLiteral("Density | 0.2836 lb/in³"),
        QStringLiteral("Pieces | 1"),
        QStringLiteral("Volume of one piece | 64.9310000000 in³"),
        QStringLiteral("Weight of one piece | 18.4150000000 lb"),
        QStringLiteral("Volume of 1 piece | 64.9310000000 in³"),
        QStringLiteral("Weight of 1 piece | 18.4150000000 lb"),
        NOTES[0],
        NOTES[1],
        QStringLiteral("Page 1 of 1"),
    };
    QCOMPARE(pages[0], expected);
}

// The typical run switched to inches: the columns name no unit, each figure says its own, and
// the totals are the switched ones, 0.000198429203 m³ × (1 / 1.6387064e-5) = 12.1089 in³ and
// 1.56243157 kg × (1 / 0.45359237) = 3.44457 lb.
void TReportPdfTest::ListThatChangesItsUnitsGivesEachFigureItsUnit()
{
    Session session = TypicalRun(".");
    session.SwitchUnits(Units::Inches);
    const QString path = PdfPath(scratch_, QStringLiteral("mixed"));
    QVERIFY(WriteReportPdf(path, Reported(session)));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    const QStringList& page = pages[0];
    // Each figure stays on its line with its unit: the columns are as wide as their widest text.
    QVERIFY2(page.contains(QStringLiteral(
                 "No. Step | Solid | Dimensions | Qty | Own volume | Volume after step | Weight after step")),
             qPrintable(page.join(QLatin1Char('\n'))));
    QCOMPARE(LinesFrom(page, QStringLiteral("b = 20 mm | length"), 5),
             (QStringList{QStringLiteral("b = 20 mm | length"),
                          QStringLiteral("V = 0.7853975 × 10² × 20 mm³ = 1 570.795 mm³; × 1 = -0.0000015708 m³"),
                          QStringLiteral("4 Units | Inches and | 12.1090000000 in³ | 3.4446000000 lb"),
                          QStringLiteral("pounds"), QStringLiteral("Material | Iron ( Fe )")}));
    QVERIFY(
        page.contains(QStringLiteral("3 Aperture | Cylinder | a = 10 mm | diameter | 1 -0.0000015708 m³ | "
                                     "0.0001984300 m³ 1.5624000000 kg")));
    QCOMPARE(LinesFrom(page, QStringLiteral("Density | 0.2844663 lb/in³"), 6),
             (QStringList{QStringLiteral("Density | 0.2844663 lb/in³"), QStringLiteral("Pieces | 1"),
                          QStringLiteral("Volume of one piece | 12.1090000000 in³"),
                          QStringLiteral("Weight of one piece | 3.4446000000 lb"),
                          QStringLiteral("Volume of 1 piece | 12.1090000000 in³"),
                          QStringLiteral("Weight of 1 piece | 3.4446000000 lb")}));
}

void TReportPdfTest::QuoteOfTheFlange_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("summary");
    // One piece weighs the single 2.3211386203765869140625 kg, 2.10 is 2.099999904632568359375:
    // 4.8743908814... for one piece, 243.7195440714... for fifty, each rounded once.
    QTest::newRow("fifty_saved") << 50 << QStringLiteral("/lists/flange.csv")
                                 << QStringList{QStringLiteral("Pieces | 50"),
                                                QStringLiteral("Volume of one piece | 0,0002956900 m³"),
                                                QStringLiteral("Weight of one piece | 2,3211000000 kg"),
                                                QStringLiteral("Volume of all 50 pieces | 0,0147840000 m³"),
                                                QStringLiteral("Weight of all 50 pieces | 116,0600000000 kg"),
                                                QStringLiteral("Price | 2,1 € per kg"),
                                                QStringLiteral("Material cost of one piece | 4,87 €"),
                                                QStringLiteral("Material cost of all 50 pieces | 243,72 €")};
    QTest::newRow("one_not_saved") << 1 << QString()
                                   << QStringList{QStringLiteral("Pieces | 1"),
                                                  QStringLiteral("Volume of one piece | 0,0002956900 m³"),
                                                  QStringLiteral("Weight of one piece | 2,3211000000 kg"),
                                                  QStringLiteral("Volume of 1 piece | 0,0002956900 m³"),
                                                  QStringLiteral("Weight of 1 piece | 2,3211000000 kg"),
                                                  QStringLiteral("Price | 2,1 € per kg"),
                                                  QStringLiteral("Material cost of one piece | 4,87 €"),
                                                  QStringLiteral("Material cost of 1 piece | 4,87 €")};
}

// The quote: the part and its note, the material, the rows of the part as it is made without
// the undone hole and its undo, numbered as the parts list numbers them, each with its formula;
// the pieces, the totals, the price and the costs, and a note on their rounding.
void TReportPdfTest::QuoteOfTheFlange()
{
    QFETCH(int, pieces);
    QFETCH(QString, file);
    QFETCH(QStringList, summary);
    const QString path = PdfPath(scratch_, QStringLiteral("quote_") + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(WriteReportPdf(path, Quoted(Flange(pieces), file)));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    const QStringList& lines = pages[0];
    QCOMPARE(lines.mid(0, 4),
             (QStringList{QStringLiteral("Quote | 2026-12-15"), QStringLiteral("Flange DN150"),
                          QStringLiteral("Customer 4711, deburred"),
                          file.isEmpty() ? QStringLiteral("File: not saved") : QStringLiteral("File: flange.csv")}));
    QCOMPARE(lines.mid(4, 2),
             (QStringList{QStringLiteral("Material | Structural steel S235"), QStringLiteral("Density | 7850 kg/m³")}));
    // By hand: 0.7853975 × 150² × 20 = 353 428.875 mm³; × 50² × 20 = 39 269.875; × 14² × 20 × 6 =
    // 18 472.5492.
    QCOMPARE(lines.filter(QStringLiteral("V = ")),
             (QStringList{QStringLiteral("V = 0,7853975 × 150² × 20 mm³ = 353 428,875 mm³; × 1 = 0,0003534300 m³"),
                          QStringLiteral("V = 0,7853975 × 50² × 20 mm³ = 39 269,875 mm³; × 1 = -0,0000392700 m³"),
                          QStringLiteral("V = 0,7853975 × 14² × 20 mm³ = 3 078,7582 mm³; × 6 = -0,0000184730 m³")}));
    // The material's row gives the density it brought.
    QCOMPARE(LinesFrom(lines, QStringLiteral("1 Material | Structural steel S235,"), 2),
             (QStringList{QStringLiteral("1 Material | Structural steel S235,"), QStringLiteral("7850 kg/m³")}));
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^[2-9] "))),
             (QStringList{QStringLiteral("2 Object | Cylinder | a = 150 mm diameter | 1 | 0,0003534300"),
                          QStringLiteral("3 Aperture | Cylinder | a = 50 mm | diameter | 1 | -0,0000392700"),
                          QStringLiteral("4 Aperture | Cylinder | a = 14 mm | diameter | 6 | -0,0000184730")}));
    QVERIFY(lines.filter(QStringLiteral("Undo")).isEmpty());
    QVERIFY(lines.filter(QStringLiteral("30 mm")).isEmpty());
    const QStringList notes{NOTES[0],
                            QStringLiteral("1.2346E6 is 1.2346 × 10⁶. Costs are worked out from the "
                                           "unrounded weight and rounded once to cents."),
                            QStringLiteral("Page 1 of 1")};
    QCOMPARE(LinesFrom(lines, summary.first(), summary.size() + 3), summary + notes);
}

// A failed add is printed with its error alone, in the quote too: its dimensions read well,
// but the density it read did not, and it added nothing.
void TReportPdfTest::QuotePrintsAFailedAddWithItsErrorOnly()
{
    Session session = Flange(50);
    session.AddAperture("7.8.5", {"Cylinder", "10", "20", "", 1});
    const QString path = PdfPath(scratch_, QStringLiteral("quote_failed"));
    QVERIFY(WriteReportPdf(path, Quoted(session)));
    const QList<QStringList> pages = PdfPages(path);
    QCOMPARE(pages.size(), 1);
    const QStringList& lines = pages[0];
    // The density it read weighed nothing, so no row of its own shows it.
    QCOMPARE(
        LinesFrom(lines, QStringLiteral("5 Aperture | Cylinder | a = 10 mm | diameter | 1"), 4),
        (QStringList{QStringLiteral("5 Aperture | Cylinder | a = 10 mm | diameter | 1"),
                     QStringLiteral("b = 20 mm | length"),
                     QStringLiteral("Failed: '8.5' is not a valid integer value."), QStringLiteral("Pieces | 50")}));
    QCOMPARE(lines.filter(QStringLiteral("V = ")).size(), 3);
}

void TReportPdfTest::NoFigureIsBroken_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("density");
    QTest::addColumn<bool>("cutOut");
    QTest::addColumn<QStringList>("sides");  // a, b and c of one parallelepiped, in mm
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<QStringList>("figures");
    for (const ReportForm form : {ReportForm::Quote, ReportForm::History}) {
        const QString tag = form == ReportForm::Quote ? QStringLiteral("quote_") : QStringLiteral("history_");
        const int f = int(form);
        // 1 000 × 100 × 176.7 = 17 670 000 mm³, 0.01767 m³; × 7850 = 138.7095 kg.
        QTest::newRow(qPrintable(tag + QStringLiteral("above_100_kg")))
            << f << QStringLiteral("7850") << false
            << QStringList{QStringLiteral("1000"), QStringLiteral("100"), QStringLiteral("176.7")} << 1 << 1
            << QStringList{QStringLiteral("138.7100000000"), QStringLiteral("0.0176700000")};
        // The widest fixed figure: 1 000 × 100 × 1 000 = 0.1 m³ cut out, × 999 990 kg/m³ =
        // -99 999 kg.
        QTest::newRow(qPrintable(tag + QStringLiteral("five_integer_digits_below_zero")))
            << f << QStringLiteral("999990") << true
            << QStringList{QStringLiteral("1000"), QStringLiteral("100"), QStringLiteral("1000")} << 1 << 1
            << QStringList{QStringLiteral("-99999.0000000000"), QStringLiteral("-0.1000000000")};
        // A million pieces of 2.5 kg: 1 000 × 100 × 25 = 2 500 000 mm³, 0.0025 m³, × 1 000 kg/m³;
        // all of them 2 500 m³ and 2 500 000 kg.
        QTest::newRow(qPrintable(tag + QStringLiteral("a_million_pieces")))
            << f << QStringLiteral("1000") << false
            << QStringList{QStringLiteral("1000"), QStringLiteral("100"), QStringLiteral("25")} << 1 << 1'000'000
            << QStringList{QStringLiteral("2.5000000000"), QStringLiteral("2.5E6"), QStringLiteral("2500.0000000000")};
        // The longest negative scientific figure: 10^9 × 10^9 × 10^9 mm³ = 10^18 m³, a thousand
        // cut out, -10^21 m³; × 1 234 600 000 kg/m³, whose single is 1 234 600 064: -1.2346 × 10^30 kg.
        QTest::newRow(qPrintable(tag + QStringLiteral("longest_negative_scientific")))
            << f << QStringLiteral("1234600000") << true
            << QStringList{QStringLiteral("1000000000"), QStringLiteral("1000000000"), QStringLiteral("1000000000")}
            << 1000 << 1 << QStringList{QStringLiteral("-1.2346E30"), QStringLiteral("-1E21")};
    }
}

// Every figure stands whole on one line, in the table and in the totals: pdftotext reads each
// as one word, and no word is the start of one of them alone, as a figure broken across two
// lines would leave.
void TReportPdfTest::NoFigureIsBroken()
{
    QFETCH(int, form);
    QFETCH(QString, density);
    QFETCH(bool, cutOut);
    QFETCH(QStringList, sides);
    QFETCH(int, quantity);
    QFETCH(int, pieces);
    QFETCH(QStringList, figures);
    Session session(".", Session::Keeping::PartsList);
    session.TypeDensity(density.toStdString());
    const SolidTexts solid{"Parallelepiped", sides[0].toStdString(), sides[1].toStdString(), sides[2].toStdString(),
                           quantity};
    if (cutOut)
        session.AddAperture(density.toStdString(), solid);
    else
        session.AddObject(density.toStdString(), solid);
    session.SetPieces(pieces);
    TReportInput input = Quoted(session);
    input.form = ReportForm(form);
    const QString path = PdfPath(scratch_, QStringLiteral("whole_") + QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(WriteReportPdf(path, input));
    QStringList words;
    for (const TWord& word : PdfWords(path))
        words << word.text;
    const QString all = words.join(QLatin1Char(' '));
    for (const QString& figure : figures) {
        QVERIFY2(words.contains(figure), qPrintable(figure + QStringLiteral(" in ") + all));
        for (const QString& word : words)
            QVERIFY2(word == figure || word.size() < 3 || !figure.startsWith(word),
                     qPrintable(word + QStringLiteral(" of ") + figure + QStringLiteral(" in ") + all));
    }
}

// Drawing text with fonts needs a GUI application object, which QTEST_MAIN creates and
// QTEST_GUILESS_MAIN would not. The moc output is included after it because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_MAIN(TReportPdfTest)
#include "tst_report_pdf.moc"
