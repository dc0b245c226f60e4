// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the work: the window's parts list saved, opened again, dropped on the window.
#include "form_driver.h"
#include "list_files.h"
#include "test_main.h"
#include "window/work/parts_list_actions.h"
#include "window/work/report_loader.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

// Takes the report's input in place of the print dialog, for as long as it lives.
class TPrintRecorder {
public:
    // The sink keeps a pointer to this recorder, so the recorder must stay at its address for as
    // long as it can be called. Each print request then appends one entry to inputs.
    TPrintRecorder()
    {
        SetPrintSink([this](const TReportInput& input) { inputs.push_back(input); });
    }
    // An empty sink takes the place of the lambda before inputs is destroyed, so a later print
    // cannot write through a dangling pointer.
    ~TPrintRecorder() { SetPrintSink({}); }
    // A copy would not be what the sink points at, and its destructor would clear the sink while
    // the first recorder still counts on it.
    TPrintRecorder(const TPrintRecorder&) = delete;
    TPrintRecorder& operator=(const TPrintRecorder&) = delete;

    // One entry for each print request, in the order made, so a test can compare a print before a
    // step with one after it.
    std::vector<TReportInput> inputs;
};

// Reads the text from the accessible name, which is what a screen reader is given. Find's result
// is used unchecked, so the window must have a widget named "Notice". The tests read this through
// QTRY_COMPARE, which tries again until the text matches or time runs out.
QString Notice(const TFormDriver& d) { return d.Find("Notice")->accessibleName(); }

}  // namespace

// Qt Test runs the private slots in the order declared here, not the order they are defined below.
// Each test makes its own window and its own temporary folder where it needs files, so no test
// relies on another. The error recorder is declared before the window in each of them, so it is
// still there while the window is destroyed.
class TestPartsList : public QObject {
    Q_OBJECT

private slots:
    void typicalRunSavesItsList();
    void saveOpenSaveGivesTheSameFile();
    void openedListShowsWhereItEnds();
    void openLeavesTheSameTextsAsTheBatch();
    void resetForgetsTheFile();
    void printTakesTheWindowAsItShows();
    void emptyListIsNotSaved();
    void failedSaveKeepsTheOldFileAndSaysWhy();
    // A slot ending in _data is not a test: Qt Test calls it first to fill the table, then runs
    // the slot of the same name once for each row. Renaming one of the pair without the other
    // leaves QFETCH without its columns.
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void failedStepsAreCountedInOneBox();
    void rowNamingNoItemGetsTheClosest_data();
    void rowNamingNoItemGetsTheClosest();
    void unfinishedLastRowOpensWithAWarning();
    void typedDensityIsSavedAsALastStep();
    void savedResultsAreNumbersToAnySpreadsheet_data();
    void savedResultsAreNumbersToAnySpreadsheet();
    void formulaTextsAreGuardedAndComeBack();
    void contextMenuListsTheActions();
    void droppedFileOpens();
};

void TestPartsList::typicalRunSavesItsList()
{
    TErrorRecorder errors;
    TFormDriver d;
    d.TypicalRun();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("parts.csv"));
    // The chooser answers the file question with this path, counts how often it was asked and
    // keeps the name it was offered.
    TChooser chooser(path);
    QTest::keyClick(d.form.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(chooser.asked, 1);
    // No file is held yet, so a default name is offered. Only its ending is compared, as the
    // folder in front of it is not this test's to fix.
    QVERIFY(chooser.lastSuggested.endsWith(QStringLiteral("/parts.csv")));
    // A byte for byte comparison: a change in column order, quoting or line ends fails here.
    QCOMPARE(ReadAll(path), TYPICAL_LIST);
    QCOMPARE(errors.texts, QStringList());
    QTRY_COMPARE(Notice(d), QStringLiteral("Saved 3 steps to parts.csv"));

    // The next save suggests the file saved to.
    QTest::keyClick(d.form.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(chooser.lastSuggested, path);
}

void TestPartsList::saveOpenSaveGivesTheSameFile()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.csv"));
    const QString second = folder.filePath(QStringLiteral("second.csv"));
    {
        // The first window is gone before the second is made, so whatever the second one saves can
        // only have come from the file.
        TFormDriver d;
        d.TypicalRun();
        // The comma makes the field need quotes in a comma-separated file. The typed density also
        // becomes a row of its own, ahead of the aperture row whose add read it.
        d.Type(FORM.densityEntry, QStringLiteral("8000,5"));
        // 'x' is no integer, so the add fails. The step is kept all the same, with its message in
        // the error column and the totals unchanged at 19843E-8 and 15624E-4.
        d.Type(APERTURE_PANEL.rows[0].entry, QStringLiteral("x"));
        d.Click(APERTURE_PANEL.addButton);
        // Undo is saved as a row too; it does not take the failed row out of the list.
        d.Click(FORM.undoButton);
        TChooser chooser(first);
        d.form->PartsListActions().Save();
    }
    TFormDriver d;
    d.form->PartsListActions().OpenFile(first);
    TChooser chooser(second);
    d.form->PartsListActions().Save();
    // Comparing the two files covers both directions at once: a field lost in reading or changed
    // in writing would make them differ. The ending checked next shows that the awkward rows
    // really were in the first file.
    QCOMPARE(ReadAll(second), ReadAll(first));
    QVERIFY(
        ReadAll(first).endsWith("density,,\"8000,5\",,,,,,19843E-8,15624E-4,\n"
                                "aperture,,,Cylinder,x,20,,1,19843E-8,15624E-4,'x' is not a valid integer "
                                "value.\n"
                                "undo,,,,,,,,19843E-8,15624E-4,\n"));
}

// Open is Reset followed by the list: the window ends as the last step left it, and Undo then
// undoes the last step.
void TestPartsList::openedListShowsWhereItEnds()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("typical.csv"));
    Write(path, TYPICAL_LIST);
    TFormDriver d;
    // Water is set first so that iron and 7874 below can only come from the list, not from a
    // window that was left alone.
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Water"));
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(errors.texts, QStringList());
    QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("Iron ( Fe )"));
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("7874"));
    QCOMPARE(d.Text(OBJECT_PANEL.typeBox), QStringLiteral("Parallelepiped"));
    QVERIFY(d.Shows(OBJECT_PANEL.picture, QStringLiteral("Parallelepiped")));
    QCOMPARE(d.Text(OBJECT_PANEL.rows[0].entry), QStringLiteral("100"));
    QCOMPARE(d.Text(OBJECT_PANEL.rows[1].entry), QStringLiteral("50"));
    QCOMPARE(d.Text(OBJECT_PANEL.rows[2].entry), QStringLiteral("20"));
    QCOMPARE(d.Text(OBJECT_PANEL.quantity), QStringLiteral("2"));
    QCOMPARE(d.Text(APERTURE_PANEL.typeBox), QStringLiteral("Cylinder"));
    QVERIFY(d.Shows(APERTURE_PANEL.picture, QStringLiteral("Cylinder")));
    // A cylinder has two dimensions, so the third row must be hidden, not just empty.
    QVERIFY(d.Find(APERTURE_PANEL.rows[2].entry)->isHidden());
    QCOMPARE(d.Text(APERTURE_PANEL.rows[0].entry), QStringLiteral("10"));
    QCOMPARE(d.Text(APERTURE_PANEL.rows[1].entry), QStringLiteral("20"));
    // Two plates of 100 x 50 x 20 mm are 200000 mm3. The cylinder takes 0.7853975 x 10 x 10 x 20 =
    // 1570.795 mm3, which leaves 198429.205 mm3, or 0.00019843 m3 to five digits. At a density of
    // 7874 that weighs 1.5624.
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0001984300"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("1.5624000000"));
    QTRY_COMPARE(Notice(d), QStringLiteral("Opened typical.csv: 3 steps"));

    // Undo takes back the aperture alone: the volume is the plates' 0.0002 again, and 0.0002 x
    // 7874 = 1.5748.
    d.Click(FORM.undoButton);
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0002000000"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("1.5748000000"));
    // Undo changes the list but keeps the file it belongs to, unlike Reset, so the next save still
    // suggests this path.
    QCOMPARE(d.form->Work().FileName(), path);
}

// Reset starts a list no file holds: the report names no file, and Save suggests a new one.
void TestPartsList::resetForgetsTheFile()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plates.csv"));
    Write(path, TYPICAL_LIST);
    TFormDriver d;
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(d.form->Work().FileName(), path);
    TPrintRecorder printed;
    // The first print is made while the file is still held. The same recorder takes the second one
    // after Reset, so the two can be compared by index.
    QTest::keyClick(d.form.get(), Qt::Key_P, Qt::ControlModifier);
    d.Click(FORM.resetButton);
    QCOMPARE(d.form->Work().FileName(), QString());
    QTest::keyClick(d.form.get(), Qt::Key_P, Qt::ControlModifier);
    // QCOMPARE leaves the test when it fails, so the indexes below are reached only when both
    // entries exist.
    QCOMPARE(printed.inputs.size(), 2);
    QCOMPARE(printed.inputs[0].filePath, path);
    QCOMPARE(printed.inputs[1].filePath, QString());
    QVERIFY(printed.inputs[1].steps.empty());
    // The list needs steps again, because Save on an empty list reports an error without asking
    // for a file, and there would be no suggestion to look at.
    d.TypicalRun();
    // Only the suggestion matters here, so no path is given. The braces are needed: with QString()
    // in their place the line would declare a function instead of an object.
    TChooser chooser(QString{});
    QTest::keyClick(d.form.get(), Qt::Key_S, Qt::ControlModifier);
    // The suggestion must be the default name again, not plates.csv, the file held before Reset.
    QVERIFY2(chooser.lastSuggested.endsWith(QStringLiteral("/parts.csv")), qPrintable(chooser.lastSuggested));
    QCOMPARE(errors.texts, QStringList());
}

// The report is told what the window shows now, a density typed since the last add included:
// the next add reads it, and the report's totals say that the weight is not at it.
void TestPartsList::printTakesTheWindowAsItShows()
{
    TErrorRecorder errors;
    TFormDriver d;
    d.TypicalRun();
    // Typed but followed by no add, so the weight shown is still the one worked out at 7874.
    d.Type(FORM.densityEntry, QStringLiteral("8000"));
    TPrintRecorder printed;
    QTest::keyClick(d.form.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printed.inputs.size(), 1);
    const TReportInput& input = printed.inputs[0];
    // The typed density is not counted as a step in the report: it shows only in the final state.
    // Save differs here and writes it as a fourth step, as typedDensityIsSavedAsALastStep checks.
    QCOMPARE(input.steps.size(), std::size_t{3});
    QCOMPARE(input.final.material, std::string("Iron ( Fe )"));
    QCOMPARE(input.final.density, std::string("8000"));
    // Still 0.00019843 x 7874. At 8000 it would be about 1.5874, so this catches a print that
    // works the weight out again.
    QCOMPARE(input.final.weight, std::string("1.5624000000"));
    QCOMPARE(input.filePath, QString());
    QCOMPARE(errors.texts, QStringList());
}

// The batch tests' typical list, with a density typed and a failed add: the window shows what
// pondrix-batch writes for its last row.
void TestPartsList::openLeavesTheSameTextsAsTheBatch()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.csv"));
    // The header leaves out volume, weight and error, so this list has no saved results to read
    // and the totals below must come from running the steps.
    Write(path,
          "step,material,density,type,a,b,c,quantity\n"
          "material,Iron ( Fe ),,,,,,\n"
          "object,,,Parallelepiped,100,50,20,2\n"
          "density,,1000,,,,,\n"
          "aperture,,,Cylinder,10,20,,\n"
          "aperture,,,Cylinder,x,20,,\n");
    TFormDriver d;
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("1000"));
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0001984300"));
    // The aperture's add weighs the whole remaining volume at the density in force then, plates
    // included: 0.00019843 x 1000 = 0.19843. The last row fails and leaves both totals as they
    // were.
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("0.1984300000"));
}

void TestPartsList::emptyListIsNotSaved()
{
    TErrorRecorder errors;
    TFormDriver d;
    d.TypicalRun();
    // Reset empties the list that the run has just filled, so this covers a list emptied by Reset,
    // not only a window never used.
    d.Click(FORM.resetButton);
    TChooser chooser(QStringLiteral("/nowhere/parts.csv"));
    d.form->PartsListActions().Save();
    // The check for an empty list comes before the file question, so the chooser's path is never
    // used.
    QCOMPARE(chooser.asked, 0);
    QCOMPARE(errors.texts,
             QStringList{QStringLiteral("There is nothing to save: the parts list is empty. It starts when the window "
                                        "opens and again at Reset.")});
}

void TestPartsList::failedSaveKeepsTheOldFileAndSaysWhy()
{
    TErrorRecorder errors;
    TFormDriver d;
    d.TypicalRun();
    QTemporaryDir folder;
    // The folder "gone" is never made, so the file cannot be created inside it.
    const QString path = folder.filePath(QStringLiteral("gone/parts.csv"));
    TChooser chooser(path);
    d.form->PartsListActions().Save();
    QCOMPARE(errors.texts.size(), 1);
    QVERIFY2(errors.texts.first().startsWith(QStringLiteral("The parts list could not be saved to '")),
             qPrintable(errors.texts.first()));
    // The message goes on with the reason after the colon. Its wording is left unchecked, and only
    // the path and the place where the reason starts are fixed.
    QVERIFY2(errors.texts.first().contains(QStringLiteral("gone/parts.csv': ")), qPrintable(errors.texts.first()));
    QVERIFY(!QFile::exists(path));
    // A failed save must not take on the path: the window would otherwise name a file that does
    // not hold its list.
    QVERIFY(d.form->Work().FileName().isEmpty());
}

void TestPartsList::badFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");  // "FIFO", "folder", "missing" and "huge" make those
    QTest::addColumn<QString>("shown");     // %1 stands for the path

    QTest::newRow("folder") << QByteArray("folder")
                            << "The parts list '%1' could not be opened: it is a folder, not a file.";
    // Opening a FIFO for reading can block until something writes to it, so the kind of file has
    // to be found out before an ordinary open, or the window would hang.
    QTest::newRow("FIFO") << QByteArray("FIFO") << "The parts list '%1' could not be opened: it is not a regular file.";
    QTest::newRow("gone before it is read")
        << QByteArray("missing")
        << "The parts list '%1' could not be opened: it cannot be opened (no such file or directory)";
    QTest::newRow("100 MB") << QByteArray("huge")
                            << "The parts list '%1' could not be opened: it is larger than 32 MB.";
    QTest::newRow("unknown step") << QByteArray("step,material\nfly,Water\n")
                                  << "%1: row 2, column 1 'step': unknown step 'fly'; the steps are material, "
                                     "density, object, aperture, undo, reset, units, model, pieces, price, part, note.";
    // The length is given because the bytes hold zeros, and without it the array would end at the
    // first one. The first byte, 0x89, cannot start a UTF-8 character, so the error points at row
    // 1, column 1.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                            << "%1: row 1, column 1: not UTF-8 text.";
    QTest::newRow("empty") << QByteArray("") << "%1: row 1: the input is empty; its first row names the columns.";
    // The header names seven columns and the row has five fields, so the first one missing is the
    // sixth, 'c', and that is the column reported.
    QTest::newRow("short row") << QByteArray("step,material,type,a,b,c,quantity\nobject,,Cylinder,10,20\n")
                               << "%1: row 2, column 6 'c': the row has 5 fields, but the header names 7 columns.";
}

void TestPartsList::badFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("list.csv"));
    // Words that name a kind of file are acted on here. Other values are written out as the file's
    // contents, so a new row must not use one of these words as its contents.
    if (bytes == "folder")
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("list.csv")));
    else if (bytes == "FIFO")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (bytes == "huge") {
        QFile huge(path);
        // Resizing sets the length without the test having to write 100 million bytes, and the
        // size alone is enough to pass the 32 MB limit.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(100'000'000));
    } else if (bytes != "missing")
        Write(path, bytes);

    TErrorRecorder errors;
    TFormDriver d;
    // Open normally starts with a Reset. With Water chosen first, a refusal that came only after
    // that Reset would show as a lost material and density.
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Water"));
    d.form->PartsListActions().OpenFile(path);
    // Comparing the whole list also checks that a refused file brings up one box and no more.
    QCOMPARE(errors.texts, QStringList{shown.arg(path)});
    QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("Water"));
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("1000"));
    QVERIFY(d.form->Work().FileName().isEmpty());
}

// However many steps fail, one box gives their count and the first one.
void TestPartsList::failedStepsAreCountedInOneBox()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("failing.csv"));
    // Saved from the window, with its results: the names ran as typed there.
    Write(path,
          "step,material,type,a,b,volume,weight,error\n"
          "material,Iron (Fe),,,,,,\n"
          "object,,Cylinder,x,1,,,'x' is not a valid integer value.\n"
          "object,,Cylnder,10,20,,,\n"
          "object,,Cylinder,y,1,,,'y' is not a valid integer value.\n");
    TFormDriver d;
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(errors.texts,
             QStringList{QStringLiteral("Opened failing.csv: 4 steps, 2 failed. The first is row 3: 'x' is not a valid "
                                        "integer value.\n"
                                        "Rows that name no material or solid of the lists ran as typed:\n"
                                        "Row 2: 'Iron (Fe)' is not in the material box; did you mean 'Iron ( Fe )'?\n"
                                        "Row 4: 'Cylnder' is not in the object type box; did you mean 'Cylinder'?")});
    QTRY_COMPARE(Notice(d), QStringLiteral("Opened failing.csv: 4 steps, 2 failed"));
    // The box keeps the text as the file has it; the suggested name is only offered, not put in.
    QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("Iron (Fe)"));
}

void TestPartsList::rowNamingNoItemGetsTheClosest_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("box");  // %1 the file's path
    // An empty weight marks a list that is refused; the test below chooses the density it expects
    // by that.
    QTest::addColumn<QString>("weight");
    // Written by hand: refused as pondrix-batch refuses it, and nothing opens.
    QTest::newRow("written by hand") << QByteArray(
                                            "step,material,type,a,b,c\n"
                                            "material,Iron,,,,\n"
                                            "object,,Parallelepiped,100,50,20\n")
                                     << QStringLiteral(
                                            "%1: row 2, column 2 'material': 'Iron' is not in the material "
                                            "box; did you mean 'Iron ( Fe )'?.")
                                     << QString();
    // Saved from the window, with its results: it ran as typed there, and runs so again, the
    // box saying what it most likely means.
    QTest::newRow("saved from the window")
        << QByteArray(
               "step,material,type,a,b,c,volume,weight,error\n"
               "material,Iron,,,,,,,\n"
               "object,,Parallelepiped,100,50,20,0.0001000000,0.0000000000,\n")
        << QStringLiteral(
               "Opened iron.csv: 2 steps.\n"
               "Rows that name no material or solid of the lists ran as typed:\n"
               "Row 2: 'Iron' is not in the material box; did you mean 'Iron ( Fe )'?")
        << QStringLiteral("0.0000000000");
}

// A material without its symbol.
void TestPartsList::rowNamingNoItemGetsTheClosest()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, box);
    QFETCH(QString, weight);
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("iron.csv"));
    Write(path, list);
    TFormDriver d;
    d.Choose(FORM.materialBox, QStringLiteral("Water"));
    d.form->PartsListActions().OpenFile(path);
    // The text for the list saved from the window has no %1, so arg leaves it as it is.
    QCOMPARE(errors.texts, QStringList{box.arg(path)});
    // A refused list leaves Water's 1000 in place. A list that ran has 'Iron' as its material,
    // which matches no item, so the density is 0 and the weight of the 0.0001 m3 plate is 0 too.
    QCOMPARE(d.Text(FORM.densityEntry), weight.isEmpty() ? QStringLiteral("1000") : QStringLiteral("0"));
    QCOMPARE(d.Text(FORM.weightField), weight);
}

// A list whose last row has no line end may still be being written: it opens, with a warning.
void TestPartsList::unfinishedLastRowOpensWithAWarning()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cut.csv"));
    // Only the final line end is dropped. Each field is whole, so the totals are those of the full
    // list and the warning is the only difference.
    Write(path, TYPICAL_LIST.chopped(1));
    TFormDriver d;
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(errors.texts, QStringList{QStringLiteral("Opened cut.csv: 3 steps.\n"
                                                      "The last row has no line end: the file may be unfinished.")});
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0001984300"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("1.5624000000"));

    // Cut inside the plates' row, as the list was: c reads 2, the quantity 1.
    errors.texts.clear();
    // The text searched for is 9 characters long, so the cut falls just after the 2 of 20. The
    // rest of that row and the aperture's row are gone, leaving two steps.
    Write(path, TYPICAL_LIST.left(TYPICAL_LIST.indexOf(",100,50,2") + 9));
    d.form->PartsListActions().OpenFile(path);
    // The same window is used again, and the count is 2, not 5: opening a list replaces the one
    // before it and does not add to it.
    QCOMPARE(errors.texts, QStringList{QStringLiteral("Opened cut.csv: 2 steps.\n"
                                                      "The last row has no line end: the file may be unfinished.")});
    // One plate of 100 x 50 x 2 mm is 10000 mm3, or 0.00001 m3, and 0.00001 x 7874 = 0.07874. The
    // cut row gives believable figures, which is why the warning matters.
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0000100000"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("0.0787400000"));

    // The recorder keeps adding texts, so it is emptied before each open. A whole file must then
    // bring no box, which shows that the warning does not linger from the open before.
    errors.texts.clear();
    Write(path, TYPICAL_LIST);
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(errors.texts, QStringList());
}

// A density typed after the last add is saved as a last step, so that Reset and Open bring it
// back; saving the opened list again gives the same file.
void TestPartsList::typedDensityIsSavedAsALastStep()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("first.csv"));
    const QString second = folder.filePath(QStringLiteral("second.csv"));
    TFormDriver d;
    d.TypicalRun();
    d.Type(FORM.densityEntry, QStringLiteral("7850"));
    {
        TChooser chooser(first);
        d.form->PartsListActions().Save();
    }
    // The added row repeats the totals of the last add, because a typed density does not change
    // the weight until something is added.
    QCOMPARE(ReadAll(first), TYPICAL_LIST + "density,,7850,,,,,,19843E-8,15624E-4,\n");
    QTRY_COMPARE(Notice(d), QStringLiteral("Saved 4 steps to first.csv"));

    d.Click(FORM.resetButton);
    // Shows that Reset really cleared the entry, so the 7850 found after opening comes from the
    // file.
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("0"));
    d.form->PartsListActions().OpenFile(first);
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("7850"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("1.5624000000"));
    {
        TChooser chooser(second);
        d.form->PartsListActions().Save();
    }
    // The entry holds 7850 after opening, but the list already ends with that density. Saving must
    // not add the row a second time, or the file would grow with each round.
    QCOMPARE(ReadAll(second), ReadAll(first));

    // A density typed with no step before it is a list of its own.
    TFormDriver fresh;
    fresh.Type(FORM.densityEntry, QStringLiteral("7850"));
    TChooser chooser(second);
    fresh.form->PartsListActions().Save();
    // Nothing has been added in this window, so volume and weight are left empty, not written as
    // 0.
    QCOMPARE(ReadAll(second), QByteArray("step,material,density,type,a,b,c,quantity,volume,weight,error\n"
                                         "density,,7850,,,,,,,,\n"));
    QCOMPARE(errors.texts, QStringList());
}

// A type a spreadsheet would run as a formula is saved behind an apostrophe, a negative
// dimension stays a number, and Open brings both back as typed.
void TestPartsList::formulaTextsAreGuardedAndComeBack()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString first = folder.filePath(QStringLiteral("formula.csv"));
    const QString second = folder.filePath(QStringLiteral("again.csv"));
    // The text starts with an equals sign and also holds quotes and a comma, so it tests the
    // apostrophe and the file's own quoting together.
    const QString formula = QStringLiteral("=HYPERLINK(\"http://x\",\"y\")");
    {
        TFormDriver d;
        d.Type(OBJECT_PANEL.typeBox, formula);
        d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("-5"));
        d.Click(OBJECT_PANEL.addButton);
        TChooser chooser(first);
        d.form->PartsListActions().Save();
    }
    // The apostrophe goes inside the quoted field and each inner quote is doubled. The -5 has no
    // apostrophe, which would make it text to a spreadsheet. The unknown type gives totals of 0
    // and no error.
    QCOMPARE(ReadAll(first), QByteArray("step,material,density,type,a,b,c,quantity,volume,weight,error\n"
                                        "object,,,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",-5,,,1,0,0,\n"));
    TFormDriver d;
    d.form->PartsListActions().OpenFile(first);
    QCOMPARE(d.Text(OBJECT_PANEL.typeBox), formula);
    QCOMPARE(d.Text(OBJECT_PANEL.rows[0].entry), QStringLiteral("-5"));
    // No item is close to this text, so the message ends without a "did you mean".
    QCOMPARE(errors.texts, QStringList{QStringLiteral("Opened formula.csv: 1 step.\n"
                                                      "Rows that name no material or solid of the lists ran as typed:\n"
                                                      "Row 2: '") +
                                       formula + QStringLiteral("' is not in the object type box.")});
    TChooser chooser(second);
    d.form->PartsListActions().Save();
    // Open must take the apostrophe off, or the second save would put another in front of it and
    // the files would differ.
    QCOMPARE(ReadAll(second), ReadAll(first));
}

// Shift+F10 opens the menu by keyboard alone, with its first item current; it lists the actions
// with their shortcuts and "Recent work", and Enter saves.
void TestPartsList::contextMenuListsTheActions()
{
    TErrorRecorder errors;
    TFormDriver d;
    QTest::keyClick(d.Find(OBJECT_PANEL.rows[0].entry), Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = d.form->findChild<QMenu*>(QStringLiteral("PartsListMenu"));
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QStringList items;
    // An action with no shortcut ends at the tab, and the separator, which has no text either,
    // comes out as a tab alone.
    for (const QAction* action : menu->actions())
        items << action->text() + QLatin1Char('\t') + action->shortcut().toString();
    // The parentheses keep the commas inside the braces from being read as further arguments of
    // the macro.
    QCOMPARE(items,
             (QStringList{QStringLiteral("&Save parts list…\tCtrl+S"), QStringLiteral("&Open parts list…\tCtrl+O"),
                          QStringLiteral("&Print report…\tCtrl+P"), QStringLiteral("A&dd model…\tCtrl+M"),
                          QStringLiteral("Parts &list\tCtrl+L"), QStringLiteral("&Units\t"),
                          QStringLiteral("Recent &work\t"), QStringLiteral("\t"), QStringLiteral("&Materials…\t")}));
    // With no current item, Enter would do nothing and a keyboard user would first have to press
    // an arrow key.
    QCOMPARE(menu->activeAction(), menu->actions().constFirst());
    // A screen reader is told the menu by name; the toolkit shows it no parent to name.
    QTRY_COMPARE(Notice(d), QStringLiteral("Parts list menu"));
    // The list is empty in this new window, so the "nothing to save" box shows that Enter ran Save
    // and not another item.
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_COMPARE(errors.texts.size(), 1);
    QVERIFY(errors.texts.first().startsWith(QStringLiteral("There is nothing to save")));

    QTest::keyClick(d.Find(FORM.undoButton), Qt::Key_Menu);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->activeAction(), menu->actions().constFirst());
    // The menu must be closed before the next way of opening it is tried, or its being visible
    // would prove nothing.
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());

    // On a desktop the Menu key reaches the focused control as a request for its context menu
    // first: an entry's would be its editing menu. The window's opens instead.
    QWidget* entry = d.Find("Edit2");
    // The event is built by hand with the keyboard as its reason and sent straight to the entry,
    // so the test does not depend on how the platform turns the Menu key into a request.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2), entry->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(entry, &request);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->activeAction(), menu->actions().constFirst());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
}

// A file dropped on an entry opens; the entry does not take its name as text.
void TestPartsList::droppedFileOpens()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("water.csv"));
    Write(path, "step,material\nmaterial,Water\n");
    TFormDriver d;
    QWidget* entry = d.Find(OBJECT_PANEL.rows[0].entry);
    // The data carries the path both as a file and as text. An entry accepts dropped text by
    // itself, so this shows that the window gets the drop first.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(entry, &enter);
    // A drag that is not accepted on entering is never followed by a drop on a real desktop, so
    // this is checked apart from the drop itself.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(entry, &drop);
    // Retried, so the test also holds if the file is opened after the drop event has returned.
    // 1000 is Water's density.
    QTRY_COMPARE(d.Text(FORM.densityEntry), QStringLiteral("1000"));
    QCOMPARE(d.Text(OBJECT_PANEL.rows[0].entry), QStringLiteral("0"));
    QTRY_COMPARE(Notice(d), QStringLiteral("Opened water.csv: 1 step"));
}

void TestPartsList::savedResultsAreNumbersToAnySpreadsheet_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("saved");
    // The two files differ only in the separator. "2,5" is quoted in both, although a comma
    // separates nothing in the German one. Totals have no decimal mark or trailing zeros: 1.5748
    // is 15748E-4 and 1.5740 is 1574E-3.
    QTest::newRow("C") << QLocale::c()
                       << QByteArray(
                              "step,material,density,type,a,b,c,quantity,volume,weight,error\n"
                              "material,Iron ( Fe ),7874,,,,,,,,\n"
                              "object,,,Parallelepiped,100,50,20,2,2E-4,15748E-4,\n"
                              "aperture,,,Cylinder,\"2,5\",20,,1,1999E-7,1574E-3,\n");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany)
                           << QByteArray(
                                  "step;material;density;type;a;b;c;quantity;volume;weight;error\n"
                                  "material;Iron ( Fe );7874;;;;;;;;\n"
                                  "object;;;Parallelepiped;100;50;20;2;2E-4;15748E-4;\n"
                                  "aperture;;;Cylinder;\"2,5\";20;;1;1999E-7;1574E-3;\n");
}

// Whichever locale saved it, a spreadsheet opening the list with its own first guesses (",",
// ";" and a tab between fields, numbers in its own language) reads every volume and weight as
// a number: they are written as digits and a power of ten, and no field holds a separator
// outside quotes.
void TestPartsList::savedResultsAreNumbersToAnySpreadsheet()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, saved);
    TErrorRecorder errors;
    TFormDriver d;
    // Sets the decimal mark for the results, and must come before the steps that write them. The
    // test passes the locale in, so the machine's own settings do not decide the outcome.
    d.form->ReadDecimalSeparator(locale);
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
    d.ChooseFromList(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
    d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("100"));
    d.Type(OBJECT_PANEL.rows[1].entry, QStringLiteral("50"));
    d.Type(OBJECT_PANEL.rows[2].entry, QStringLiteral("20"));
    d.Type(OBJECT_PANEL.quantity, QStringLiteral("2"));
    d.Click(OBJECT_PANEL.addButton);
    d.ChooseFromList(APERTURE_PANEL.typeBox, QStringLiteral("Cylinder"));
    // Typed with a comma under both locales and read as 2.5 in both, as the equal totals below
    // show.
    d.Type(APERTURE_PANEL.rows[0].entry, QStringLiteral("2,5"));
    d.Type(APERTURE_PANEL.rows[1].entry, QStringLiteral("20"));
    d.Click(APERTURE_PANEL.addButton);
    // 0.0002 less 0.7853975 x 2.5 x 2.5 x 20 mm3, and 7874 times that.
    const QString comma = locale.decimalPoint() == QLatin1Char(',') ? QStringLiteral(",") : QStringLiteral(".");
    // The cylinder takes about 98.17 mm3 from 200000, which leaves 0.00019990 m3 to five digits;
    // times 7874 that is 1.5740.
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0") + comma + QStringLiteral("0001999000"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("1") + comma + QStringLiteral("5740000000"));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plates.csv"));
    TChooser chooser(path);
    d.form->PartsListActions().Save();
    QCOMPARE(errors.texts, QStringList());
    QCOMPARE(ReadAll(path), saved);
}

// The class is declared in a .cpp file, so the code that Qt's moc makes for it has to be included
// here, after the class, or the test would not link.
PONDRIX_WINDOW_TEST_MAIN(TestPartsList)
#include "tst_parts_list.moc"
