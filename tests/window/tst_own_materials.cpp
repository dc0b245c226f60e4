// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own materials in the window: the material box with and without a file, the one
// box about a faulty file at the box's first use, a material chosen, added with, saved, opened
// and run again by pondrix-batch, and the dialog that edits them, driven by keys.
#include "core/number_text.h"
#include "form_driver.h"
#include "list_files.h"
#include "materials_driver.h"
#include "test_main.h"
#include "window/materials/materials_dialog.h"
#include "window/materials/own_materials.h"
#include "window/work/parts_list_actions.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

// What a screen reader is given for a cell.
QString SpokenCell(QTableWidget* table, int row, int column)
{
    // Goes the way a screen reader goes, from the table's accessible interface to the cell's, and
    // so tests the spoken name and not the item's text. A missing link at any stage gives "(no
    // cell)", which fails the comparison instead of crashing.
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
    QAccessibleTableInterface* cells = view ? view->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells ? cells->cellAt(row, column) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
}

// The name a screen reader hears for the control that has the focus.
QString SpokenFocus()
{
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(Focus());
    return focused ? focused->text(QAccessible::Name) : QStringLiteral("(no control)");
}

// A folder that refuses writes: a read-only mount for root, whom permissions do not stop, and
// a folder without write permission for anyone else. Empty where neither can be had.
class TReadOnlyFolder {
public:
    // The folder is made first, since both a mount and a change of mode need it to exist. Mode
    // 0555 still lets files be listed and looked up but not created. A mount that is refused, as
    // in many containers, leaves mounted_ false, which Usable then reports.
    explicit TReadOnlyFolder(const QString& path) : path_(path)
    {
        QDir().mkpath(path);
        if (geteuid() == 0)
            mounted_ = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", MS_RDONLY, "size=64k") == 0;
        else
            ::chmod(QFile::encodeName(path).constData(), 0555);
    }
    // Must run before the temporary folder around it is removed, so this object is declared after
    // its TConfigFolder. MNT_DETACH takes the mount out of the tree even while something in it is
    // still in use, and mode 0755 lets the folder be emptied and deleted again.
    ~TReadOnlyFolder()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
        else
            ::chmod(QFile::encodeName(path_).constData(), 0755);
    }
    TReadOnlyFolder(const TReadOnlyFolder&) = delete;
    TReadOnlyFolder& operator=(const TReadOnlyFolder&) = delete;
    // False only for root without a mount: mode bits would not hold root back, so a save would
    // succeed and the test would have nothing to show.
    bool Usable() const { return mounted_ || geteuid() != 0; }
    // The reason the system gives, as the window shows it.
    QString Reason() const
    {
        // The two ways of refusing give different system errors, so the text expected in the
        // message depends on which one was used.
        return mounted_ ? QStringLiteral("read-only file system") : QStringLiteral("permission denied");
    }

private:
    QString path_;
    // Also tells the destructor and Reason which of the two ways was taken.
    bool mounted_ = false;
};

}  // namespace

class TestOwnMaterials : public QObject {
    Q_OBJECT

private slots:
    void boxWithoutAFileIsAsToday();
    void fileIsReadAtTheFirstUseOfTheBox_data();
    void fileIsReadAtTheFirstUseOfTheBox();
    void faultsAreShownOnce();
    void anyFirstUseReadsTheFile_data();
    void anyFirstUseReadsTheFile();
    void reportIsGivenTheOwnMaterials();
    void ownMaterialFillsTheDensityEntry_data();
    void ownMaterialFillsTheDensityEntry();
    void chosenAddedSavedOpenedAndReplayed();
    void correctedOwnMaterialOpensAsItWasWeighed_data();
    void correctedOwnMaterialOpensAsItWasWeighed();
    void builtInMaterialWithAnotherDensityIsOneBox();
    void dialogIsDrivenByKeys();
    void cancelWritesNothing();
    void removingTheChosenMaterialKeepsTheBoxText();
    void faultyRowsAreNamedAndNothingIsWritten();
    void pricesAreEditedReadAndSaved();
    void commonMaterialsSkipNamesAlreadyThere();
    void windowClosedWithTheDialogOpen();
    void cellsAndButtonsHaveAccessibleNames();
    void readOnlyFolderFailsWithItsMessage_data();
    void readOnlyFolderFailsWithItsMessage();
};

// A missing file is the usual case and no fault: the first use shows no box, adds nothing and does
// not create the file either.
void TestOwnMaterials::boxWithoutAFileIsAsToday()
{
    TConfigFolder config;
    TErrorRecorder errors;
    TFormDriver d;
    UseMaterialBox(d);
    QCOMPARE(Items(d), BoxWith({}));
    QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("Choose Material"));
    QCOMPARE(errors.texts, QStringList());
    QVERIFY(!QFile::exists(config.File()));
}

void TestOwnMaterials::fileIsReadAtTheFirstUseOfTheBox_data()
{
    // The words listed here ask the test to put something other than a plain file at the path, or
    // nothing at all. Other values are written as the file's content.
    QTest::addColumn<QByteArray>("bytes");  // "missing", "folder", "FIFO", "nowhere" (a dangling link), "huge"
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QString>("message");  // %1 stands for the file's path; empty for no box

    const QByteArray header = "material,density\n";
    QTest::newRow("no file") << QByteArray("missing") << QStringList() << QString();
    // Empty bytes are not "missing": a file of length zero is written, and it must pass without a
    // message just as no file does.
    QTest::newRow("empty file") << QByteArray() << QStringList() << QString();
    // A link whose target is not there counts as no file, so no message is expected.
    QTest::newRow("link to nowhere") << QByteArray("nowhere") << QStringList() << QString();
    QTest::newRow("two materials") << header + "Stainless steel 304,7930\nPEEK,1310\n"
                                   << QStringList{QStringLiteral("Stainless steel 304"), QStringLiteral("PEEK")}
                                   << QString();
    // Rows are counted with the header as row 1, so PEEK is row 2 and Brass row 3. PA6 on row 4
    // still reaches the box: a bad row costs only itself.
    QTest::newRow("a bad row among good ones") << header + "PEEK,1310\nBrass,8470\nPA6,1140\n"
                                               << QStringList{QStringLiteral("PEEK"), QStringLiteral("PA6")}
                                               << QStringLiteral(
                                                      "The own materials file '%1' has rows that were skipped.\n"
                                                      "Row 3: 'Brass' is already in the material box.\n"
                                                      "The material box holds the materials of the other rows.");
    QTest::newRow("folder") << QByteArray("folder") << QStringList()
                            << QStringLiteral(
                                   "The own materials file '%1' was not read: it is a folder, not a file.\n"
                                   "The material box holds its built-in materials only.");
    QTest::newRow("FIFO") << QByteArray("FIFO") << QStringList()
                          << QStringLiteral(
                                 "The own materials file '%1' was not read: it is not a regular file.\n"
                                 "The material box holds its built-in materials only.");
    QTest::newRow("huge") << QByteArray("huge") << QStringList()
                          << QStringLiteral(
                                 "The own materials file '%1' was not read: it is larger than 1 MB.\n"
                                 "The material box holds its built-in materials only.");
    // The byte E4 opens a three-byte sequence in UTF-8, but the "h" after it cannot continue one,
    // so row 3 is not valid text. Unlike the bad row above, this ends the reading, while PEEK on
    // row 2 is kept.
    QTest::newRow("not UTF-8") << header + "PEEK,1310\nSt\xE4hl,7850\n"
                               << QStringList{QStringLiteral("PEEK")}
                               << QStringLiteral(
                                      "The own materials file '%1' has rows that were skipped.\n"
                                      "Row 3: not UTF-8 text; the rows from here on were not read.\n"
                                      "The material box holds the materials of the other rows.");
}

// Nothing is read while the window starts; the first use of the box reads the file and shows
// its faults in one box.
void TestOwnMaterials::fileIsReadAtTheFirstUseOfTheBox()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, own);
    QFETCH(QString, message);
    TConfigFolder config;
    QVERIFY(QDir(config.Path()).mkpath(QStringLiteral("pondrix")));
    const QByteArray path = QFile::encodeName(config.File());
    if (bytes == "folder")
        QVERIFY(QDir().mkdir(config.File()));
    else if (bytes == "FIFO")
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    else if (bytes == "nowhere")
        QCOMPARE(::symlink("gone.csv", path.constData()), 0);
    else if (bytes == "huge") {
        QFile huge(config.File());
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(2'000'000));
    } else if (bytes != "missing")
        config.Write(bytes);

    TErrorRecorder errors;
    TFormDriver d;
    QCOMPARE(errors.texts, QStringList());
    QCOMPARE(Items(d), BoxWith({}));
    UseMaterialBox(d);
    QCOMPARE(errors.texts, message.isEmpty() ? QStringList() : QStringList{message.arg(config.File())});
    QCOMPARE(Items(d), BoxWith(own));
    QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("Choose Material"));
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("0"));
    QVERIFY(d.form->Work().CurrentSession().Steps().empty());
}

// However often the box is used, and whatever else asks for the materials, one box.
void TestOwnMaterials::faultsAreShownOnce()
{
    TConfigFolder config;
    config.Write("material,density\nPEEK,0\n");
    TErrorRecorder errors;
    TFormDriver d;
    QTest::mouseClick(d.Find(FORM.materialBox), Qt::LeftButton);
    QCOMPARE(errors.texts.size(), 1);
    d.Find(FORM.densityEntry)->setFocus();
    UseMaterialBox(d);
    // Open asks for the materials too, to know the box's items.
    QTemporaryDir lists;
    const QString path = lists.filePath(QStringLiteral("water.csv"));
    QFile list(path);
    QVERIFY(list.open(QIODevice::WriteOnly) && list.write("step,material\nmaterial,Water\n") > 0);
    list.close();
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("1000"));
    QVERIFY(d.form->Work().Materials().Own().empty());
    QCOMPARE(errors.texts.size(), 1);
}

void TestOwnMaterials::anyFirstUseReadsTheFile_data()
{
    QTest::addColumn<QString>("use");
    QTest::newRow("the keyboard reaches it") << QStringLiteral("focus");
    QTest::newRow("a click on it") << QStringLiteral("click");
    QTest::newRow("a wheel turned over it") << QStringLiteral("wheel");
}

// However the box is first used, its list holds the own materials before it is shown.
void TestOwnMaterials::anyFirstUseReadsTheFile()
{
    QFETCH(QString, use);
    TConfigFolder config;
    config.Write("material,density\nPEEK,1310\n");
    TErrorRecorder errors;
    TFormDriver d;
    auto* box = d.Find<QComboBox>(FORM.materialBox);
    // The twenty built-in names and "Other": PEEK is not there yet, so the use that follows is
    // what brings it in.
    QCOMPARE(box->count(), 21);
    if (use == QStringLiteral("focus")) {
        // Starts from the density entry, as Shift+Tab goes from there back to the material box.
        // The check on the focus makes sure that the keyboard did arrive there.
        d.Find(FORM.densityEntry)->setFocus();
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focus(), box);
    } else if (use == QStringLiteral("click")) {
        // The box can be typed in, so a click on its text lands on the line edit inside it and not
        // on the box itself. That click must count as a use as well.
        QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    } else {
        const QPointF at = box->rect().center();
        // One notch downwards, 120 units being the usual step of a wheel. It is sent straight to
        // the box, which need not have the focus, so the wheel alone has to cause the reading.
        QWheelEvent wheel(at, box->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(box, &wheel);
    }
    QCOMPARE(Items(d), BoxWith({QStringLiteral("PEEK")}));
    QCOMPARE(errors.texts, QStringList());
}

// Print hands the report the names of the own materials, which its summary says are so.
void TestOwnMaterials::reportIsGivenTheOwnMaterials()
{
    TConfigFolder config;
    config.Write("material,density\nPEEK,1310\n");
    TErrorRecorder errors;
    TFormDriver d;
    UseMaterialBox(d);
    d.ChooseFromList(FORM.materialBox, QStringLiteral("PEEK"));
    // Takes the report's input by itself, so nothing has to be printed to check it.
    const TReportInput input = d.form->PartsListActions().ReportInput();
    // Only names from the file belong here, not the built-in ones. The name also stands as the
    // final material, since it was the last one chosen.
    QCOMPARE(input.ownMaterials, std::vector<std::string>{"PEEK"});
    QCOMPARE(input.final.material, std::string("PEEK"));
}

void TestOwnMaterials::ownMaterialFillsTheDensityEntry_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("density");
    QTest::addColumn<float>("stored");
    // A locale with a decimal comma, used to show that the file's own separators and the entry's
    // are independent of each other.
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("point file, point locale")
        << QByteArray("material,density\nGauge steel,7.85\n") << QLocale::c() << QStringLiteral("7.85") << 7.85f;
    // With a comma as the decimal mark the columns are parted by semicolons. The entry follows the
    // locale and not the file, so 7,85 is shown as 7.85.
    QTest::newRow("comma file, point locale")
        << QByteArray("material;density\nGauge steel;7,85\n") << QLocale::c() << QStringLiteral("7.85") << 7.85f;
    QTest::newRow("comma file, comma locale")
        << QByteArray("material;density\nGauge steel;7,85\n") << german << QStringLiteral("7,85") << 7.85f;
    // German text often groups thousands as 7.930, which read back as a number would be 7.93. The
    // entry must therefore show 7930 without grouping.
    QTest::newRow("whole density, comma locale")
        << QByteArray("material,density\nGauge steel,7930\n") << german << QStringLiteral("7930") << 7930.0f;
}

void TestOwnMaterials::ownMaterialFillsTheDensityEntry()
{
    QFETCH(QByteArray, file);
    QFETCH(QLocale, locale);
    QFETCH(QString, density);
    QFETCH(float, stored);
    TConfigFolder config;
    config.Write(file);
    TErrorRecorder errors;
    TFormDriver d;
    d.form->ReadDecimalSeparator(locale);
    UseMaterialBox(d);
    QCOMPARE(Items(d), BoxWith({QStringLiteral("Gauge steel")}));
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Gauge steel"));
    QCOMPARE(d.Text(FORM.densityEntry), density);
    QCOMPARE(d.form->Work().CurrentSession().State().Density(), stored);
    // The text the entry shows is read back by the next add as the very density chosen.
    d.ChooseFromList(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
    d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("100"));
    d.Type(OBJECT_PANEL.rows[1].entry, QStringLiteral("100"));
    d.Type(OBJECT_PANEL.rows[2].entry, QStringLiteral("100"));
    d.Click(OBJECT_PANEL.addButton);
    QCOMPARE(errors.texts, QStringList());
    QCOMPARE(ReadNumber(density.toStdString()), stored);
    QCOMPARE(d.form->Work().CurrentSession().State().Density(), stored);
    QCOMPARE(d.form->Work().CurrentSession().Steps().size(), std::size_t(2));
}

// PEEK, 1310 kg/m3: two plates 100 x 50 x 20 weigh 0.262 kg. The list saved records the
// density, so it opens and runs the same where PEEK is no material of the box.
void TestOwnMaterials::chosenAddedSavedOpenedAndReplayed()
{
    const QByteArray saved =
        "step,material,density,type,a,b,c,quantity,volume,weight,error\n"
        "material,PEEK,1310,,,,,,,,\n"
        "object,,,Parallelepiped,100,50,20,2,2E-4,262E-3,\n";
    QTemporaryDir lists;
    const QString path = lists.filePath(QStringLiteral("peek.csv"));
    {
        TConfigFolder config;
        config.Write("material,density\nPEEK,1310\n");
        TErrorRecorder errors;
        TFormDriver d;
        UseMaterialBox(d);
        d.ChooseFromList(FORM.materialBox, QStringLiteral("PEEK"));
        QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("1310"));
        d.ChooseFromList(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
        d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("100"));
        d.Type(OBJECT_PANEL.rows[1].entry, QStringLiteral("50"));
        d.Type(OBJECT_PANEL.rows[2].entry, QStringLiteral("20"));
        d.Type(OBJECT_PANEL.quantity, QStringLiteral("2"));
        d.Click(OBJECT_PANEL.addButton);
        QCOMPARE(d.Text(FORM.weightField), QStringLiteral("0.2620000000"));
        TChooser chooser(path);
        d.form->PartsListActions().Save();
        QCOMPARE(ReadAll(path), saved);

        d.Click(FORM.resetButton);
        d.form->PartsListActions().OpenFile(path);
        QCOMPARE(errors.texts, QStringList());
        QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("PEEK"));
        QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("1310"));
        QCOMPARE(d.Text(FORM.weightField), QStringLiteral("0.2620000000"));
    }
    {
        // Another machine: no own materials at all.
        TConfigFolder config;
        TErrorRecorder errors;
        TFormDriver d;
        d.form->PartsListActions().OpenFile(path);
        // The box says which name this machine lacks, and what the row ran with instead.
        QCOMPARE(errors.texts,
                 QStringList{QStringLiteral("Opened peek.csv: 2 steps.\n"
                                            "Rows that name no material or solid of the lists ran as typed:\n"
                                            "Row 2: 'PEEK' is not in the material box. It ran with the density the "
                                            "row records, 1310.")});
        QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("PEEK"));
        QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("1310"));
        QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0002000000"));
        QCOMPARE(d.Text(FORM.weightField), QStringLiteral("0.2620000000"));
        TChooser chooser(lists.filePath(QStringLiteral("again.csv")));
        d.form->PartsListActions().Save();
        QCOMPARE(ReadAll(lists.filePath(QStringLiteral("again.csv"))), saved);
    }
    for (const QString& materials : {QStringLiteral("/dev/null"), QString()}) {
        QTemporaryDir config;
        QDir(config.path()).mkpath(QStringLiteral("pondrix"));
        QFile own(config.filePath(QStringLiteral("pondrix/materials.csv")));
        QVERIFY(own.open(QIODevice::WriteOnly) && own.write("material,density\nPEEK,1310\n") > 0);
        own.close();
        QProcess batch;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        batch.setProcessEnvironment(environment);
        QStringList arguments;
        if (!materials.isEmpty())
            arguments << QStringLiteral("--materials") << materials;
        batch.start(QStringLiteral(PONDRIX_BATCH_PROGRAM), arguments << path);
        QVERIFY(batch.waitForFinished(30000));
        QCOMPARE(batch.readAllStandardError(), QByteArray());
        QCOMPARE(batch.exitCode(), 0);
        QCOMPARE(batch.readAllStandardOutput(), QByteArray("row,step,volume,weight,error,cost,currency\n"
                                                           "2,material,,,,,\n"
                                                           "3,object,0.0002000000,0.2620000000,,,\n"
                                                           ",per piece,0.0002000000,0.2620000000,,,\n"
                                                           ",1 piece,0.0002000000,0.2620000000,,,\n"));
    }
}

void TestOwnMaterials::correctedOwnMaterialOpensAsItWasWeighed_data()
{
    QTest::addColumn<bool>("kept");  // opened from Recent work as a list a window kept, or as a file
    QTest::newRow("a saved list") << false;
    QTest::newRow("a list kept for recovery") << true;
}

// Saved while Structural steel was 7850, before it was corrected to 7900: the list opens, runs
// with the density it records, and one box says that the material has changed since.
void TestOwnMaterials::correctedOwnMaterialOpensAsItWasWeighed()
{
    QFETCH(bool, kept);
    TConfigFolder config;
    config.Write("material,density\nStructural steel,7900\n");
    const QByteArray list =
        "step,material,density,type,a,b,c,quantity,volume,weight,error\n"
        "material,Structural steel,7850,,,,,,,,\n"
        "object,,,Parallelepiped,100,50,20,2,0.0002000000,1.5700000000,\n";
    QTemporaryDir lists;
    const QString state = qEnvironmentVariable("XDG_STATE_HOME") + QStringLiteral("/pondrix");
    const QString path =
        kept ? state + QStringLiteral("/2026-01-02T03-04-05.678Z-42.csv") : lists.filePath(QStringLiteral("steel.csv"));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    Write(path, list);
    TErrorRecorder errors;
    TFormDriver d;
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(errors.texts.size(), 1);
    QVERIFY2(errors.texts.first().endsWith(QStringLiteral(
                 ": 2 steps.\nRow 2: 'Structural steel' has the density 7900 now; the list ran with the 7850 it "
                 "records.")),
             qPrintable(errors.texts.first()));
    QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("Structural steel"));
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("7850"));
    QCOMPARE(d.Text(FORM.weightField), QStringLiteral("1.5700000000"));
    // Chosen again in the box, the material has its density of now.
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Water"));
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Structural steel"));
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("7900"));
    // A kept list goes on in a file of its own from its first new step, which replaced it.
    if (kept)
        QVERIFY(!QFile::exists(path));
}

// The built-in materials never change: a list that records another density for one is at
// fault, one box names the row, and the window stays as it was.
void TestOwnMaterials::builtInMaterialWithAnotherDensityIsOneBox()
{
    TConfigFolder config;
    config.Write("material,density\nPEEK,1310\n");
    QTemporaryDir lists;
    const QString path = lists.filePath(QStringLiteral("other.csv"));
    Write(path, "step,material,density\nmaterial,PEEK,1300\nmaterial,Water,999\n");
    TErrorRecorder errors;
    TFormDriver d;
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Ice"));
    d.form->PartsListActions().OpenFile(path);
    QCOMPARE(errors.texts, QStringList{path + QStringLiteral(": row 3, column 3 'density': 'Water' has the density "
                                                             "1000, but the row records 999.")});
    QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("Ice"));
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("900"));
}

// Add, edit, reorder and remove by keys alone; OK writes the file and the box shows it,
// keeping its text.
void TestOwnMaterials::dialogIsDrivenByKeys()
{
    TConfigFolder config;
    config.Write("material,density\nPEEK,1310\n");
    TErrorRecorder errors;
    TFormDriver d;
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Water"));
    TMaterialsDialog* dialog = OpenDialogByKeys(d);
    QVERIFY(dialog);
    QTableWidget* table = TableOf(dialog);
    QCOMPARE(Focus(), table);
    QCOMPARE(Rows(table), QStringList{QStringLiteral("PEEK | 1310")});

    // Add: the new row's name is edited at once, Tab goes on to its density.
    Mnemonic(Qt::Key_A);
    Keys(QStringLiteral("Gauge steel"));
    Key(Qt::Key_Tab);
    Keys(QStringLiteral("7,85"));
    Key(Qt::Key_Return);
    Mnemonic(Qt::Key_A);
    Keys(QStringLiteral("Mild steel"));
    Key(Qt::Key_Tab);
    Keys(QStringLiteral("7850"));
    Key(Qt::Key_Return);
    QCOMPARE(Rows(table), (QStringList{QStringLiteral("PEEK | 1310"), QStringLiteral("Gauge steel | 7.85"),
                                       QStringLiteral("Mild steel | 7850")}));

    // Edit: up to Gauge steel's density, F2, a new text.
    QCOMPARE(Focus(), table);
    Key(Qt::Key_Up);
    Key(Qt::Key_F2);
    Key(Qt::Key_A, Qt::ControlModifier);
    Keys(QStringLiteral("7.9"));
    Key(Qt::Key_Return);
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("7.9"));

    // Reorder: Gauge steel down once, then up twice to the top.
    Mnemonic(Qt::Key_D);
    QCOMPARE(Rows(table), (QStringList{QStringLiteral("PEEK | 1310"), QStringLiteral("Mild steel | 7850"),
                                       QStringLiteral("Gauge steel | 7.9")}));
    Mnemonic(Qt::Key_U);
    Mnemonic(Qt::Key_U);
    QCOMPARE(Rows(table), (QStringList{QStringLiteral("Gauge steel | 7.9"), QStringLiteral("PEEK | 1310"),
                                       QStringLiteral("Mild steel | 7850")}));
    QCOMPARE(table->currentRow(), 0);

    // Remove: PEEK, the row below.
    Key(Qt::Key_Down);
    Mnemonic(Qt::Key_R);
    QCOMPARE(Rows(table), (QStringList{QStringLiteral("Gauge steel | 7.9"), QStringLiteral("Mild steel | 7850")}));

    // OK, by Enter, heard as what it kept.
    Key(Qt::Key_Return);
    QTRY_VERIFY(!d.form->Work().OwnMaterials().Dialog());
    // The offscreen platform has no window manager to give the window the focus back.
    d.form->activateWindow();
    QTRY_COMPARE(d.Find("Notice")->accessibleName(), QStringLiteral("2 own materials kept"));
    QCOMPARE(errors.texts, QStringList());
    QCOMPARE(config.Read(), QByteArray("material,density\nGauge steel,7.9\nMild steel,7850\n"));
    QCOMPARE(Items(d), BoxWith({QStringLiteral("Gauge steel"), QStringLiteral("Mild steel")}));
    QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("Water"));
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("1000"));
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Gauge steel"));
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("7.9"));
}

void TestOwnMaterials::cancelWritesNothing()
{
    TConfigFolder config;
    config.Write("material;density\nPEEK;1310\n");
    TErrorRecorder errors;
    TFormDriver d;
    TMaterialsDialog* dialog = OpenDialogByKeys(d);
    QVERIFY(dialog);
    Mnemonic(Qt::Key_A);
    Keys(QStringLiteral("Gauge steel"));
    Key(Qt::Key_Tab);
    Keys(QStringLiteral("7,85"));
    Key(Qt::Key_Return);
    Mnemonic(Qt::Key_R);
    Key(Qt::Key_Escape);
    QTRY_VERIFY(!d.form->Work().OwnMaterials().Dialog());
    QCOMPARE(config.Read(), QByteArray("material;density\nPEEK;1310\n"));
    QCOMPARE(Items(d), BoxWith({QStringLiteral("PEEK")}));
    QCOMPARE(errors.texts, QStringList());
}

// The box keeps its text even when the material it names is no longer one of its items.
void TestOwnMaterials::removingTheChosenMaterialKeepsTheBoxText()
{
    TConfigFolder config;
    config.Write("material,density\nPEEK,1310\n");
    TErrorRecorder errors;
    TFormDriver d;
    UseMaterialBox(d);
    d.ChooseFromList(FORM.materialBox, QStringLiteral("PEEK"));
    TMaterialsDialog* dialog = OpenDialogByKeys(d);
    QVERIFY(dialog);
    Mnemonic(Qt::Key_R);
    QCOMPARE(TableOf(dialog)->rowCount(), 0);
    Key(Qt::Key_Return);
    QTRY_VERIFY(!d.form->Work().OwnMaterials().Dialog());
    QCOMPARE(config.Read(), QByteArray("material,density\n"));
    QCOMPARE(Items(d), BoxWith({}));
    QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("PEEK"));
    QCOMPARE(d.Text(FORM.densityEntry), QStringLiteral("1310"));
    QCOMPARE(d.form->Work().CurrentSession().Steps().size(), std::size_t(1));
    QCOMPARE(errors.texts, QStringList());
}

// OK checks the rows as the file is checked; the dialog stays open and nothing is written.
void TestOwnMaterials::faultyRowsAreNamedAndNothingIsWritten()
{
    TConfigFolder config;
    TErrorRecorder errors;
    TFormDriver d;
    TMaterialsDialog* dialog = OpenDialogByKeys(d);
    QVERIFY(dialog);
    QTableWidget* table = TableOf(dialog);
    // Adds one whole row by keys. The last Return only finishes the density cell, so the next
    // Alt+A goes to the dialog and not into an open editor.
    const auto add = [](const QString& name, const QString& density) {
        Mnemonic(Qt::Key_A);
        Keys(name);
        Key(Qt::Key_Tab);
        Keys(density);
        Key(Qt::Key_Return);
    };
    add(QStringLiteral("PEEK"), QStringLiteral("1310"));
    add(QStringLiteral("Iron ( Fe )"), QStringLiteral("7850"));
    add(QStringLiteral("PA6"), QStringLiteral("heavy"));
    add(QStringLiteral("PEEK"), QStringLiteral("1300"));
    add(QStringLiteral("Cork"), QStringLiteral("0"));
    Mnemonic(Qt::Key_A);  // a row left empty is no material
    // Ends the editor of the new row but not the dialog, which needs the keyboard free for the
    // Return that follows. The row itself stays in the table, empty.
    Key(Qt::Key_Escape);
    Key(Qt::Key_Return);
    // One box names all the faults. Here rows are counted as the table shows them, without a
    // header: PEEK is row 1, so its repeat is row 4. The empty sixth row is not mentioned.
    QCOMPARE(errors.texts, QStringList{QStringLiteral("The own materials were not saved.\n"
                                                      "Row 2: 'Iron ( Fe )' is already in the material box.\n"
                                                      "Row 3: the density 'heavy' is not a number.\n"
                                                      "Row 4: 'PEEK' is already on row 1.\n"
                                                      "Row 5: the density '0' is not above zero.")});
    QVERIFY(dialog->isVisible());
    // Index 1 is the row the message calls 2, the first one at fault, so the user can go on typing
    // where the trouble is.
    QCOMPARE(table->currentRow(), 1);
    QVERIFY(!QFile::exists(config.File()));
    QCOMPARE(Items(d), BoxWith({}));
}

// The third column holds a price per kilogram, read with either separator and shown with the
// window's; an empty one is no price, one below zero or a text is named as the file's rows are.
void TestOwnMaterials::pricesAreEditedReadAndSaved()
{
    TConfigFolder config;
    config.Write("material,density,price\nPEEK,1310,48.5\nPA6,1140,\n");
    TErrorRecorder errors;
    TFormDriver d;
    TMaterialsDialog* dialog = OpenDialogByKeys(d);
    QVERIFY(dialog);
    QTableWidget* table = TableOf(dialog);
    QCOMPARE(table->columnCount(), 3);
    QCOMPARE(table->item(0, TMaterialsDialog::PRICE_COLUMN)->text(), QStringLiteral("48.5"));
    QCOMPARE(table->item(1, TMaterialsDialog::PRICE_COLUMN)->text(), QString());
    QCOMPARE(SpokenCell(table, 0, TMaterialsDialog::PRICE_COLUMN), QStringLiteral("48.5 per kilogram"));
    QCOMPARE(SpokenCell(table, 1, TMaterialsDialog::PRICE_COLUMN), QStringLiteral("No price"));
    // A new row: name, Tab, density, Tab, a price with a decimal comma.
    Mnemonic(Qt::Key_A);
    Keys(QStringLiteral("Structural steel S235"));
    Key(Qt::Key_Tab);
    Keys(QStringLiteral("7850"));
    Key(Qt::Key_Tab);
    Keys(QStringLiteral("2,10"));
    Key(Qt::Key_Return);
    QCOMPARE(table->item(2, TMaterialsDialog::PRICE_COLUMN)->text(), QStringLiteral("2.1"));
    // A price below zero is refused with its row, and nothing is written.
    table->setCurrentCell(1, TMaterialsDialog::PRICE_COLUMN);
    table->setFocus();
    Key(Qt::Key_F2);
    Keys(QStringLiteral("-3"));
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    QTRY_COMPARE(errors.texts, QStringList{QStringLiteral("The own materials were not saved.\n"
                                                          "Row 2: the price '-3' is below zero.")});
    QCOMPARE(config.Read(), QByteArray("material,density,price\nPEEK,1310,48.5\nPA6,1140,\n"));
    // Emptied again: no price.
    table->setCurrentCell(1, TMaterialsDialog::PRICE_COLUMN);
    table->setFocus();
    Key(Qt::Key_F2);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    QTRY_VERIFY(!d.form->Work().OwnMaterials().Dialog());
    QCOMPARE(config.Read(),
             QByteArray("material,density,price\nPEEK,1310,48.5\nPA6,1140,\nStructural steel S235,7850,2.1\n"));
}

void TestOwnMaterials::commonMaterialsSkipNamesAlreadyThere()
{
    TConfigFolder config;
    config.Write("material,density\nPEEK,1300\nStainless steel 304,7930\n");
    TErrorRecorder errors;
    TFormDriver d;
    TMaterialsDialog* dialog = OpenDialogByKeys(d);
    QVERIFY(dialog);
    Mnemonic(Qt::Key_C);
    QCOMPARE(
        Rows(TableOf(dialog)),
        (QStringList{QStringLiteral("PEEK | 1300"), QStringLiteral("Stainless steel 304 | 7930"),
                     QStringLiteral("Structural steel S235 | 7850"), QStringLiteral("Stainless steel 316 | 8000"),
                     QStringLiteral("Tool steel 1.2379 | 7700"), QStringLiteral("Grey cast iron EN-GJL-250 | 7200"),
                     QStringLiteral("Aluminium 6061 | 2700"), QStringLiteral("Aluminium 7075 | 2810"),
                     QStringLiteral("Brass CW614N | 8470"), QStringLiteral("Titanium Ti-6Al-4V | 4430"),
                     QStringLiteral("POM-C | 1410"), QStringLiteral("PA6 | 1140"), QStringLiteral("PTFE | 2150")}));
    Mnemonic(Qt::Key_C);
    QCOMPARE(TableOf(dialog)->rowCount(), 13);
    Key(Qt::Key_Return);
    QTRY_VERIFY(!d.form->Work().OwnMaterials().Dialog());
    QCOMPARE(errors.texts, QStringList());
    QCOMPARE(Items(d).size(), 13 + 21);
}

// A window that goes while its dialog is open (a TERM signal closes it so) takes the dialog
// first, and nothing of either is left to run.
void TestOwnMaterials::windowClosedWithTheDialogOpen()
{
    TConfigFolder config;
    TErrorRecorder errors;
    TFormDriver d;
    const QPointer<TMaterialsDialog> dialog = OpenDialogByKeys(d);
    QVERIFY(dialog);
    d.form->Announcer().Announce(QStringLiteral("something to tell"));
    d.form.reset();
    QVERIFY(!dialog);
    QTest::qWait(50);
    QVERIFY(!QFile::exists(config.File()));
}

// A screen reader reads a row as "Stainless steel 304, 7930 kilograms per cubic metre".
void TestOwnMaterials::cellsAndButtonsHaveAccessibleNames()
{
    TConfigFolder config;
    config.Write("material,density\nStainless steel 304,7930\n");
    TErrorRecorder errors;
    TFormDriver d;
    TMaterialsDialog* dialog = OpenDialogByKeys(d);
    QVERIFY(dialog);
    QTableWidget* table = TableOf(dialog);
    QCOMPARE(SpokenCell(table, 0, 0), QStringLiteral("Stainless steel 304"));
    QCOMPARE(SpokenCell(table, 0, 1), QStringLiteral("7930 kilograms per cubic metre"));
    QCOMPARE(table->accessibleName(), QStringLiteral("Own materials"));

    Mnemonic(Qt::Key_A);
    QCOMPARE(SpokenCell(table, 1, 0), QStringLiteral("No name"));
    QCOMPARE(SpokenCell(table, 1, 1), QStringLiteral("No density"));
    // A cell's editor is named by its column.
    QCOMPARE(SpokenFocus(), QStringLiteral("Material"));
    Keys(QStringLiteral("Gauge steel"));
    Key(Qt::Key_Tab);
    QCOMPARE(SpokenFocus(), QStringLiteral("Density in kilograms per cubic metre"));
    Keys(QStringLiteral("7,850"));
    Key(Qt::Key_Return);
    QCOMPARE(SpokenCell(table, 1, 0), QStringLiteral("Gauge steel"));
    QCOMPARE(SpokenCell(table, 1, 1), QStringLiteral("7.85 kilograms per cubic metre"));

    QStringList buttons;
    for (const auto* button : dialog->findChildren<QAbstractButton*>())
        buttons << button->accessibleName();
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Add"), QStringLiteral("Add common engineering materials"),
                                   QStringLiteral("Cancel"), QStringLiteral("Move down"), QStringLiteral("Move up"),
                                   QStringLiteral("OK"), QStringLiteral("Remove"), QStringLiteral("Row numbers")}));
    Key(Qt::Key_Escape);
}

void TestOwnMaterials::readOnlyFolderFailsWithItsMessage_data()
{
    QTest::addColumn<bool>("folderMade");  // whether the program's own folder is there already
    QTest::addColumn<QString>("message");  // %1 the file, %2 the system's reason
    // The configuration folder itself refuses writes, so making "pondrix" inside it already fails.
    QTest::newRow("its folder cannot be made")
        << false << QStringLiteral("The own materials could not be saved to '%1': its folder cannot be made (%2)");
    // "pondrix" is there but refuses new files, so the save gets one stage further and fails at
    // the file.
    QTest::newRow("its folder is read-only")
        << true << QStringLiteral("The own materials could not be saved to '%1': it cannot be written (%2)");
}

// The dialog stays open with what was typed, and the box and the file stay as they were.
void TestOwnMaterials::readOnlyFolderFailsWithItsMessage()
{
    QFETCH(bool, folderMade);
    QFETCH(QString, message);
    TConfigFolder config;
    const QString readOnlyPath = folderMade ? config.Path() + QStringLiteral("/pondrix") : config.Path();
    // Makes the folder too when it is not there yet. It is declared after the configuration
    // folder, so writing is allowed again before that one is deleted.
    const TReadOnlyFolder readOnly(readOnlyPath);
    // Root without the right to mount cannot be refused a write, so the test is skipped and not
    // failed.
    if (!readOnly.Usable())
        QSKIP("no read-only folder can be made here");
    TErrorRecorder errors;
    TFormDriver d;
    TMaterialsDialog* dialog = OpenDialogByKeys(d);
    QVERIFY(dialog);
    Mnemonic(Qt::Key_A);
    Keys(QStringLiteral("PEEK"));
    Key(Qt::Key_Tab);
    Keys(QStringLiteral("1310"));
    Key(Qt::Key_Return);
    // The Return before this one finished the density cell; this one reaches OK and starts the
    // save.
    Key(Qt::Key_Return);
    // Both texts are put in by one call, so a percent sign in the path cannot be mistaken for the
    // place of the reason.
    QCOMPARE(errors.texts, QStringList{message.arg(config.File(), readOnly.Reason())});
    QVERIFY(dialog->isVisible());
    // The typed row is still in the table after the failure, so the user can try again without
    // entering it anew.
    QCOMPARE(Rows(TableOf(dialog)), QStringList{QStringLiteral("PEEK | 1310")});
    QVERIFY(!QFile::exists(config.File()));
    QCOMPARE(Items(d), BoxWith({}));
    Key(Qt::Key_Escape);
}

// Supplies the program's main function for this class. The class has Q_OBJECT and is declared in a
// .cpp file, so its moc code is included at the end, where the class is already known.
PONDRIX_WINDOW_TEST_MAIN(TestOwnMaterials)
#include "tst_own_materials.moc"
