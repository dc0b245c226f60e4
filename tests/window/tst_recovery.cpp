// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing the user did is lost: the parts list kept after every step, the lists that Exit,
// Reset and Open end found again in "Recent work", a window killed after and in the middle of a
// step, a state folder that cannot be written, two windows at once, damaged and foreign files.
//   tst_recovery [Qt Test options]
//   tst_recovery CHILD   (a window of its own that the tests start and kill; see RunRecoveryChild)
#include "form_driver.h"
#include "format/parts_list_file.h"
#include "format/whole_rows.h"
#include "list_files.h"
#include "private_state.h"
#include "recovery_driver.h"
#include "window/recovery/kept_list_name.h"
#include "window/shell/app_shell.h"
#include "window/work/parts_list_actions.h"
#include "window/work/report_loader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimeZone>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sstream>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

// A limit on the size of the files this process writes; a write past it falls short, and one
// that starts at it fails with "File too large" (its signal ignored).
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        Set(bytes);
    }
    ~TFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    void Set(rlim_t bytes) const
    {
        const rlimit limit{bytes, old_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    void Lift() const { ::setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

// The box a state folder that cannot be written gives.
QString CannotKeepBox(const QString& folder, const QString& reason)
{
    return QStringLiteral(
               "The parts list cannot be kept in '%1' for recovery after a crash: %2. The window goes on; Save "
               "keeps the list.")
        .arg(folder, reason);
}

}  // namespace

class TestRecovery : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyStepIsKeptAsSaveWritesIt();
    void killedWindowsWorkOpensAgain();
    void killInTheMiddleOfAStepLeavesWholeRows();
    void killsAtAnyMomentLeaveWholeLists();
    void endedListsStayInRecentWork_data();
    void endedListsStayInRecentWork();
    void tenListsAreKept();
    void folderThatCannotBeWrittenGivesOneBoxARun_data();
    void folderThatCannotBeWrittenGivesOneBoxARun();
    void writeCutShortIsTakenBackAndWrittenLater();
    void twoWindowsKeepTheirOwnLists();
    void damagedAndForeignFilesAreListed();
    void recentFilesAreTheLastEightSavedOrOpened();
    void keptListOpensAsTheFileItBelongedTo();
    void recentWorkNamesThePart();
    void firstSaveSuggestsDocumentsOrHome_data();
    void firstSaveSuggestsDocumentsOrHome();
    void wholeRowsEndAtLineFeedsOutsideQuotes_data();
    void wholeRowsEndAtLineFeedsOutsideQuotes();

private:
    std::unique_ptr<TPrivateStateFolder> state_;
};

// Each test starts with an empty state folder of its own.
void TestRecovery::init() { state_ = std::make_unique<TPrivateStateFolder>(); }

void TestRecovery::cleanup() { state_.reset(); }

void TestRecovery::everyStepIsKeptAsSaveWritesIt()
{
    TErrorRecorder errors;
    TFormDriver d;
    // Nothing is made at start.
    QVERIFY(!QFileInfo::exists(KeptFolder()));
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
    QCOMPARE(KeptFiles().size(), 1);
    QCOMPARE(ReadAll(NewestKeptFile()), QByteArray("step,material,density,type,a,b,c,quantity,volume,weight,error\n"
                                                   "material,Iron ( Fe ),7874,,,,,,,,\n"));
    QCOMPARE(QFileInfo(KeptFolder()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    TFormDriver fresh;
    fresh.TypicalRun();
    QCOMPARE(ReadAll(NewestKeptFile()), TYPICAL_LIST);

    // An opened list is kept whole as a list of its own once a step follows it.
    QTemporaryDir folder;
    const QString water = folder.filePath(QStringLiteral("water.csv"));
    Write(water, "step,material\nmaterial,Water\n");
    fresh.form->PartsListActions().OpenFile(water);
    QCOMPARE(KeptFiles().size(), 2);
    fresh.ChooseFromList(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
    QCOMPARE(KeptFiles().size(), 3);
    QCOMPARE(ReadAll(NewestKeptFile()), QByteArray("step,material,density,type,a,b,c,quantity,volume,weight,error\n"
                                                   "material,Water,1000,,,,,,,,\n"
                                                   "material,Iron ( Fe ),7874,,,,,,,,\n"));
    QCOMPARE(errors.texts, QStringList());
}

// The typical run, then SIGKILL; a new window opens the newest entry of "Recent work".
void TestRecovery::killedWindowsWorkOpensAgain()
{
    const std::unique_ptr<QProcess> child = StartChild(QStringLiteral("--typical-run"));
    QVERIFY(child);
    Kill(*child);

    TErrorRecorder errors;
    TFormDriver d;
    QMenu* recent = OpenRecentWork(d);
    QVERIFY(recent);
    QCOMPARE(Entries(recent).size(), 1);
    const QRegularExpressionMatch entry = KEPT_ENTRY.match(Entries(recent).first());
    QVERIFY2(entry.hasMatch(), qPrintable(Entries(recent).first()));
    QCOMPARE(entry.captured(1), QStringLiteral("3 steps"));
    ChooseFirst(recent);
    QCOMPARE(errors.texts, QStringList());
    QCOMPARE(Texts(d), TYPICAL_TEXTS);
}

// The program dies half-way through writing a step's row; the list opens whole without it.
void TestRecovery::killInTheMiddleOfAStepLeavesWholeRows()
{
    const std::unique_ptr<QProcess> child = StartChild(QStringLiteral("--torn-undo"));
    QVERIFY(child);
    // It may have ended already, right after it said it was ready.
    QVERIFY(child->state() == QProcess::NotRunning || child->waitForFinished(30'000));
    QCOMPARE(child->exitStatus(), QProcess::CrashExit);
    // The undo row is on the disk in part: the window died in the middle of the step.
    const QString kept = NewestKeptFile();
    QCOMPARE(ReadAll(kept), TYPICAL_LIST + "undo,,,,,,,,2E-4,157");

    TErrorRecorder errors;
    TFormDriver d;
    QMenu* recent = OpenRecentWork(d);
    QVERIFY(recent);
    QCOMPARE(KEPT_ENTRY.match(Entries(recent).value(0)).captured(1), QStringLiteral("3 steps"));
    QCOMPARE(ReadAll(kept), TYPICAL_LIST);
    ChooseFirst(recent);
    QCOMPARE(errors.texts, QStringList());
    QCOMPARE(Texts(d), TYPICAL_TEXTS);
}

// A window taking steps as fast as it can is killed at moments nobody chose; each time its
// list reads whole, with as many steps as "Recent work" says.
void TestRecovery::killsAtAnyMomentLeaveWholeLists()
{
    for (int round = 0; round < 6; ++round) {
        const std::unique_ptr<QProcess> child = StartChild(QStringLiteral("--steps-on"));
        QVERIFY(child);
        QTest::qWait(50 + int(QRandomGenerator::global()->bounded(400)));
        Kill(*child);
    }
    TFormDriver d;
    QMenu* recent = OpenRecentWork(d);
    QVERIFY(recent);
    const QStringList entries = Entries(recent);
    CloseMenus(d);
    QCOMPARE(entries.size(), 6);
    const QStringList files = KeptFiles();
    QCOMPARE(files.size(), 6);
    for (int i = 0; i < files.size(); ++i) {
        const QByteArray bytes = ReadAll(QDir(KeptFolder()).filePath(files[i]));
        QVERIFY(bytes.startsWith(TYPICAL_LIST));
        QVERIFY(bytes.endsWith('\n'));
        std::istringstream in(bytes.toStdString());
        const format::TReadPartsList read = format::ReadPartsList(in);
        QVERIFY(!read.lastRowUnended);
        const std::size_t steps = read.steps.size();
        QCOMPARE(KEPT_ENTRY.match(entries[i]).captured(1), QStringLiteral("%1 steps").arg(steps));
    }
}

void TestRecovery::endedListsStayInRecentWork_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<int>("position");  // of the ended list in "Recent work"
    QTest::newRow("Exit") << QStringLiteral("Exit") << 0;
    QTest::newRow("the close box") << QStringLiteral("close") << 0;
    QTest::newRow("Reset") << QStringLiteral("Reset") << 0;
    // The opened list is no new work: it is not kept before a step is added to it.
    QTest::newRow("Open") << QStringLiteral("Open") << 0;
}

void TestRecovery::endedListsStayInRecentWork()
{
    QFETCH(QString, ending);
    QFETCH(int, position);
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString water = folder.filePath(QStringLiteral("water.csv"));
    Write(water, "step,material\nmaterial,Water\n");
    auto first = std::make_unique<TFormDriver>();
    first->TypicalRun();
    if (ending == QLatin1String("Exit"))
        first->Click(FORM.exitButton);
    else if (ending == QLatin1String("close"))
        first->form->close();
    else if (ending == QLatin1String("Reset"))
        first->Click(FORM.resetButton);
    else
        first->form->PartsListActions().OpenFile(water);
    std::unique_ptr<TFormDriver> second;
    if (ending == QLatin1String("Exit") || ending == QLatin1String("close")) {
        QVERIFY(!first->form->isVisible());
        // The program ends with its window.
        first.reset();
        second = std::make_unique<TFormDriver>();
    } else
        second = std::move(first);

    QMenu* recent = OpenRecentWork(*second);
    QVERIFY(recent);
    const QStringList entries = Entries(recent);
    QCOMPARE(entries.size(), ending == QLatin1String("Open") ? 2 : 1);
    QCOMPARE(KEPT_ENTRY.match(entries.value(position)).captured(1), QStringLiteral("3 steps"));
    if (ending == QLatin1String("Open"))
        QCOMPARE(entries.value(1), QStringLiteral("water.csv in %1").arg(folder.path()));
    recent->setActiveAction(recent->actions().at(position));
    QTest::keyClick(recent, Qt::Key_Return);
    QTRY_VERIFY(!recent->isVisible());
    QCOMPARE(errors.texts, QStringList());
    QCOMPARE(Texts(*second), TYPICAL_TEXTS);
}

// Twelve lists, each ended by Reset: the ten newest stay.
void TestRecovery::tenListsAreKept()
{
    TFormDriver d;
    QStringList materials;
    for (int i = 0; i < 12; ++i) {
        const QString material = d.Find<QComboBox>(FORM.materialBox)->itemText(i);
        materials << material;
        d.Choose(FORM.materialBox, material);
        d.Click(FORM.resetButton);
        // Names go by the millisecond a list started.
        QTest::qWait(2);
    }
    const QStringList files = KeptFiles();
    QCOMPARE(files.size(), 10);
    // Each material step records the density it put into the entry.
    const QByteArrayList densities{"7874",  "2700",  "8940", "8800", "8500", "10500",
                                   "19320", "11340", "1740", "7300", "7133", "13546"};
    for (int i = 0; i < 10; ++i) {
        const QByteArray row = "material," + materials[11 - i].toUtf8() + "," + densities[11 - i] + ",,,,,,,,\n";
        QVERIFY2(ReadAll(QDir(KeptFolder()).filePath(files[i])).endsWith(row), qPrintable(files[i]));
    }
}

void TestRecovery::folderThatCannotBeWrittenGivesOneBoxARun_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    // The state folder is there, but no file can be made in it, not even by the superuser.
    QTest::newRow("read-only folder") << QStringLiteral("read-only") << QStringLiteral("Permission denied");
    QTest::newRow("no folder can be made") << QStringLiteral("under a file") << QStringLiteral("Not a directory");
    QTest::newRow("no byte can be written") << QStringLiteral("full") << QStringLiteral("File too large");
}

void TestRecovery::folderThatCannotBeWrittenGivesOneBoxARun()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (how == QLatin1String("read-only"))
        QVERIFY(QFile::link(QStringLiteral("/sys/fs"), KeptFolder()));
    else if (how == QLatin1String("under a file")) {
        Write(state + QStringLiteral("/file"), "x");
        qputenv("XDG_STATE_HOME", QFile::encodeName(state + QStringLiteral("/file")));
    }
    const std::unique_ptr<TFileSizeLimit> full =
        how == QLatin1String("full") ? std::make_unique<TFileSizeLimit>(0) : nullptr;
    const QString folder = KeptFolder();

    TErrorRecorder errors;
    for (int run = 1; run <= 2; ++run) {
        TFormDriver d;
        d.TypicalRun();
        for (int i = 0; i < 5; ++i) {
            d.Click(FORM.undoButton);
            d.Click(APERTURE_PANEL.addButton);
        }
        // The window goes on as if nothing had happened.
        QCOMPARE(Texts(d), TYPICAL_TEXTS);
        QTRY_COMPARE(errors.texts.size(), run);
        QCOMPARE(errors.texts.last(), CannotKeepBox(folder, reason));
    }
    QTest::qWait(50);
    QCOMPARE(errors.texts.size(), 2);
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
}

// A full disk takes part of a step's row; the part is taken back, one box says why, and the
// next step writes the rows that were missing.
void TestRecovery::writeCutShortIsTakenBackAndWrittenLater()
{
    TErrorRecorder errors;
    TFormDriver d;
    d.TypicalRun();
    const QString kept = NewestKeptFile();
    QCOMPARE(ReadAll(kept), TYPICAL_LIST);
    TFileSizeLimit limit(rlim_t(TYPICAL_LIST.size()) + 10);
    d.Click(FORM.undoButton);
    QCOMPARE(ReadAll(kept), TYPICAL_LIST);
    QTRY_COMPARE(errors.texts, QStringList{CannotKeepBox(KeptFolder(), QStringLiteral("File too large"))});

    limit.Lift();
    d.Click(OBJECT_PANEL.addButton);
    QCOMPARE(ReadAll(kept), TYPICAL_LIST +
                                "undo,,,,,,,,2E-4,15748E-4,\n"
                                "object,,,Parallelepiped,100,50,20,2,4E-4,31496E-4,\n");
    QTest::qWait(20);
    QCOMPARE(errors.texts.size(), 1);
}

// Two windows at once, their steps taken in turn: each list holds its own window's steps, and
// neither window's ten newest lists push out the list the other is working on.
void TestRecovery::twoWindowsKeepTheirOwnLists()
{
    TErrorRecorder errors;
    TFormDriver first;
    TFormDriver second;
    first.ChooseFromList(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
    second.ChooseFromList(FORM.materialBox, QStringLiteral("Water"));
    first.Choose(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
    for (std::string_view entry : {OBJECT_PANEL.rows[0].entry, OBJECT_PANEL.rows[1].entry, OBJECT_PANEL.rows[2].entry})
        first.Type(entry, QStringLiteral("10"));
    first.Click(OBJECT_PANEL.addButton);
    second.Click(FORM.undoButton);
    QCOMPARE(KeptFiles().size(), 2);
    const QString firstList = QDir(KeptFolder()).filePath(KeptFiles().last());
    const QString secondList = NewestKeptFile();
    for (int i = 0; i < 12; ++i) {
        second.Click(FORM.resetButton);
        QTest::qWait(2);
        second.Click(FORM.undoButton);
    }
    QVERIFY(QFile::exists(firstList));
    QVERIFY(!QFile::exists(secondList));
    QCOMPARE(KeptFiles().size(), 11);
    QCOMPARE(ReadAll(firstList), QByteArray("step,material,density,type,a,b,c,quantity,volume,weight,error\n"
                                            "material,Iron ( Fe ),7874,,,,,,,,\n"
                                            "object,,,Parallelepiped,10,10,10,1,1E-6,7874E-6,\n"));
    QCOMPARE(errors.texts, QStringList());
}

// Whatever lies in the state folder is listed, by when it last changed, and never stops the
// start; one that is not a list gets Open's box and changes nothing.
void TestRecovery::damagedAndForeignFilesAreListed()
{
    QVERIFY(QDir().mkpath(KeptFolder()));
    const QString notes = QDir(KeptFolder()).filePath(QStringLiteral("notes & plans.txt"));
    Write(notes, "step,material\nfly,Water\n");
    const QString damaged = QDir(KeptFolder()).filePath(QStringLiteral("2026-01-02T03-04-05.678Z-42.csv"));
    Write(damaged, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const QString fifo = QDir(KeptFolder()).filePath(QStringLiteral("2026-01-01T00-00-00.000Z-7.csv"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Each listed by when it last changed, the time of a kept list's last step.
    const auto changeAt = [](const QString& path, const QDateTime& at) {
        const timespec times[2] = {{0, UTIME_OMIT}, {at.toSecsSinceEpoch(), 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    };
    changeAt(notes, QDateTime(QDate(2025, 6, 1), QTime(12, 0)));
    changeAt(damaged, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone::utc()));
    changeAt(fifo, QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc()));

    TErrorRecorder errors;
    TFormDriver d;
    QCOMPARE(errors.texts, QStringList());
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Water"));
    QMenu* recent = OpenRecentWork(d);
    QVERIFY(recent);
    const QStringList entries = Entries(recent);
    QCOMPARE(entries.size(), 4);
    QCOMPARE(KEPT_ENTRY.match(entries[0]).captured(1), QStringLiteral("1 step"));
    QCOMPARE(entries[1], QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone::utc())
                             .toLocalTime()
                             .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss, 'steps unknown'")));
    QCOMPARE(entries[2], QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc())
                             .toLocalTime()
                             .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss, 'steps unknown'")));
    QCOMPARE(entries[3], QStringLiteral("notes && plans.txt, changed 2025-06-01 12:00:00"));

    // Open's boxes; a long path in a box is shortened in its middle.
    const QStringList boxEnds{
        QStringLiteral("Z-42.csv: row 1, column 1: not UTF-8 text."),
        QStringLiteral("Z-7.csv' could not be opened: it is not a regular file."),
        QStringLiteral("plans.txt: row 2, column 1 'step': unknown step 'fly'; the steps are "
                       "material, density, object, aperture, undo, reset, units, model, pieces, price, part, note.")};
    for (int i = 1; i <= 3; ++i) {
        if (i > 1)
            recent = OpenRecentWork(d);
        QVERIFY(recent);
        recent->setActiveAction(recent->actions().at(i));
        QTest::keyClick(recent, Qt::Key_Return);
        QTRY_COMPARE(errors.texts.size(), i);
        QVERIFY2(errors.texts.last().endsWith(boxEnds[i - 1]), qPrintable(errors.texts.last()));
        QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("Water"));
    }
}

void TestRecovery::recentFilesAreTheLastEightSavedOrOpened()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    TFormDriver d;
    d.ChooseFromList(FORM.materialBox, QStringLiteral("Water"));
    // Five saved, then the first four opened again and five more: the first saved is the
    // oldest of nine, and drops out.
    QStringList paths;
    for (int i = 1; i <= 10; ++i)
        paths << folder.filePath(QStringLiteral("list%1.csv").arg(i));
    for (int i = 0; i < 5; ++i) {
        SetFileChooser([&paths, i](QWidget*, FileChoice, const QString&) { return paths[i]; });
        d.form->PartsListActions().Save();
    }
    SetFileChooser({});
    for (int i = 5; i < 9; ++i)
        Write(paths[i], "step,material\nmaterial,Water\n");
    for (int i : {1, 2, 3, 0, 5, 6, 7, 8})
        d.form->PartsListActions().OpenFile(paths[i]);
    QCOMPARE(errors.texts, QStringList());

    QMenu* recent = OpenRecentWork(d);
    QVERIFY(recent);
    const QStringList files = Entries(recent).mid(Entries(recent).size() - 8);
    QStringList expected;
    for (int i : {8, 7, 6, 5, 0, 3, 2, 1})
        expected << QStringLiteral("list%1.csv in %2").arg(i + 1).arg(folder.path());
    QCOMPARE(files, expected);

    // Choosing one opens it.
    d.Choose(FORM.materialBox, QStringLiteral("Gold ( Au )"));
    recent = OpenRecentWork(d);
    QVERIFY(recent);
    recent->setActiveAction(recent->actions().at(recent->actions().size() - 3));
    QTest::keyClick(recent, Qt::Key_Return);
    QTRY_COMPARE(d.Find("Notice")->accessibleName(), QStringLiteral("Opened list4.csv: 1 step"));
    QCOMPARE(d.Text(FORM.materialBox), QStringLiteral("Water"));
    QCOMPARE(d.form->Work().FileName(), paths[3]);
}

// A kept list opened from "Recent work" is named, spoken and saved as the list it was, never as
// a file of the state folder.
void TestRecovery::keptListOpensAsTheFileItBelongedTo()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString plates = folder.filePath(QStringLiteral("plates.csv"));
    {
        TFormDriver d;
        d.TypicalRun();
        SetFileChooser([&plates](QWidget*, FileChoice, const QString&) { return plates; });
        d.form->PartsListActions().Save();
        SetFileChooser({});
        d.Click(FORM.undoButton);
    }
    const QDateTime started = QDateTime::currentDateTime();
    TFormDriver d;
    QMenu* recent = OpenRecentWork(d);
    QVERIFY(recent);
    QCOMPARE(KEPT_ENTRY.match(Entries(recent).value(0)).captured(1), QStringLiteral("4 steps, plates.csv"));
    const QString when = Entries(recent).value(0).first(19);
    QVERIFY(qAbs(QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd HH:mm:ss")).secsTo(started)) < 60);
    ChooseFirst(recent);
    QTRY_COMPARE(d.Find("Notice")->accessibleName(), QStringLiteral("Opened the work of %1: 4 steps").arg(when));
    QCOMPARE(d.form->Work().FileName(), plates);
    QCOMPARE(d.Text(FORM.volumeField), QStringLiteral("0.0002000000"));
    QCOMPARE(errors.texts, QStringList());
}

// The part a list names is said in "Recent work", for the kept list as its part now stands and
// for the file as it was opened; an info written before infos named the part still reads.
void TestRecovery::recentWorkNamesThePart()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    const QString flange = folder.filePath(QStringLiteral("flange.csv"));
    Write(flange,
          "step,material,density,type,a,b\npart,Flange DN150,,,,\ndensity,,7850,,,\n"
          "object,,,Cylinder,150,20\n");
    {
        TFormDriver d;
        d.form->PartsListActions().OpenFile(flange);
        d.form->Work().SetPart("Flange DN200");
        QMenu* recent = OpenRecentWork(d);
        QVERIFY(recent);
        const QStringList entries = Entries(recent);
        QCOMPARE(KEPT_ENTRY.match(entries.value(0)).captured(1),
                 QStringLiteral("4 steps, flange.csv, part Flange DN200"));
        QCOMPARE(entries.last(), QStringLiteral("flange.csv in %1, part Flange DN150").arg(folder.path()));
        recent->close();
    }
    // The info as it was before it named the part: five lines.
    const QString info = KeptListInfoPath(NewestKeptFile());
    QFile file(info);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(info));
    QByteArray text = file.readAll();
    file.close();
    QVERIFY(text.endsWith("\npart Flange%20DN200\n"));
    text.chop(QByteArrayLiteral("part Flange%20DN200\n").size());
    Write(info, text);
    TFormDriver d;
    QMenu* recent = OpenRecentWork(d);
    QVERIFY(recent);
    QCOMPARE(KEPT_ENTRY.match(Entries(recent).value(0)).captured(1), QStringLiteral("4 steps, flange.csv"));
    QCOMPARE(errors.texts, QStringList());
}

void TestRecovery::firstSaveSuggestsDocumentsOrHome_data()
{
    QTest::addColumn<bool>("documents");
    QTest::newRow("documents folder") << true;
    QTest::newRow("no documents folder") << false;
}

void TestRecovery::firstSaveSuggestsDocumentsOrHome()
{
    QFETCH(bool, documents);
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    if (documents)
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    {
        TErrorRecorder errors;
        TFormDriver d;
        d.ChooseFromList(FORM.materialBox, QStringLiteral("Water"));
        QString suggested;
        SetFileChooser([&suggested](QWidget*, FileChoice, const QString& offered) {
            suggested = offered;
            return QString();
        });
        d.form->PartsListActions().Save();
        SetFileChooser({});
        QCOMPARE(suggested,
                 home.filePath(documents ? QStringLiteral("Documents/parts.csv") : QStringLiteral("parts.csv")));
        // The report of a list never saved suggests its PDF in the same folder.
        std::vector<TReportInput> printed;
        SetPrintSink([&printed](const TReportInput& input) { printed.push_back(input); });
        d.form->PartsListActions().Print();
        SetPrintSink({});
        QCOMPARE(printed.size(), std::size_t{1});
        QCOMPARE(printed[0].unsavedFolder, documents ? home.filePath(QStringLiteral("Documents")) : home.path());
    }
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);
}

void TestRecovery::wholeRowsEndAtLineFeedsOutsideQuotes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("end");
    QTest::addColumn<qint64>("rows");
    QTest::newRow("whole rows") << QByteArray("a,b\nc,d\n") << qint64(8) << qint64(2);
    QTest::newRow("a row cut short") << QByteArray("a,b\nc,") << qint64(4) << qint64(1);
    QTest::newRow("a line feed in quotes") << QByteArray("a,\"b\nc\"\nd") << qint64(8) << qint64(1);
    QTest::newRow("cut inside quotes") << QByteArray("a\n\"b\nc") << qint64(2) << qint64(1);
    QTest::newRow("doubled quotes") << QByteArray("\"a\"\"\n\"\nb\n") << qint64(9) << qint64(2);
    QTest::newRow("nothing whole") << QByteArray("abc") << qint64(0) << qint64(0);
}

void TestRecovery::wholeRowsEndAtLineFeedsOutsideQuotes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, end);
    QFETCH(qint64, rows);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("rows.csv"));
    Write(path, bytes);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    format::TWholeRows found;
    QVERIFY(format::ScanWholeRows(fd, 0, found));
    ::close(fd);
    QCOMPARE(found.end, end);
    QCOMPARE(found.rows, rows);
}

int main(int argc, char** argv)
{
    KeepTemporaryPathsShort();
    // Own materials are looked for in an empty folder, never in the real home.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    if (argc == 2 && QByteArray(argv[1]).startsWith("--")) {
        TAppShell app(argc, argv);
        QLocale::setDefault(QLocale::c());
        return RunRecoveryChild(QString::fromLatin1(argv[1]));
    }
    TAppShell app(argc, argv);
    QLocale::setDefault(QLocale::c());
    TestRecovery test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
