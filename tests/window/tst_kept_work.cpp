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
#include "window/work/parts_list_actions.h"
#include "window/recovery/unended_work.h"
#include "window/shell/app_shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QRandomGenerator>
#include <QTimeZone>

#include <algorithm>
#include <map>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

const QString KEPT_NAME = QStringLiteral("2026-01-02T03-04-05.678Z-42.csv");

QString KeptPath(const QString& name) { return QDir(KeptFolder()).filePath(name); }

// A list a window kept and ended, with its info unless told otherwise, last changed then.
void WriteKeptList(const QString& name, const QByteArray& rows, bool withInfo = true,
                   const QDateTime& changed = QDateTime())
{
    QVERIFY(QDir().mkpath(KeptFolder()));
    Write(KeptPath(name), rows);
    if (withInfo) {
        const QByteArray info = "pondrix kept list 2\nlength " +
                                QByteArray::number(rows.size()).rightJustified(19, '0') + "\nsteps " +
                                QByteArray::number(rows.count('\n') - 1).rightJustified(19, '0') + "\nended 1\nfile \n";
        Write(QDir(KeptFolder()).filePath(QLatin1Char('.') + name + QStringLiteral(".info")), info);
    }
    if (changed.isValid()) {
        const timespec times[2] = {{0, UTIME_OMIT}, {changed.toSecsSinceEpoch(), 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(KeptPath(name)).constData(), times, 0), 0);
    }
}

// Each kept list of the folder with its bytes, "name: bytes".
QStringList KeptContents()
{
    QStringList contents;
    for (const QString& name : KeptFiles())
        contents << name + QStringLiteral(": ") + QString::fromUtf8(ReadAll(KeptPath(name)));
    return contents;
}

// Ten lists ended an hour ago and before, by name and by last step the oldest first.
QStringList TenEndedLists()
{
    QStringList names;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < 10; ++i) {
        const QString name = QStringLiteral("2026-01-%1T03-04-05.678Z-42.csv").arg(i + 1, 2, 10, QLatin1Char('0'));
        WriteKeptList(name, TYPICAL_LIST, true, now.addSecs(-3600 * (11 - i)));
        names << name;
    }
    return names;
}

// The row Undo adds to the typical run, as kept.
const QByteArray UNDO_ROW = "undo,,,,,,,,2E-4,15748E-4,\n";

QByteArray InfoOf(const QString& name)
{
    return ReadAll(QDir(KeptFolder()).filePath(QLatin1Char('.') + name + QStringLiteral(".info")));
}

}  // namespace

class TestKeptWork : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingKeepsNothingUntilTheFirstNewStep_data();
    void openingKeepsNothingUntilTheFirstNewStep();
    void keptListGoesOnInItsOwnFile_data();
    void keptListGoesOnInItsOwnFile();
    void keptListHeldByAnotherWindowIsLeftToIt();
    void pruningGoesByTheLastStep();
    void tenWindowsInAnyOrderKeepTheLatestTen();
    void crashIsToldOnceByTheNextWindow();
    void unendedWorkNotice_data();
    void unendedWorkNotice();
    void fifoInTheStateFolderHoldsNothingUp_data();
    void fifoInTheStateFolderHoldsNothingUp();

private:
    std::unique_ptr<TPrivateStateFolder> state_;
};

void TestKeptWork::init() { state_ = std::make_unique<TPrivateStateFolder>(); }

void TestKeptWork::cleanup() { state_.reset(); }

void TestKeptWork::openingKeepsNothingUntilTheFirstNewStep_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Open") << QStringLiteral("Open");
    QTest::newRow("a recent file in Recent work") << QStringLiteral("recent file");
    QTest::newRow("a kept list in Recent work") << QStringLiteral("kept list");
}

// The folder holds the ten lists it keeps. A list opened ten times, and not changed, keeps
// nothing and pushes none out; its first new step keeps it, and only then the oldest goes.
void TestKeptWork::openingKeepsNothingUntilTheFirstNewStep()
{
    QFETCH(QString, how);
    const QStringList ended = TenEndedLists();
    QTemporaryDir lists;
    const QString plates = lists.filePath(QStringLiteral("plates.csv"));
    Write(plates, TYPICAL_LIST);
    TErrorRecorder errors;
    TFormDriver d;
    d.form->PartsListActions().OpenFile(plates);
    const QStringList before = KeptContents();
    QCOMPARE(before.size(), 10);
    for (int i = 0; i < 10; ++i) {
        if (how == QLatin1String("Open")) {
            d.form->PartsListActions().OpenFile(plates);
        } else {
            QMenu* recent = OpenRecentWork(d);
            QVERIFY(recent);
            // The kept lists come first, the latest last step first; then the recent file.
            const int entry = how == QLatin1String("kept list") ? 0 : recent->actions().size() - 1;
            recent->setActiveAction(recent->actions().at(entry));
            QTest::keyClick(recent, Qt::Key_Return);
            QTRY_VERIFY(!recent->isVisible());
        }
        QCOMPARE(Texts(d), TYPICAL_TEXTS);
    }
    QCOMPARE(KeptContents(), before);
    QCOMPARE(errors.texts, QStringList());

    d.Click(FORM.undoButton);
    const QStringList after = KeptFiles();
    QCOMPARE(after.size(), 10);
    if (how == QLatin1String("kept list")) {
        // The newest of the ten went on.
        QStringList latestFirst = ended;
        std::reverse(latestFirst.begin(), latestFirst.end());
        QCOMPARE(after, latestFirst);
        QCOMPARE(ReadAll(KeptPath(ended.last())), TYPICAL_LIST + UNDO_ROW);
    } else {
        // A list of its own, and the oldest of the ten is gone.
        QVERIFY(!after.contains(ended.first()));
        QCOMPARE(ReadAll(NewestKeptFile()), TYPICAL_LIST + UNDO_ROW);
    }
}

void TestKeptWork::keptListGoesOnInItsOwnFile_data()
{
    QTest::addColumn<QByteArray>("kept");
    // As this window writes it: it goes on as it is.
    QTest::newRow("as written here") << TYPICAL_LIST;
    // Kept under a locale with a decimal comma: the list goes on written as this window writes
    // it, in a file that takes the old one's place.
    QTest::newRow("as written with a decimal comma") << QByteArray(
        "step;material;density;type;a;b;c;quantity;volume;weight;error\n"
        "material;Iron ( Fe );7874;;;;;;;;\n"
        "object;;;Parallelepiped;100;50;20;2;0,0002000000;1,5748000000;\n"
        "aperture;;;Cylinder;10;20;;1;0,0001984300;1,5624000000;\n");
}

void TestKeptWork::keptListGoesOnInItsOwnFile()
{
    QFETCH(QByteArray, kept);
    WriteKeptList(KEPT_NAME, kept, true, QDateTime::currentDateTimeUtc().addSecs(-60));
    TErrorRecorder errors;
    TFormDriver d;
    QMenu* recent = OpenRecentWork(d);
    QVERIFY(recent);
    QCOMPARE(KEPT_ENTRY.match(Entries(recent).value(0)).captured(1), QStringLiteral("3 steps"));
    ChooseFirst(recent);
    QCOMPARE(Texts(d), TYPICAL_TEXTS);
    QCOMPARE(KeptContents(), QStringList{KEPT_NAME + QStringLiteral(": ") + QString::fromUtf8(kept)});
    d.Click(FORM.undoButton);
    d.Click(APERTURE_PANEL.addButton);
    const QByteArray goneOn = TYPICAL_LIST + UNDO_ROW + "aperture,,,Cylinder,10,20,,1,19843E-8,15624E-4,\n";
    const QStringList files = KeptFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(ReadAll(KeptPath(files.first())), goneOn);
    QVERIFY(InfoOf(files.first()).contains("\nsteps 0000000000000000005\nended 0\n"));
    if (kept == TYPICAL_LIST)
        QCOMPARE(files.first(), KEPT_NAME);
    QCOMPARE(errors.texts, QStringList());

    // Opened once more in another window, it goes on in the same file again.
    d.form.reset();
    QVERIFY(InfoOf(files.first()).contains("\nended 1\n"));
    TFormDriver again;
    recent = OpenRecentWork(again);
    QVERIFY(recent);
    ChooseFirst(recent);
    again.Click(FORM.undoButton);
    QCOMPARE(KeptFiles(), files);
    QCOMPARE(ReadAll(KeptPath(files.first())), goneOn + UNDO_ROW);
}

// The list a window still works on goes on in that window; another one that opens it and adds
// a step keeps a list of its own, and neither file loses a step.
void TestKeptWork::keptListHeldByAnotherWindowIsLeftToIt()
{
    TErrorRecorder errors;
    TFormDriver first;
    first.TypicalRun();
    const QString firstList = NewestKeptFile();
    TFormDriver second;
    QMenu* recent = OpenRecentWork(second);
    QVERIFY(recent);
    ChooseFirst(recent);
    QCOMPARE(Texts(second), TYPICAL_TEXTS);
    second.Click(FORM.undoButton);
    first.Click(FORM.undoButton);
    first.Click(FORM.undoButton);
    QCOMPARE(KeptFiles().size(), 2);
    QCOMPARE(ReadAll(firstList), TYPICAL_LIST + UNDO_ROW + UNDO_ROW);
    const QString secondList = KeptPath(
        KeptFiles()
            .filter(QRegularExpression(QStringLiteral("^(?!") + QFileInfo(firstList).fileName() + QStringLiteral(")")))
            .value(0));
    QCOMPARE(ReadAll(secondList), TYPICAL_LIST + UNDO_ROW);
    QCOMPARE(errors.texts, QStringList());
}

// The window started first, used last and closed keeps its list; the list whose last step is
// the oldest goes.
void TestKeptWork::pruningGoesByTheLastStep()
{
    TErrorRecorder errors;
    auto first = std::make_unique<TFormDriver>();
    QStringList others;
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(10);
        TFormDriver other;
        other.Choose(FORM.materialBox, QStringLiteral("Water"));
        others << NewestKeptFile();
    }
    QTest::qWait(10);
    first->Choose(FORM.materialBox, QStringLiteral("Ice"));
    // Its list is named by when the window started: the oldest name of all.
    const QString firstList = KeptPath(KeptFiles().last());
    QCOMPARE(ReadAll(firstList), QByteArray("step,material,density,type,a,b,c,quantity,volume,weight,error\n"
                                            "material,Ice,900,,,,,,,,\n"));
    first.reset();
    QTest::qWait(10);
    TFormDriver next;
    next.Choose(FORM.materialBox, QStringLiteral("Oil"));
    QVERIFY(QFile::exists(firstList));
    QVERIFY(!QFile::exists(others.first()));
    QCOMPARE(KeptFiles().size(), 10);
    QCOMPARE(errors.texts, QStringList());
}

// Windows opened, stepped, closed, opened again on a kept list from Recent work and stepped,
// in an order nobody chose: at every moment the ten lists with the latest last steps are there,
// and so is every list a window works on.
void TestKeptWork::tenWindowsInAnyOrderKeepTheLatestTen()
{
    TErrorRecorder errors;
    QRandomGenerator random(35);
    std::vector<std::unique_ptr<TFormDriver>> windows;
    std::map<QString, int> lastStep;  // each list there has been, by the turn of its last step
    const auto latestFile = [] {
        QString latest;
        qint64 at = -1;
        for (const QString& name : KeptFiles()) {
            struct stat status {};
            if (::stat(QFile::encodeName(KeptPath(name)).constData(), &status) != 0)
                continue;
            const qint64 changed = qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
            if (changed > at) {
                at = changed;
                latest = KeptPath(name);
            }
        }
        return latest;
    };
    for (int turn = 1; turn <= 60; ++turn) {
        // The file system's clock moves in ticks of a few milliseconds.
        QTest::qWait(10);
        const int what = int(random.bounded(4));
        if (what == 0 || windows.empty()) {
            windows.push_back(std::make_unique<TFormDriver>());
            windows.back()->Choose(FORM.materialBox, QStringLiteral("Water"));
        } else if (what == 1) {
            windows.erase(windows.begin() + random.bounded(int(windows.size())));
            continue;
        } else if (what == 2) {
            TFormDriver& window = *windows[random.bounded(int(windows.size()))];
            window.form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
            QMenu* recent = OpenRecentWork(window);
            QVERIFY(recent);
            const QStringList entries = Entries(recent);
            recent->setActiveAction(recent->actions().at(random.bounded(int(entries.size()))));
            QTest::keyClick(recent, Qt::Key_Return);
            QTRY_VERIFY(!recent->isVisible());
            window.Click(FORM.undoButton);
        } else {
            windows[random.bounded(int(windows.size()))]->Click(FORM.undoButton);
        }
        lastStep[latestFile()] = turn;
        // The ten latest of all the lists there have been are all there.
        std::vector<std::pair<int, QString>> byTurn;
        for (const auto& [path, at] : lastStep)
            byTurn.emplace_back(at, path);
        std::sort(byTurn.rbegin(), byTurn.rend());
        for (std::size_t i = 0; i < std::min<std::size_t>(10, byTurn.size()); ++i)
            QVERIFY2(QFile::exists(byTurn[i].second),
                     qPrintable(QStringLiteral("turn %1: %2 is gone").arg(turn).arg(byTurn[i].second)));
        QVERIFY(std::size_t(KeptFiles().size()) <= std::max<std::size_t>(10, windows.size()));
    }
    QCOMPARE(errors.texts, QStringList());
}

// A window killed after the typical run: the next one says once where its work is, without
// asking anything; the one after it says nothing. Work ended by Exit is not told of.
void TestKeptWork::crashIsToldOnceByTheNextWindow()
{
    {
        TFormDriver ended;
        ended.Choose(FORM.materialBox, QStringLiteral("Water"));
        ended.Click(FORM.exitButton);
    }
    const std::unique_ptr<QProcess> child = StartChild(QStringLiteral("--typical-run"));
    QVERIFY(child);
    Kill(*child);
    const QString killed = NewestKeptFile();
    const QString at = QFileInfo(killed).lastModified().toString(QStringLiteral("HH:mm"));

    TErrorRecorder errors;
    {
        TFormDriver d;
        const QString notice = QStringLiteral("Unsaved work from %1 (3 steps) is in Recent work.").arg(at);
        QTRY_COMPARE(d.Find("Notice")->accessibleName(), notice);
        // Shown along the window's foot too, until the first key.
        auto* line = d.form->findChild<QLabel*>(QStringLiteral("UnendedWorkNotice"));
        QVERIFY(line && line->isVisible());
        QCOMPARE(line->text(), notice);
        QMenu* recent = OpenRecentWork(d);
        QTRY_VERIFY(!d.form->findChild<QLabel*>(QStringLiteral("UnendedWorkNotice")));
        QVERIFY(recent);
        QCOMPARE(KEPT_ENTRY.match(Entries(recent).value(0)).captured(1), QStringLiteral("3 steps"));
        CloseMenus(d);
    }
    TFormDriver later;
    QTest::qWait(200);
    QCOMPARE(later.Find("Notice")->accessibleName(), QString());
    QVERIFY(!later.form->findChild<QLabel*>(QStringLiteral("UnendedWorkNotice")));
    QCOMPARE(errors.texts, QStringList());
}

void TestKeptWork::unendedWorkNotice_data()
{
    QTest::addColumn<QList<QDateTime>>("lastSteps");  // the latest first
    QTest::addColumn<QString>("notice");
    const QDateTime now(QDate(2026, 12, 15), QTime(18, 30));
    const QDateTime morning(QDate(2026, 12, 15), QTime(6, 25));
    const QDateTime yesterday(QDate(2026, 12, 14), QTime(23, 5));
    QTest::newRow("none") << QList<QDateTime>{} << QString();
    QTest::newRow("one today") << QList<QDateTime>{morning}
                               << QStringLiteral("Unsaved work from 06:25 (3 steps) is in Recent work.");
    QTest::newRow("one the day before") << QList<QDateTime>{yesterday}
                                        << QStringLiteral(
                                               "Unsaved work from 2026-12-14 23:05 (3 steps) is in Recent work.");
    QTest::newRow("two") << QList<QDateTime>{morning, yesterday}
                         << QStringLiteral("Unsaved work from 06:25 (3 steps) and 1 more list are in Recent work.");
    QTest::newRow("three") << QList<QDateTime>{morning, yesterday, yesterday}
                           << QStringLiteral("Unsaved work from 06:25 (3 steps) and 2 more lists are in Recent work.");
}

void TestKeptWork::unendedWorkNotice()
{
    QFETCH(QList<QDateTime>, lastSteps);
    QFETCH(QString, notice);
    std::vector<TKeptList> lists;
    for (const QDateTime& at : lastSteps)
        lists.push_back({QStringLiteral("list.csv"), at, 3, {}, true, 0});
    QCOMPARE(UnendedWorkNotice(lists, QDateTime(QDate(2026, 12, 15), QTime(18, 30))), notice);
}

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
