// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Looking at kept work never loses kept work, and nothing in the state folder holds the window
// up: a FIFO in place of any of its files is passed by.
//   tst_kept_work [Qt Test options]
//   tst_kept_work CHILD   (a window of its own that the tests start and kill; see RunRecoveryChild)
#include "form_driver.h"
#include "list_files.h"
#include "private_state.h"
#include "recovery_driver.h"
#include "window/parts_list_actions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

// A list a window kept and ended, with its info.
const QString KEPT_NAME = QStringLiteral("2026-01-02T03-04-05.678Z-42.csv");

void WriteKeptList(const QString& name, const QByteArray& rows, bool withInfo = true)
{
    QVERIFY(QDir().mkpath(KeptFolder()));
    const QString path = QDir(KeptFolder()).filePath(name);
    Write(path, rows);
    if (!withInfo)
        return;
    const QByteArray info = "pondrix kept list 1\nlength " + QByteArray::number(rows.size()).rightJustified(19, '0') +
                            "\nsteps " + QByteArray::number(rows.count('\n') - 1).rightJustified(19, '0') + "\nfile \n";
    Write(QDir(KeptFolder()).filePath(QLatin1Char('.') + name + QStringLiteral(".info")), info);
}

}  // namespace

class TestKeptWork : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fifoInTheStateFolderHoldsNothingUp_data();
    void fifoInTheStateFolderHoldsNothingUp();

private:
    std::unique_ptr<TPrivateStateFolder> state_;
};

void TestKeptWork::init() { state_ = std::make_unique<TPrivateStateFolder>(); }

void TestKeptWork::cleanup() { state_.reset(); }

void TestKeptWork::fifoInTheStateFolderHoldsNothingUp_data()
{
    QTest::addColumn<QString>("fifo");  // the state folder's file that is a FIFO
    QTest::addColumn<QString>("doing");
    const QString record = QStringLiteral(".recent-files");
    const QString lock = QStringLiteral(".recent-files.lock");
    const QString info = QLatin1Char('.') + KEPT_NAME + QStringLiteral(".info");
    QTest::newRow("the recent files, as a list opens") << record << QStringLiteral("open");
    QTest::newRow("the recent files, as a list is saved") << record << QStringLiteral("save");
    QTest::newRow("the recent files, in Recent work") << record << QStringLiteral("menu");
    QTest::newRow("their lock, as a list opens") << lock << QStringLiteral("open");
    QTest::newRow("their lock, as a list is saved") << lock << QStringLiteral("save");
    QTest::newRow("a kept list's info, in Recent work") << info << QStringLiteral("menu");
    QTest::newRow("a kept list's info, as the list opens") << info << QStringLiteral("open kept");
}

// Each is let go a second after the window first waits on it; the window must never have.
void TestKeptWork::fifoInTheStateFolderHoldsNothingUp()
{
    QFETCH(QString, fifo);
    QFETCH(QString, doing);
    WriteKeptList(KEPT_NAME, TYPICAL_LIST, false);
    QTemporaryDir lists;
    const QString water = lists.filePath(QStringLiteral("water.csv"));
    Write(water, "step,material\nmaterial,Water\n");
    TErrorRecorder errors;
    TFormDriver d;
    d.Choose(FORM.materialBox, QStringLiteral("Ice"));
    TFifoWatch watch(QDir(KeptFolder()).filePath(fifo));
    QVERIFY(watch.Made());
    if (doing == QLatin1String("open")) {
        d.form->PartsListActions().OpenFile(water);
        QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("Water"));
    } else if (doing == QLatin1String("save")) {
        TChooser chooser(lists.filePath(QStringLiteral("ice.csv")));
        d.form->PartsListActions().Save();
        QCOMPARE(ReadAll(lists.filePath(QStringLiteral("ice.csv"))),
                 QByteArray("step,material,density,type,a,b,c,quantity,volume,weight,error\n"
                            "material,Ice,900,,,,,,,,\n"));
    } else if (doing == QLatin1String("menu")) {
        QMenu* recent = OpenRecentWork(d);
        QVERIFY(recent);
        // The window's own list, and the one without its info, which is counted no more.
        QCOMPARE(Entries(recent).size(), 2);
        QVERIFY2(Entries(recent).at(1).endsWith(QStringLiteral(", steps unknown")), qPrintable(Entries(recent).at(1)));
        CloseMenus(d);
    } else {
        d.form->PartsListActions().OpenFile(QDir(KeptFolder()).filePath(KEPT_NAME));
        QCOMPARE(Texts(d), TYPICAL_TEXTS);
    }
    QVERIFY2(!watch.Waited(), "the window waited on the FIFO");
    QCOMPARE(errors.texts, QStringList());
}

int main(int argc, char** argv)
{
    // Own materials are looked for in an empty folder, never in the real home.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    TAppShell app(argc, argv);
    QLocale::setDefault(QLocale::c());
    if (argc == 2 && QByteArray(argv[1]).startsWith("--"))
        return RunRecoveryChild(QString::fromLatin1(argv[1]));
    TestKeptWork test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kept_work.moc"
