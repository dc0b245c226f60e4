// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The same lists through the batch runner and through the real main window give the same texts.
#include "form_driver.h"
#include "test_main.h"

#include "batch_in_memory.h"
#include "sample_lists.h"

#include "batch/batch_job.h"
#include "core/pieces.h"
#include "format/csv_writer.h"
#include "format/list_words.h"
#include "format/parts_list_file.h"
#include "format/spreadsheet_number.h"
#include "list_files.h"
#include "window/parts_list/parts_list_opener.h"
#include "window/parts_list/parts_list_window.h"
#include "window/work/parts_list_actions.h"

#include <QFile>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>

#include <sstream>
#include <string>
#include <vector>

using namespace pondrix;
using namespace pondrix::format;
using namespace pondrix::testing;

namespace {

// A string_view need not end in a null character, so its length goes along with the pointer.
QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Sets a type box's text the way a pick from its list does, or in one go for a text that is
// no item, so that the box signals one change at most.
void SetBoxText(const TFormDriver& d, std::string_view box, std::string_view text)
{
    auto* combo = d.Find<QComboBox>(box);
    const QString wanted = ToQString(text);
    // The whole text has to match, case included: "Iron" is not the item "Iron ( Fe )", so it goes
    // in through setEditText exactly as typed.
    if (combo->findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        d.Choose(box, wanted);
    else
        combo->setEditText(wanted);
}

// The type goes in before the dimensions, because the loop asks which entries are visible and
// fills only those; a text for a hidden entry is dropped. isVisible() also needs the window itself
// to be shown, or no dimension would be filled.
void Add(const TFormDriver& d, const PanelNames& panel, const SolidTexts& solid)
{
    SetBoxText(d, panel.typeBox, solid.type);
    const std::array<std::string_view, 3> dimensions{solid.a, solid.b, solid.c};
    // Empty texts are written too, so nothing from an earlier step stays in a visible entry. The
    // Sphere in row 8 of FAILING_STEPS needs this: its expected error quotes '', not an older
    // number.
    for (std::size_t i = 0; i < dimensions.size(); ++i)
        if (d.Find(panel.rows[i].entry)->isVisible())
            d.Find<QLineEdit>(panel.rows[i].entry)->setText(ToQString(dimensions[i]));
    d.Type(panel.quantity, QString::number(solid.quantity));
    d.Click(panel.addButton);
}

// Types the text into an entry of the parts list window and presses Enter, then goes back to
// the main window.
void TypeInPartsList(const TFormDriver& d, std::string_view entryName, std::string_view text)
{
    d.form->PartsList().Open();
    TPartsListWindow* window = d.form->PartsList().Window();
    QTRY_COMPARE(QApplication::activeWindow(), window);
    auto* entry = window->findChild<QLineEdit*>(Name(entryName));
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(entry, Qt::Key_Delete);
    QTest::keyClicks(entry, ToQString(text));
    QTest::keyClick(entry, Qt::Key_Return);
    d.form->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), d.form.get());
}

// Drives the window through the step as a user would.
void Perform(const TFormDriver& d, const PartsStep& step)
{
    switch (step.kind) {
    case StepKind::Material:
        SetBoxText(d, FORM.materialBox, step.material);
        return;
    case StepKind::Density:
        d.Type(FORM.densityEntry, ToQString(step.density));
        return;
    case StepKind::Object:
        Add(d, OBJECT_PANEL, step.solid);
        return;
    case StepKind::Aperture:
        Add(d, APERTURE_PANEL, step.solid);
        return;
    case StepKind::Undo:
        d.Click(FORM.undoButton);
        return;
    case StepKind::Reset:
        d.Click(FORM.resetButton);
        return;
    case StepKind::Units:
        d.ChooseUnits(step.units);
        return;
    case StepKind::Model:
        // A model is added through its dialog, which the lists driven here do not need.
        QFAIL("the lists driven here have no model step");
    case StepKind::Price:
        // The window's price is in its locale's currency, which the list names.
        TypeInPartsList(d, PARTS_LIST_WINDOW.price, step.density);
        return;
    case StepKind::Part:
        TypeInPartsList(d, PARTS_LIST_WINDOW.part, step.material);
        return;
    case StepKind::Note:
        TypeInPartsList(d, PARTS_LIST_WINDOW.note, step.material);
        return;
    case StepKind::Pieces: {
        // In the parts list window, which then gives the focus back.
        d.form->PartsList().Open();
        TPartsListWindow* window = d.form->PartsList().Window();
        QTRY_COMPARE(QApplication::activeWindow(), window);
        auto* pieces = window->findChild<QSpinBox*>(Name(PARTS_LIST_WINDOW.pieces));
        pieces->setFocus();
        QTest::keyClick(pieces, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pieces, QString::number(step.solid.quantity));
        QTest::keyClick(pieces, Qt::Key_Return);
        d.form->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), d.form.get());
        return;
    }
    }
}

// The totals at the end as the windows show them: one piece in the main window, all pieces in
// the parts list window.
void WriteTotals(const TFormDriver& d, TCsvWriter& writer)
{
    d.form->PartsList().Open();
    const TPartsListWindow* window = d.form->PartsList().Window();
    const auto text = [window](std::string_view name) {
        return window->findChild<QLineEdit*>(Name(name))->text().toStdString();
    };
    const int pieces = window->findChild<QSpinBox*>(Name(PARTS_LIST_WINDOW.pieces))->value();
    const std::string note = window->findChild<QLabel*>(Name(PARTS_LIST_WINDOW.cutOutMore))->isVisibleTo(window)
                                 ? std::string(CUT_OUT_MORE)
                                 : std::string();
    // A cost shows with its currency symbol where the locale puts it; the batch gives them apart.
    const bool priced = window->findChild<QLineEdit*>(Name(PARTS_LIST_WINDOW.pieceCost))->isVisibleTo(window);
    const QString currency =
        priced ? window->findChild<QLabel*>(Name(PARTS_LIST_WINDOW.priceCurrency))->text() : QString();
    const auto cost = [&](std::string_view name) {
        return priced ? QString::fromStdString(text(name)).remove(currency).trimmed().toStdString() : std::string();
    };
    writer.Write({"", batch::PER_PIECE, d.Text(FORM.volumeField).toStdString(), d.Text(FORM.weightField).toStdString(),
                  note, cost(PARTS_LIST_WINDOW.pieceCost), currency.toStdString()});
    writer.Write({"", batch::PiecesName(pieces), text(PARTS_LIST_WINDOW.allVolume), text(PARTS_LIST_WINDOW.allWeight),
                  note, cost(PARTS_LIST_WINDOW.allCost), currency.toStdString()});
}

// The list run through the window, written as the batch writes its output.
std::string WindowOutput(const TFormDriver& d, const std::string& list, const std::string& decimalSeparator)
{
    TErrorRecorder errors;
    std::istringstream in(list);
    std::ostringstream out;
    TCsvWriter writer(out, FieldSeparatorFor(decimalSeparator));
    writer.Write({"row", "step", "volume", "weight", "error", "cost", "currency"});
    TPartsListReader reader(in, NameCheck::AsTyped);
    TListedStep listed;
    while (reader.Next(listed)) {
        const qsizetype errorsBefore = errors.texts.size();
        Perform(d, listed.step);
        const std::string error = errors.texts.size() > errorsBefore ? errors.texts.last().toStdString() : "";
        if (errors.texts.size() > errorsBefore + 1)
            return "more than one error box at row " + std::to_string(listed.row);
        writer.Write({std::to_string(listed.row), StepName(listed.step.kind), d.Text(FORM.volumeField).toStdString(),
                      d.Text(FORM.weightField).toStdString(), error, "", ""});
    }
    WriteTotals(d, writer);
    return out.str();
}

}  // namespace

class TestBatchWindow : public QObject {
    Q_OBJECT
private slots:
    void sameTextsAsTheWindow_data();
    void sameTextsAsTheWindow();
    void savedListsRunAsTheWindowRanThem_data();
    void savedListsRunAsTheWindowRanThem();
    void handWrittenTypoIsRefusedByBoth();
};

void TestBatchWindow::sameTextsAsTheWindow_data()
{
    QTest::addColumn<QString>("decimalSeparator");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("asTyped");

    for (const TSampleList* list : {&TYPICAL_RUN, &FAILING_STEPS, &DECIMAL_COMMA, &INCH_LIST, &FLANGE_OF_FIFTY,
                                    &CUT_OUT_OF_NOTHING, &FLANGE_PRICED})
        QTest::newRow(list->name) << QString::fromStdString(list->decimalSeparator)
                                  << QString::fromStdString(list->input) << QString::fromStdString(list->output)
                                  << (list->names == NameCheck::AsTyped);
}

void TestBatchWindow::sameTextsAsTheWindow()
{
    QFETCH(QString, decimalSeparator);
    QFETCH(QString, list);
    QFETCH(QString, expected);
    QFETCH(bool, asTyped);
    const std::string separator = decimalSeparator.toStdString();

    const TInMemoryRun batch =
        RunInMemory(list.toStdString(), {separator, asTyped ? NameCheck::AsTyped : NameCheck::BoxItems});
    QCOMPARE(QString::fromStdString(batch.err), QString());
    QCOMPARE(QString::fromStdString(batch.out), expected);

    // The German locale writes a decimal comma. It is set before the first step, so that "7,85" is
    // read and the totals are shown as the list expects.
    TFormDriver d;
    if (separator == ",")
        d.form->ReadDecimalSeparator(QLocale(QLocale::German, QLocale::Germany));
    // Both sides are compared with the same expected text, which also makes them equal to each
    // other.
    QCOMPARE(QString::fromStdString(WindowOutput(d, list.toStdString(), separator)), expected);
}

namespace {

struct TBatchRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The real program, plain, on a file.
TBatchRun RunBatch(const QString& path)
{
    QProcess batch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    batch.setProcessEnvironment(environment);
    batch.start(QStringLiteral(PONDRIX_BATCH_PROGRAM),
                {QStringLiteral("--materials"), QStringLiteral("/dev/null"), path});
    if (!batch.waitForFinished(30000))
        return {};
    return {batch.exitCode(), batch.readAllStandardOutput(), batch.readAllStandardError()};
}

// Each step's volume and weight, "volume weight", from a saved list or from the batch's output,
// as the saved list writes them.
QStringList Results(const QByteArray& csv, int volumeColumn)
{
    QStringList results;
    const QList<QByteArray> rows = csv.split('\n');
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QList<QByteArray> fields = rows[i].split(',');
        // The batch's totals at the end have no row number; they are no step of the list.
        if (fields.size() > volumeColumn + 1 && !fields.first().isEmpty())
            results << QString::fromStdString(SpreadsheetNumber(fields[volumeColumn].toStdString()) + ' ' +
                                              SpreadsheetNumber(fields[volumeColumn + 1].toStdString()));
    }
    return results;
}

}  // namespace

void TestBatchWindow::savedListsRunAsTheWindowRanThem_data()
{
    QTest::addColumn<bool>("aperture");
    QTest::addColumn<QString>("type");  // typed into the type box, not picked
    QTest::addColumn<QStringList>("dimensions");
    QTest::newRow("a type in lower case") << false << QStringLiteral("cylinder") << QStringList{"10", "20", "0"};
    QTest::newRow("a type with a blank after it")
        << false << QStringLiteral("Cylinder ") << QStringList{"10", "20", "0"};
    QTest::newRow("the drawing's name") << false << QStringLiteral("Part_of_sphere") << QStringList{"40", "10", "0"};
    QTest::newRow("Pipe on the aperture side") << true << QStringLiteral("Pipe") << QStringList{"30", "20", "10"};
    QTest::newRow("a material typed") << false << QString() << QStringList{"Iron"};
}

// A list saved from the window is its record of what it ran: plain pondrix-batch runs it as
// the window ran it, and so does Open, to the same results.
void TestBatchWindow::savedListsRunAsTheWindowRanThem()
{
    QFETCH(bool, aperture);
    QFETCH(QString, type);
    QFETCH(QStringList, dimensions);
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("typed.csv"));
    {
        TFormDriver d;
        if (type.isEmpty()) {
            d.Type(FORM.materialBox, dimensions.first());
        } else {
            d.ChooseFromList(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
            const PanelNames& panel = aperture ? APERTURE_PANEL : OBJECT_PANEL;
            d.Type(panel.typeBox, type);
            for (int i = 0; i < 3; ++i)
                d.Type(panel.rows[std::size_t(i)].entry, dimensions[i]);
            d.Click(panel.addButton);
        }
        d.ChooseFromList(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
        for (std::string_view entry :
             {OBJECT_PANEL.rows[0].entry, OBJECT_PANEL.rows[1].entry, OBJECT_PANEL.rows[2].entry})
            d.Type(entry, QStringLiteral("10"));
        d.Click(OBJECT_PANEL.addButton);
        TChooser chooser(path);
        d.form->PartsListActions().Save();
    }
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray list = saved.readAll();
    const TBatchRun run = RunBatch(path);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(Results(run.out, 2), Results(list, 8));

    TFormDriver again;
    again.form->PartsListActions().OpenFile(path);
    QCOMPARE(QString::fromStdString(SpreadsheetNumber(again.Text(FORM.volumeField).toStdString()) + ' ' +
                                    SpreadsheetNumber(again.Text(FORM.weightField).toStdString())),
             Results(list, 8).last());
    // Its box names what the typed text most likely meant, as before.
    QCOMPARE(errors.texts.size(), 1);
    QVERIFY2(errors.texts.first().contains(QStringLiteral("ran as typed")), qPrintable(errors.texts.first()));
}

// Written by hand, a typo in a type lets holes count for nothing: both refuse the list, with the
// same words, and the window stays as it was.
void TestBatchWindow::handWrittenTypoIsRefusedByBoth()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plate.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "step,material,type,a,b,c,quantity\n"
        "material,Iron ( Fe ),,,,,\n"
        "object,,Parallelepiped,200,100,175,1\n"
        "aperture,,Cylindre,20,100,,4\n");
    file.close();
    const QString fault = path + QStringLiteral(
                                     ": row 4, column 3 'type': 'Cylindre' is not in the aperture type box; "
                                     "did you mean 'Cylinder'?");
    const TBatchRun run = RunBatch(path);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err), fault + QLatin1Char('\n'));

    TFormDriver d;
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Water"));
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(errors.texts, QStringList{fault + QLatin1Char('.')});
    QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("Water"));
    QCOMPARE(d.Text(FORM.weightField), QString());
}

PONDRIX_WINDOW_TEST_MAIN(TestBatchWindow)

#include "tst_batch_window.moc"
