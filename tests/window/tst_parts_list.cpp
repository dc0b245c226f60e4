// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the work: the window's parts list saved, opened again, dropped on the window.
#include "form_driver.h"
#include "test_main.h"
#include "window/parts_list_actions.h"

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

// The list the typical run leaves: Iron, with the density it put into the entry, two plates, a
// cylinder hole.
const QByteArray TYPICAL_LIST =
    "step,material,density,type,a,b,c,quantity,volume,weight,error\n"
    "material,Iron ( Fe ),7874,,,,,,,,\n"
    "object,,,Parallelepiped,100,50,20,2,0.0002000000,1.5748000000,\n"
    "aperture,,,Cylinder,10,20,,1,0.0001984300,1.5624000000,\n";

void TypicalRun(const TFormDriver& d)
{
    d.ChooseFromList("ComboBox1", QStringLiteral("Iron ( Fe )"));
    d.ChooseFromList("ComboBox2", QStringLiteral("Parallelepiped"));
    d.Type("Edit2", QStringLiteral("100"));
    d.Type("Edit3", QStringLiteral("50"));
    d.Type("Edit4", QStringLiteral("20"));
    d.Type("CSpinEdit2", QStringLiteral("2"));
    d.Click("BitBtn5");
    d.ChooseFromList("ComboBox3", QStringLiteral("Cylinder"));
    d.Type("Edit8", QStringLiteral("10"));
    d.Type("Edit9", QStringLiteral("20"));
    d.Click("BitBtn7");
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Answers every file dialog with one name, and counts how often it was asked.
class TChooser {
public:
    explicit TChooser(QString answer) : answer_(std::move(answer))
    {
        SetFileChooser([this](QWidget*, FileChoice, const QString& suggested) {
            ++asked;
            lastSuggested = suggested;
            return answer_;
        });
    }
    ~TChooser() { SetFileChooser({}); }
    TChooser(const TChooser&) = delete;
    TChooser& operator=(const TChooser&) = delete;

    int asked = 0;
    QString lastSuggested;

private:
    QString answer_;
};

QString Notice(const TFormDriver& d) { return d.Find("Notice")->accessibleName(); }

}  // namespace

class TestPartsList : public QObject {
    Q_OBJECT

private slots:
    void typicalRunSavesItsList();
    void saveOpenSaveGivesTheSameFile();
    void openedListShowsWhereItEnds();
    void openLeavesTheSameTextsAsTheBatch();
    void emptyListIsNotSaved();
    void failedSaveKeepsTheOldFileAndSaysWhy();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void failedStepsAreCountedInOneBox();
    void contextMenuListsTheActions();
    void droppedFileOpens();
};

void TestPartsList::typicalRunSavesItsList()
{
    TErrorRecorder errors;
    TFormDriver d;
    TypicalRun(d);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("parts.csv"));
    TChooser chooser(path);
    QTest::keyClick(d.form.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(chooser.asked, 1);
    QVERIFY(chooser.lastSuggested.endsWith(QStringLiteral("/parts.csv")));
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
        TFormDriver d;
        TypicalRun(d);
        d.Type("Edit1", QStringLiteral("8000,5"));
        d.Type("Edit8", QStringLiteral("x"));
        d.Click("BitBtn7");
        d.Click("BitBtn2");
        TChooser chooser(first);
        d.form->PartsListActions().Save();
    }
    TFormDriver d;
    d.form->PartsListActions().OpenFile(first);
    TChooser chooser(second);
    d.form->PartsListActions().Save();
    QCOMPARE(ReadAll(second), ReadAll(first));
    QVERIFY(
        ReadAll(first).endsWith("density,,\"8000,5\",,,,,,0.0001984300,1.5624000000,\n"
                                "aperture,,,Cylinder,x,20,,1,0.0001984300,1.5624000000,'x' is not a valid integer "
                                "value.\n"
                                "undo,,,,,,,,0.0001984300,1.5624000000,\n"));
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
    d.ChooseFromList("ComboBox1", QStringLiteral("Water"));
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(errors.texts, QStringList());
    QCOMPARE(d.Text("ComboBox1"), QStringLiteral("Iron ( Fe )"));
    QCOMPARE(d.Text("Edit1"), QStringLiteral("7874"));
    QCOMPARE(d.Text("ComboBox2"), QStringLiteral("Parallelepiped"));
    QVERIFY(d.Shows("Image1", QStringLiteral("Parallelepiped")));
    QCOMPARE(d.Text("Edit2"), QStringLiteral("100"));
    QCOMPARE(d.Text("Edit3"), QStringLiteral("50"));
    QCOMPARE(d.Text("Edit4"), QStringLiteral("20"));
    QCOMPARE(d.Text("CSpinEdit2"), QStringLiteral("2"));
    QCOMPARE(d.Text("ComboBox3"), QStringLiteral("Cylinder"));
    QVERIFY(d.Shows("Image2", QStringLiteral("Cylinder")));
    QVERIFY(d.Find("Edit5")->isHidden());
    QCOMPARE(d.Text("Edit8"), QStringLiteral("10"));
    QCOMPARE(d.Text("Edit9"), QStringLiteral("20"));
    QCOMPARE(d.Text("Edit10"), QStringLiteral("0.0001984300"));
    QCOMPARE(d.Text("Edit7"), QStringLiteral("1.5624000000"));
    QTRY_COMPARE(Notice(d), QStringLiteral("Opened typical.csv: 3 steps"));

    d.Click("BitBtn2");
    QCOMPARE(d.Text("Edit10"), QStringLiteral("0.0002000000"));
    QCOMPARE(d.Text("Edit7"), QStringLiteral("1.5748000000"));
    QCOMPARE(d.form->PartsListActions().FileName(), path);
}

// The batch tests' typical list, with a density typed and a failed add: the window shows what
// pondrix-batch writes for its last row.
void TestPartsList::openLeavesTheSameTextsAsTheBatch()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.csv"));
    Write(path,
          "step,material,density,type,a,b,c,quantity\n"
          "material,Iron ( Fe ),,,,,,\n"
          "object,,,Parallelepiped,100,50,20,2\n"
          "density,,1000,,,,,\n"
          "aperture,,,Cylinder,10,20,,\n"
          "aperture,,,Cylinder,x,20,,\n");
    TFormDriver d;
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(d.Text("Edit1"), QStringLiteral("1000"));
    QCOMPARE(d.Text("Edit10"), QStringLiteral("0.0001984300"));
    QCOMPARE(d.Text("Edit7"), QStringLiteral("0.1984300000"));
}

void TestPartsList::emptyListIsNotSaved()
{
    TErrorRecorder errors;
    TFormDriver d;
    TypicalRun(d);
    d.Click("BitBtn3");
    TChooser chooser(QStringLiteral("/nowhere/parts.csv"));
    d.form->PartsListActions().Save();
    QCOMPARE(chooser.asked, 0);
    QCOMPARE(errors.texts,
             QStringList{QStringLiteral("There is nothing to save: the parts list is empty. It starts when the window "
                                        "opens and again at Reset.")});
}

void TestPartsList::failedSaveKeepsTheOldFileAndSaysWhy()
{
    TErrorRecorder errors;
    TFormDriver d;
    TypicalRun(d);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("gone/parts.csv"));
    TChooser chooser(path);
    d.form->PartsListActions().Save();
    QCOMPARE(errors.texts.size(), 1);
    QVERIFY2(errors.texts.first().startsWith(QStringLiteral("The parts list could not be saved to '")),
             qPrintable(errors.texts.first()));
    QVERIFY2(errors.texts.first().contains(QStringLiteral("gone/parts.csv': ")), qPrintable(errors.texts.first()));
    QVERIFY(!QFile::exists(path));
    QVERIFY(d.form->PartsListActions().FileName().isEmpty());
}

void TestPartsList::badFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");  // "FIFO", "folder", "missing" and "huge" make those
    QTest::addColumn<QString>("shown");     // %1 stands for the path

    QTest::newRow("folder") << QByteArray("folder")
                            << "The parts list '%1' could not be opened: it is a folder, not a file.";
    QTest::newRow("FIFO") << QByteArray("FIFO") << "The parts list '%1' could not be opened: it is not a regular file.";
    QTest::newRow("gone before it is read")
        << QByteArray("missing")
        << "The parts list '%1' could not be opened: it cannot be opened (no such file or directory)";
    QTest::newRow("100 MB") << QByteArray("huge")
                            << "The parts list '%1' could not be opened: it is larger than 10 MB.";
    QTest::newRow("unknown step") << QByteArray("step,material\nfly,Water\n")
                                  << "%1: row 2, column 1 'step': unknown step 'fly'; the steps are material, "
                                     "density, object, aperture, undo, reset.";
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                            << "%1: row 1, column 1: not UTF-8 text.";
    QTest::newRow("empty") << QByteArray("") << "%1: row 1: the input is empty; its first row names the columns.";
}

void TestPartsList::badFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("list.csv"));
    if (bytes == "folder")
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("list.csv")));
    else if (bytes == "FIFO")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (bytes == "huge") {
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(100'000'000));
    } else if (bytes != "missing")
        Write(path, bytes);

    TErrorRecorder errors;
    TFormDriver d;
    d.ChooseFromList("ComboBox1", QStringLiteral("Water"));
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(errors.texts, QStringList{shown.arg(path)});
    QCOMPARE(d.Text("ComboBox1"), QStringLiteral("Water"));
    QCOMPARE(d.Text("Edit1"), QStringLiteral("1000"));
    QVERIFY(d.form->PartsListActions().FileName().isEmpty());
}

// However many steps fail, one box gives their count and the first one.
void TestPartsList::failedStepsAreCountedInOneBox()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("failing.csv"));
    Write(path,
          "step,material,type,a,b\n"
          "material,Iron (Fe),,,\n"
          "object,,Cylinder,x,1\n"
          "object,,Cylnder,10,20\n"
          "object,,Cylinder,y,1\n");
    TFormDriver d;
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(errors.texts,
             QStringList{QStringLiteral("Opened failing.csv: 4 steps, 2 failed. The first is row 3: 'x' is not a valid "
                                        "integer value. Rows that name no material or solid of the lists ran as "
                                        "typed: 2, 4.")});
    QTRY_COMPARE(Notice(d), QStringLiteral("Opened failing.csv: 4 steps, 2 failed"));
    QCOMPARE(d.Text("ComboBox1"), QStringLiteral("Iron (Fe)"));
}

// Shift+F10 opens the menu by keyboard alone; it lists the actions with their shortcuts, and
// Enter on its first item saves.
void TestPartsList::contextMenuListsTheActions()
{
    TErrorRecorder errors;
    TFormDriver d;
    QTest::keyClick(d.Find("Edit2"), Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = d.form->findChild<QMenu*>(QStringLiteral("PartsListMenu"));
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QStringList items;
    for (const QAction* action : menu->actions())
        items << action->text() + QLatin1Char('\t') + action->shortcut().toString();
    QCOMPARE(items, (QStringList{QStringLiteral("&Save parts list…\tCtrl+S"),
                                 QStringLiteral("&Open parts list…\tCtrl+O"), QStringLiteral("&Print report…\tCtrl+P"),
                                 QStringLiteral("\t"), QStringLiteral("&Materials…\t")}));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_COMPARE(errors.texts.size(), 1);
    QVERIFY(errors.texts.first().startsWith(QStringLiteral("There is nothing to save")));

    QTest::keyClick(d.Find("BitBtn2"), Qt::Key_Menu);
    QTRY_VERIFY(menu->isVisible());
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
    QWidget* entry = d.Find("Edit2");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    data.setText(path);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(entry, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(entry, &drop);
    QCOMPARE(d.Text("Edit1"), QStringLiteral("1000"));
    QCOMPARE(d.Text("Edit2"), QStringLiteral("0"));
    QTRY_COMPARE(Notice(d), QStringLiteral("Opened water.csv: 1 step"));
}

PONDRIX_WINDOW_TEST_MAIN(TestPartsList)
#include "tst_parts_list.moc"
