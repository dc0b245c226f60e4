// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The own materials file is never written with less than it holds: OK applies the dialog's
// edit to the file as another window left it, keeps the rows the reading skipped or never
// reached, replaces a file that was not read only after a box has said so, guards a name a
// spreadsheet would run as a formula, and refuses a row filled in by half.
#include "form_driver.h"
#include "list_files.h"
#include "materials_driver.h"
#include "test_main.h"

#include <QProcess>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

// Opens the dialog as the menu's Materials… does, and gives it the keyboard.
TMaterialsDialog* OpenDialog(const TFormDriver& d)
{
    d.form->activateWindow();
    if (!QTest::qWaitForWindowActive(d.form.get()))
        return nullptr;
    d.form->Work().OwnMaterials().Edit();
    TMaterialsDialog* dialog = d.form->Work().OwnMaterials().Dialog();
    if (!dialog || !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    dialog->activateWindow();
    return QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }) ? dialog : nullptr;
}

// Gives an open dialog the keyboard again.
bool Activate(TMaterialsDialog* dialog)
{
    dialog->activateWindow();
    return QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; });
}

// Alt+A, the name, Tab, the density, Enter.
void AddRow(const QString& name, const QString& density)
{
    Mnemonic(Qt::Key_A);
    Keys(name);
    Key(Qt::Key_Tab);
    Keys(density);
    Key(Qt::Key_Return);
}

// A new density for the row, typed over the old one.
void TypeDensity(QTableWidget* table, int row, const QString& density)
{
    table->setCurrentCell(row, TMaterialsDialog::DENSITY_COLUMN);
    Key(Qt::Key_F2);
    Key(Qt::Key_A, Qt::ControlModifier);
    Keys(density);
    Key(Qt::Key_Return);
}

void PressOk(TMaterialsDialog* dialog)
{
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(MATERIALS_DIALOG.okButton.data())),
                      Qt::LeftButton);
}

}  // namespace

class TestMaterialsKept : public QObject {
    Q_OBJECT

private slots:
    void anotherWindowsMaterialsStay();
    void aNameBothWindowsChangedIsShownBeside();
    void rowsNotReadAreKeptByteForByte();
    void aFileNotReadIsReplacedOnlyOnceABoxSaidSo_data();
    void aFileNotReadIsReplacedOnlyOnceABoxSaidSo();
    void formulaNamesAreGuardedInTheFile();
    void halfFilledRowsAreNamed_data();
    void halfFilledRowsAreNamed();
};

// Window B has used its box and opened its dialog; window A adds the common materials and
// presses OK; then B adds one and presses OK. The file holds them all, and so does B's box.
void TestMaterialsKept::anotherWindowsMaterialsStay()
{
    TConfigFolder config;
    config.Write("material,density\nPEEK,1310\n");
    TErrorRecorder errors;
    TFormDriver b;
    UseMaterialBox(b);
    TMaterialsDialog* bDialog = OpenDialog(b);
    QVERIFY(bDialog);
    {
        TFormDriver a;
        TMaterialsDialog* aDialog = OpenDialog(a);
        QVERIFY(aDialog);
        Mnemonic(Qt::Key_C);
        Key(Qt::Key_Return);
        QTRY_VERIFY(!a.form->Work().OwnMaterials().Dialog());
    }
    QVERIFY(Activate(bDialog));
    AddRow(QStringLiteral("Gauge steel"), QStringLiteral("7.85"));
    Key(Qt::Key_Return);
    QTRY_VERIFY(!b.form->Work().OwnMaterials().Dialog());
    QCOMPARE(errors.texts, QStringList());
    const QStringList all{QStringLiteral("PEEK"),
                          QStringLiteral("Structural steel S235"),
                          QStringLiteral("Stainless steel 304"),
                          QStringLiteral("Stainless steel 316"),
                          QStringLiteral("Tool steel 1.2379"),
                          QStringLiteral("Grey cast iron EN-GJL-250"),
                          QStringLiteral("Aluminium 6061"),
                          QStringLiteral("Aluminium 7075"),
                          QStringLiteral("Brass CW614N"),
                          QStringLiteral("Titanium Ti-6Al-4V"),
                          QStringLiteral("POM-C"),
                          QStringLiteral("PA6"),
                          QStringLiteral("PTFE"),
                          QStringLiteral("Gauge steel")};
    QCOMPARE(Items(b), BoxWith(all));
    QCOMPARE(config.Read(), QByteArray("material,density\n"
                                       "PEEK,1310\n"
                                       "Structural steel S235,7850\n"
                                       "Stainless steel 304,7900\n"
                                       "Stainless steel 316,8000\n"
                                       "Tool steel 1.2379,7700\n"
                                       "Grey cast iron EN-GJL-250,7200\n"
                                       "Aluminium 6061,2700\n"
                                       "Aluminium 7075,2810\n"
                                       "Brass CW614N,8470\n"
                                       "Titanium Ti-6Al-4V,4430\n"
                                       "POM-C,1410\n"
                                       "PA6,1140\n"
                                       "PTFE,2150\n"
                                       "Gauge steel,7.85\n"));
}

// Both windows give PEEK another density: the second OK writes nothing, says so, and shows the
// file's version under its own; once one is removed, OK writes the one kept.
void TestMaterialsKept::aNameBothWindowsChangedIsShownBeside()
{
    TConfigFolder config;
    config.Write("material,density\nPEEK,1310\nPA6,1140\n");
    TErrorRecorder errors;
    TFormDriver b;
    TMaterialsDialog* bDialog = OpenDialog(b);
    QVERIFY(bDialog);
    {
        TFormDriver a;
        TMaterialsDialog* aDialog = OpenDialog(a);
        QVERIFY(aDialog);
        TypeDensity(TableOf(aDialog), 0, QStringLiteral("1320"));
        AddRow(QStringLiteral("PTFE"), QStringLiteral("2150"));
        PressOk(aDialog);
        QTRY_VERIFY(!a.form->Work().OwnMaterials().Dialog());
    }
    const QByteArray byA = "material,density\nPEEK,1320\nPA6,1140\nPTFE,2150\n";
    QCOMPARE(config.Read(), byA);
    QVERIFY(Activate(bDialog));
    QTableWidget* table = TableOf(bDialog);
    TypeDensity(table, 0, QStringLiteral("1300"));
    PressOk(bDialog);
    QCOMPARE(errors.texts, QStringList{QStringLiteral("The own materials were not saved: the file was changed "
                                                      "meanwhile where they were.\n"
                                                      "'PEEK': 1300 here, 1320 in the file; both are in the table.\n"
                                                      "Keep one of each in the table, then press OK.")});
    QCOMPARE(config.Read(), byA);
    QVERIFY(bDialog->isVisible());
    QCOMPARE(Rows(table), (QStringList{QStringLiteral("PEEK | 1300"), QStringLiteral("PEEK | 1320"),
                                       QStringLiteral("PA6 | 1140"), QStringLiteral("PTFE | 2150")}));
    // Both are at fault as they stand: one name twice.
    PressOk(bDialog);
    QCOMPARE(errors.texts.size(), 2);
    QCOMPARE(errors.texts.last(),
             QStringLiteral("The own materials were not saved.\nRow 2: 'PEEK' is already on row 1."));
    table->setCurrentCell(1, TMaterialsDialog::NAME_COLUMN);
    Mnemonic(Qt::Key_R);
    PressOk(bDialog);
    QTRY_VERIFY(!b.form->Work().OwnMaterials().Dialog());
    QCOMPARE(config.Read(), QByteArray("material,density\nPEEK,1300\nPA6,1140\nPTFE,2150\n"));
    QCOMPARE(errors.texts.size(), 2);
}

// Row 4 is not UTF-8 (a Latin-1 editor's "Kühlmittel"): it and the rows after it were not read,
// and they stay as they were, after what OK writes. So does a row skipped for its density.
void TestMaterialsKept::rowsNotReadAreKeptByteForByte()
{
    TConfigFolder config;
    const QByteArray unread = "K\xFChlmittel,1100\nStahl,7850\nPOM-C,1410\n";
    config.Write("material,density\nPEEK,1310\nCork,light\nPA6,1140\n" + unread);
    TErrorRecorder errors;
    TFormDriver d;
    UseMaterialBox(d);
    QCOMPARE(errors.texts.size(), 1);
    QVERIFY2(
        errors.texts.first().contains(QStringLiteral("Row 5: not UTF-8 text; the rows from here on were not read.")),
        qPrintable(errors.texts.first()));
    TMaterialsDialog* dialog = OpenDialog(d);
    QVERIFY(dialog);
    QCOMPARE(Rows(TableOf(dialog)), (QStringList{QStringLiteral("PEEK | 1310"), QStringLiteral("PA6 | 1140")}));
    AddRow(QStringLiteral("PTFE"), QStringLiteral("2150"));
    Key(Qt::Key_Return);
    QTRY_VERIFY(!d.form->Work().OwnMaterials().Dialog());
    QCOMPARE(config.Read(), "material,density\nPEEK,1310\nCork,light\nPA6,1140\nPTFE,2150\n" + unread);
    QCOMPARE(errors.texts.size(), 1);
}

void TestMaterialsKept::aFileNotReadIsReplacedOnlyOnceABoxSaidSo_data()
{
    QTest::addColumn<bool>("atOpen");  // the file was not read when the dialog opened, or only when OK was pressed
    QTest::newRow("not read when the dialog opens") << true;
    QTest::newRow("not read any more when OK is pressed") << false;
}

// A file over the size limit: the box that says what OK will do comes first, and Cancel
// leaves the file as it is.
void TestMaterialsKept::aFileNotReadIsReplacedOnlyOnceABoxSaidSo()
{
    QFETCH(bool, atOpen);
    TConfigFolder config;
    const QByteArray huge = "material,density\n" + QByteArray(2'000'000, '\n');
    config.Write(atOpen ? huge : QByteArray("material,density\nPEEK,1310\n"));
    TErrorRecorder errors;
    TFormDriver d;
    UseMaterialBox(d);
    errors.texts.clear();
    const QString said = QStringLiteral(
                             "The own materials file '%1' was not read: it is larger than 1 MB.\n"
                             "OK replaces it with the materials of the table; Cancel leaves it as it is.")
                             .arg(config.File());
    if (atOpen) {
        TMaterialsDialog* dialog = OpenDialog(d);
        QVERIFY(dialog);
        QCOMPARE(errors.texts, QStringList{said});
        AddRow(QStringLiteral("PTFE"), QStringLiteral("2150"));
        Key(Qt::Key_Escape);
        QTRY_VERIFY(!d.form->Work().OwnMaterials().Dialog());
        QCOMPARE(config.Read(), huge);
    }
    TMaterialsDialog* dialog = OpenDialog(d);
    QVERIFY(dialog);
    AddRow(QStringLiteral("PTFE"), QStringLiteral("2150"));
    if (atOpen) {
        QCOMPARE(errors.texts, (QStringList{said, said}));
    } else {
        QVERIFY(errors.texts.isEmpty());
        config.Write(huge);
        PressOk(dialog);
        QCOMPARE(errors.texts,
                 QStringList{QStringLiteral("The own materials could not be saved to '%1': it can no longer be read "
                                            "(it is larger than 1 MB); OK again replaces it with the materials of the "
                                            "table.")
                                 .arg(config.File())});
        QCOMPARE(config.Read(), huge);
        QVERIFY(dialog->isVisible());
    }
    PressOk(dialog);
    QTRY_VERIFY(!d.form->Work().OwnMaterials().Dialog());
    QCOMPARE(config.Read(),
             QByteArray(atOpen ? "material,density\nPTFE,2150\n" : "material,density\nPEEK,1310\nPTFE,2150\n"));
}

// A name typed as a formula goes into the file with the apostrophe a parts list writes before
// it, and both the window and pondrix-batch read it without.
void TestMaterialsKept::formulaNamesAreGuardedInTheFile()
{
    TConfigFolder config;
    TErrorRecorder errors;
    const QString formula = QStringLiteral("=HYPERLINK(\"http://x\",\"Steel\")");
    {
        TFormDriver d;
        TMaterialsDialog* dialog = OpenDialog(d);
        QVERIFY(dialog);
        AddRow(formula, QStringLiteral("7850"));
        Key(Qt::Key_Return);
        QTRY_VERIFY(!d.form->Work().OwnMaterials().Dialog());
        QCOMPARE(config.Read(), QByteArray("material,density\n\"'=HYPERLINK(\"\"http://x\"\",\"\"Steel\"\")\",7850\n"));
        QCOMPARE(Items(d), BoxWith({formula}));
    }
    TFormDriver again;
    UseMaterialBox(again);
    QCOMPARE(Items(again), BoxWith({formula}));
    QTemporaryDir lists;
    const QString list = lists.filePath(QStringLiteral("steel.csv"));
    Write(list, "step,material\nmaterial,\"'=HYPERLINK(\"\"http://x\"\",\"\"Steel\"\")\"\n");
    QProcess batch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.Path());
    batch.setProcessEnvironment(environment);
    batch.start(QStringLiteral(PONDRIX_BATCH_PROGRAM), {list});
    QVERIFY(batch.waitForFinished(30000));
    QCOMPARE(batch.readAllStandardError(), QByteArray());
    QCOMPARE(batch.exitCode(), 0);
    QCOMPARE(errors.texts, QStringList());
}

void TestMaterialsKept::halfFilledRowsAreNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("fault");
    QTest::newRow("a name without a density")
        << QStringLiteral("Cork") << QString() << QStringLiteral("Row 2: the density is empty.");
    QTest::newRow("a density without a name")
        << QString() << QStringLiteral("240") << QStringLiteral("Row 2: the name is empty.");
    QTest::newRow("a blank name and a density")
        << QStringLiteral("  ") << QStringLiteral("240") << QStringLiteral("Row 2: the name is empty.");
}

// OK names the row and writes nothing: a row filled in by half is never dropped without a word.
void TestMaterialsKept::halfFilledRowsAreNamed()
{
    QFETCH(QString, name);
    QFETCH(QString, density);
    QFETCH(QString, fault);
    TConfigFolder config;
    config.Write("material,density\nPEEK,1310\n");
    TErrorRecorder errors;
    TFormDriver d;
    TMaterialsDialog* dialog = OpenDialog(d);
    QVERIFY(dialog);
    Mnemonic(Qt::Key_A);
    if (!name.isEmpty())
        Keys(name);
    Key(Qt::Key_Tab);
    if (!density.isEmpty())
        Keys(density);
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    QCOMPARE(errors.texts, QStringList{QStringLiteral("The own materials were not saved.\n") + fault});
    QVERIFY(dialog->isVisible());
    QCOMPARE(TableOf(dialog)->currentRow(), 1);
    QCOMPARE(config.Read(), QByteArray("material,density\nPEEK,1310\n"));
    Key(Qt::Key_Escape);
}

PONDRIX_WINDOW_TEST_MAIN(TestMaterialsKept)
#include "tst_materials_kept.moc"
