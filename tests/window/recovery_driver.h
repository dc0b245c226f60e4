// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the keeping of the work as a user meets it: the state folder's files, "Recent work"
// opened by keyboard, and windows of the test program's own that are started and killed.
#pragma once

#include "form_driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <csignal>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pondrix::testing {

// What the window shows after it: material, density, the object panel, the aperture panel,
// weight and volume.
inline const QStringList TYPICAL_TEXTS{
    QStringLiteral("Iron ( Fe )"), QStringLiteral("7874"),     QStringLiteral("Parallelepiped"),
    QStringLiteral("100"),         QStringLiteral("50"),       QStringLiteral("20"),
    QStringLiteral("2"),           QStringLiteral("Cylinder"), QStringLiteral("10"),
    QStringLiteral("20"),          QStringLiteral("1"),        QStringLiteral("1.5624000000"),
    QStringLiteral("0.0001984300")};

// An entry of "Recent work" for a list the window kept: when it started, its steps.
inline const QRegularExpression KEPT_ENTRY(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d, (.+)$)"));

inline QStringList Texts(const TFormDriver& d)
{
    QStringList texts;
    for (std::string_view name : {FORM.materialBox, FORM.densityEntry, OBJECT_PANEL.typeBox, OBJECT_PANEL.rows[0].entry,
                                  OBJECT_PANEL.rows[1].entry, OBJECT_PANEL.rows[2].entry, OBJECT_PANEL.quantity,
                                  APERTURE_PANEL.typeBox, APERTURE_PANEL.rows[0].entry, APERTURE_PANEL.rows[1].entry,
                                  APERTURE_PANEL.quantity, FORM.weightField, FORM.volumeField})
        texts << d.Text(name);
    return texts;
}

inline QString KeptFolder() { return QDir(qEnvironmentVariable("XDG_STATE_HOME")).filePath(QStringLiteral("pondrix")); }

// The visible files of the state folder, newest first: the names sort by when a list started.
inline QStringList KeptFiles()
{
    return QDir(KeptFolder()).entryList(QDir::Files | QDir::System, QDir::Name | QDir::Reversed);
}

inline QString NewestKeptFile()
{
    const QStringList files = KeptFiles();
    return files.isEmpty() ? QString() : QDir(KeptFolder()).filePath(files.first());
}

// Opens "Recent work" by keyboard, as a user does: Shift+F10 opens the window's menu, and Right
// on the submenu's item opens it. Empty if it did not open.
inline QMenu* OpenRecentWork(const TFormDriver& d)
{
    QTest::keyClick(d.Find(FORM.undoButton), Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = d.form->findChild<QMenu*>(QStringLiteral("PartsListMenu"));
    auto* recent = d.form->findChild<QMenu*>(QStringLiteral("RecentWorkMenu"));
    if (!menu || !recent || !QTest::qWaitFor([menu] { return menu->isVisible(); }))
        return nullptr;
    menu->setActiveAction(recent->menuAction());
    QTest::keyClick(menu, Qt::Key_Right);
    return QTest::qWaitFor([recent] { return recent->isVisible() && recent->activeAction(); }) ? recent : nullptr;
}

inline QStringList Entries(const QMenu* recent)
{
    QStringList entries;
    for (const QAction* action : recent->actions()) {
        if (!action->isSeparator())
            entries << action->text();
    }
    return entries;
}

inline void CloseMenus(const TFormDriver& d)
{
    for (QMenu* menu : d.form->findChildren<QMenu*>())
        menu->close();
}

// Chooses the entry the submenu opened with, its first, by Enter.
inline void ChooseFirst(QMenu* recent)
{
    QCOMPARE(recent->activeAction(), recent->actions().constFirst());
    QTest::keyClick(recent, Qt::Key_Return);
    QTRY_VERIFY(!recent->isVisible());
}

// Starts this program as a child window in the given way and waits until it says "ready".
inline std::unique_ptr<QProcess> StartChild(const QString& way)
{
    auto child = std::make_unique<QProcess>();
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(), {way});
    if (!child->waitForStarted(10'000))
        return nullptr;
    const bool ready =
        QTest::qWaitFor([&child] { return child->canReadLine() || child->state() == QProcess::NotRunning; }, 60'000);
    if (!ready || child->readLine().trimmed() != "ready")
        return nullptr;
    return child;
}

inline void Kill(QProcess& child)
{
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10'000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
}

// The child windows the tests start (StartChild) and kill: the test program itself, run with
// the way as its one argument.
inline int RunRecoveryChild(const QString& way)
{
    TFormDriver d;
    d.TypicalRun();
    if (way == QLatin1String("--typical-run")) {
        std::puts("ready");
        std::fflush(stdout);
        return QCoreApplication::exec();
    }
    if (way == QLatin1String("--torn-undo")) {
        // The next step's row can be written only in part: the write falls short at the limit,
        // and the write of the rest ends the program by its signal, in the middle of the step.
        struct stat kept {};
        if (::stat(QFile::encodeName(NewestKeptFile()).constData(), &kept) != 0)
            return 3;
        const rlimit core{0, 0};
        ::setrlimit(RLIMIT_CORE, &core);
        const rlimit limit{rlim_t(kept.st_size) + 20, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::puts("ready");
        std::fflush(stdout);
        d.Click(FORM.undoButton);
        return 4;  // not reached: the step ended the program
    }
    if (way == QLatin1String("--steps-on")) {
        std::puts("ready");
        std::fflush(stdout);
        for (;;) {
            d.Click(OBJECT_PANEL.addButton);
            d.Click(FORM.undoButton);
            d.Click(APERTURE_PANEL.addButton);
            QCoreApplication::processEvents();
        }
    }
    return 2;
}

// A FIFO in place of a file, watched while the test does something that should never wait on
// it. Whatever still waits on it a second later (an open() or a read() that waits for a writer)
// is let go by a writer that opens it and closes it again at once, so that the test goes on
// and can say that it waited.
class TFifoWatch {
public:
    explicit TFifoWatch(const QString& path) : path_(QFile::encodeName(path))
    {
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        watcher_ = std::thread([this] { Watch(); });
    }
    ~TFifoWatch() { Stop(); }
    TFifoWatch(const TFifoWatch&) = delete;
    TFifoWatch& operator=(const TFifoWatch&) = delete;

    bool Made() const { return made_; }
    // Ends the watch; true if something waited on the FIFO until it was let go.
    bool Waited()
    {
        Stop();
        return waited_;
    }

private:
    void Stop()
    {
        {
            const std::lock_guard<std::mutex> guard(lock_);
            stopped_ = true;
        }
        woken_.notify_all();
        if (watcher_.joinable())
            watcher_.join();
    }
    void Watch()
    {
        using namespace std::chrono_literals;
        std::unique_lock<std::mutex> guard(lock_);
        if (woken_.wait_for(guard, 1s, [this] { return stopped_; }))
            return;
        while (!woken_.wait_for(guard, 50ms, [this] { return stopped_; })) {
            // Opening the writing end without waiting succeeds only while a reader has it open.
            const int writer = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                waited_ = true;
                ::close(writer);
            }
        }
    }

    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> waited_{false};
    std::mutex lock_;
    std::condition_variable woken_;
    bool stopped_ = false;
    std::thread watcher_;
};

}  // namespace pondrix::testing
