// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's writers on file systems that take writes in pieces or refuse the final rename,
// made so by the preloaded file-faults library: Save, the own materials' OK, the record of
// recent files and the kept list report success only once the file is really there, and every
// byte taken in pieces is written once, in order.
#include "file_faults_shim.h"
#include "form_driver.h"
#include "format/parts_list_file.h"
#include "list_files.h"
#include "materials_driver.h"
#include "recovery_driver.h"
#include "test_main.h"
#include "window/work/parts_list_actions.h"

#include <QDir>
#include <QFile>

#include <dlfcn.h>

#include <sstream>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

// The faults of one folder, for as long as it lives; skipped where the library is not preloaded.
class TFaults {
public:
    TFaults() : control_(reinterpret_cast<Control>(dlsym(RTLD_DEFAULT, "pondrix_file_faults"))) {}
    ~TFaults()
    {
        if (control_)
            control_(nullptr, 0, 0);
    }
    TFaults(const TFaults&) = delete;
    TFaults& operator=(const TFaults&) = delete;
    bool Usable() const { return control_ != nullptr; }
    void Set(const QString& folder, long long piece, bool refuseRename) const
    {
        control_(QFile::encodeName(folder).constData(), piece, refuseRename ? 1 : 0);
    }

private:
    using Control = void (*)(const char*, long long, int);
    Control control_;
};

// A list of many steps, each of a few different solids, as the window would take them.
QByteArray LongList(int steps)
{
    QByteArray list = "step,material,type,a,b,c\nmaterial,Iron ( Fe ),,,,\n";
    for (int i = 0; i < steps; ++i)
        list += i % 2 ? "object,,Parallelepiped,100,50," + QByteArray::number(i % 97 + 1) + "\n"
                      : QByteArray("aperture,,Cylinder,10,20,\n");
    return list;
}

// What Save writes for the window's list.
QByteArray Saved(const TFormDriver& d)
{
    std::ostringstream out;
    format::WritePartsList(out, d.form->Work().CurrentSession().Steps(), ".");
    return QByteArray::fromStdString(out.str());
}

}  // namespace

class TestFileFaults : public QObject {
    Q_OBJECT

private slots:
    void init();
    void saveRefusedItsRenameSaysSo();
    void ownMaterialsRefusedTheirRenameSayIt();
    void recentFilesRefusedTheirRenameAreOneBox();
    void writesTakenInPiecesAreWrittenWhole();
};

void TestFileFaults::init()
{
    if (!TFaults().Usable())
        QSKIP("the file-faults library is not preloaded (its own test run does that)");
}

// Over another user's file in a sticky folder the rename is not permitted: the box says so, the
// old file stays, and the file joins neither the recent files nor the window's name for it.
void TestFileFaults::saveRefusedItsRenameSaysSo()
{
    TFaults faults;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plates.csv"));
    Write(path, "step\nundo\n");
    TErrorRecorder errors;
    TFormDriver d;
    d.TypicalRun();
    faults.Set(folder.path(), 0, true);
    TChooser chooser(path);
    d.form->PartsListActions().Save();
    QCOMPARE(errors.texts, QStringList{QStringLiteral("The parts list could not be saved to '%1': Operation not "
                                                      "permitted.")
                                           .arg(path)});
    QCOMPARE(ReadAll(path), QByteArray("step\nundo\n"));
    QVERIFY(d.form->Work().FileName().isEmpty());
    QVERIFY(d.form->Work().Keeper().RecentFiles().empty());
}

// OK keeps the dialog open, with its rows, and the box keeps the materials it had.
void TestFileFaults::ownMaterialsRefusedTheirRenameSayIt()
{
    TFaults faults;
    TConfigFolder config;
    config.Write("material,density\nPEEK,1310\n");
    TErrorRecorder errors;
    TFormDriver d;
    UseMaterialBox(d);
    TMaterialsDialog* dialog = OpenDialogByKeys(d);
    QVERIFY(dialog);
    faults.Set(config.Path() + QStringLiteral("/pondrix"), 0, true);
    Mnemonic(Qt::Key_A);
    Keys(QStringLiteral("PTFE"));
    Key(Qt::Key_Tab);
    Keys(QStringLiteral("2150"));
    Key(Qt::Key_Return);
    Key(Qt::Key_Return);
    QCOMPARE(errors.texts, QStringList{QStringLiteral("The own materials could not be saved to '%1': it cannot be "
                                                      "written (operation not permitted)")
                                           .arg(config.File())});
    QVERIFY(dialog->isVisible());
    QCOMPARE(Rows(TableOf(dialog)), (QStringList{QStringLiteral("PEEK | 1310"), QStringLiteral("PTFE | 2150")}));
    QCOMPARE(config.Read(), QByteArray("material,density\nPEEK,1310\n"));
    QCOMPARE(Items(d), BoxWith({QStringLiteral("PEEK")}));
    Key(Qt::Key_Escape);
}

// The list is saved; the record of recent files that would name it is not replaced, and one
// box says why.
void TestFileFaults::recentFilesRefusedTheirRenameAreOneBox()
{
    TFaults faults;
    QTemporaryDir folder;
    TErrorRecorder errors;
    TFormDriver d;
    d.TypicalRun();
    {
        TChooser chooser(folder.filePath(QStringLiteral("first.csv")));
        d.form->PartsListActions().Save();
    }
    const std::vector<TRecentFile> before = d.form->Work().Keeper().RecentFiles();
    QVERIFY(before == std::vector<TRecentFile>({{folder.filePath(QStringLiteral("first.csv")), QString()}}));
    faults.Set(KeptFolder(), 0, true);
    for (const QString& name : {QStringLiteral("a.csv"), QStringLiteral("b.csv")}) {
        TChooser chooser(folder.filePath(name));
        d.form->PartsListActions().Save();
        QCOMPARE(ReadAll(folder.filePath(name)), TYPICAL_LIST);
    }
    QTRY_COMPARE(errors.texts.size(), 1);
    QCOMPARE(
        errors.texts.first(),
        QStringLiteral("The parts list cannot be kept in '%1' for recovery after a crash: Operation not permitted. "
                       "The window goes on; Save keeps the list.")
            .arg(KeptFolder()));
    QVERIFY(d.form->Work().Keeper().RecentFiles() == before);
}

// A few kilobytes a write, as a network file system or a signal takes them: the list Save writes
// and the list kept for recovery are each byte once, in order.
void TestFileFaults::writesTakenInPiecesAreWrittenWhole()
{
    TFaults faults;
    QTemporaryDir folder;
    const QString big = folder.filePath(QStringLiteral("big.csv"));
    Write(big, LongList(40'000));
    TErrorRecorder errors;
    TFormDriver d;
    d.form->PartsListActions().OpenFile(big);
    QCOMPARE(d.form->Work().CurrentSession().Steps().size(), std::size_t(40'001));
    faults.Set(folder.path(), 4093, false);
    const QString saved = folder.filePath(QStringLiteral("saved.csv"));
    TChooser chooser(saved);
    d.form->PartsListActions().Save();
    QCOMPARE(errors.texts, QStringList());
    QVERIFY(QFileInfo(saved).size() > 1'000'000);
    QVERIFY(ReadAll(saved) == Saved(d));

    faults.Set(KeptFolder(), 509, false);
    d.Click(FORM.undoButton);
    QCOMPARE(errors.texts, QStringList());
    QVERIFY(ReadAll(NewestKeptFile()) == Saved(d));
}

PONDRIX_WINDOW_TEST_MAIN(TestFileFaults)
#include "tst_file_faults.moc"
