// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving onto a full disk from the window: the old file stays as it was, and one box names
// the file and the system's reason. Run twice: on a 64 KiB tmpfs (as root), and with the
// full-disk library preloaded.
#include "form_driver.h"
#include "full_folder.h"
#include "list_files.h"
#include "test_main.h"
#include "window/work/parts_list_actions.h"

#include <QFile>
#include <QTemporaryDir>

using namespace pondrix;
using namespace pondrix::testing;

Q_DECLARE_METATYPE(pondrix::testing::FullDiskMeans)

namespace {

const QByteArray OLD_LIST = "step,material\nmaterial,Water\n";

// A list of so many steps, about 60 bytes each once saved with their results.
QByteArray LongList(int steps)
{
    QByteArray list = "step,material,type,a,b,c\nmaterial,Iron ( Fe ),,,,\n";
    for (int i = 1; i < steps; ++i)
        list += "object,,Parallelepiped,100,50,20\n";
    return list;
}

}  // namespace

class TestSaveFullDisk : public QObject {
    Q_OBJECT

private slots:
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
};

void TestSaveFullDisk::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<FullDiskMeans>("means");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("freeBytes");
    for (const FullDiskMeans means : {FullDiskMeans::Tmpfs, FullDiskMeans::Shim}) {
        const QByteArray name = MeansName(means);
        QTest::newRow(name + ", no room, 250 steps") << means << 250 << 0;
        QTest::newRow(name + ", a page free, 250 steps") << means << 250 << 4096;
        QTest::newRow(name + ", a page free, 1000 steps") << means << 1000 << 4096;
    }
}

void TestSaveFullDisk::fullDiskKeepsTheOldFile()
{
    QFETCH(FullDiskMeans, means);
    QFETCH(int, steps);
    QFETCH(int, freeBytes);
    QTemporaryDir top;
    TFullFolder full(means, top.filePath(QStringLiteral("full")).toStdString());
    if (!full.Unavailable().empty())
        QSKIP(full.Unavailable().c_str());
    const QString opened = top.filePath(QStringLiteral("long.csv"));
    {
        QFile list(opened);
        QVERIFY(list.open(QIODevice::WriteOnly) && list.write(LongList(steps)) > 0);
    }
    const QString old = QString::fromStdString(full.Path() + "/old.csv");
    {
        QFile file(old);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(OLD_LIST) == OLD_LIST.size());
    }

    TErrorRecorder errors;
    TFormDriver d;
    d.form->PartsListActions().OpenFile(opened);
    QCOMPARE(errors.texts, QStringList());
    QVERIFY(full.Fill(freeBytes));
    SetFileChooser([old](QWidget*, FileChoice, const QString&) { return old; });
    d.form->PartsListActions().Save();
    SetFileChooser({});

    QCOMPARE(
        errors.texts,
        QStringList{QStringLiteral("The parts list could not be saved to '%1': No space left on device.").arg(old)});
    QCOMPARE(ReadAll(old), OLD_LIST);
    QCOMPARE(full.Names(), std::vector<std::string>{"old.csv"});
    QCOMPARE(d.form->Work().FileName(), opened);
}

PONDRIX_WINDOW_TEST_MAIN(TestSaveFullDisk)
#include "tst_save_full_disk.moc"
