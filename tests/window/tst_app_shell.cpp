// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell: error display, application title, start-up and end of a run, help.
#include "form_driver.h"
#include "test_main.h"

#include "window/help/help_viewer.h"

#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <stdexcept>

using namespace pondrix;
using namespace pondrix::testing;

// Checks what the shell promises its callers: how a program path becomes a title, how a thrown
// exception becomes an error text, and which code a run returns. Two tests read the errors through
// TErrorRecorder, while the error box test leaves the real display in place. A modal box and a run
// both hold their caller in an event loop, so those tests first queue a zero-delay timer that acts
// from inside the loop. The runs share the one TAppShell that the test main creates.
class TestAppShell : public QObject {
    Q_OBJECT
private slots:
    void applicationTitle_data();
    void applicationTitle();
    void failureInGuardedHandlerIsShownOnce();
    void errorBoxIsModalCriticalWithOk();
    void failingStartEndsWithNonZeroCode();
    void runEndsWithZero_data();
    void runEndsWithZero();
};

// The folder and the last suffix go, the first letter stays as it is and the rest turns to lower
// case: "PONDRIX.EXE" gives "Pondrix", while "pondrix" keeps its small p.
void TestAppShell::applicationTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("plain") << "/usr/bin/pondrix"
                           << "pondrix";
    QTest::newRow("capitals") << "/opt/tools/PONDRIX.EXE"
                              << "Pondrix";
    QTest::newRow("mixed") << "relative/dir/WeightCalc"
                           << "Weightcalc";
    QTest::newRow("two dots") << "/x/Calc.V2.bin"
                              << "Calc.v2";
    QTest::newRow("bare name") << "pondrix"
                               << "pondrix";
}

void TestAppShell::applicationTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
}

// A failure thrown by a handler reaches the error display once, through the guard every
// handler runs in, and the caller carries on.
void TestAppShell::failureInGuardedHandlerIsShownOnce()
{
    TErrorRecorder errors;
    bool after = false;
    RunGuarded([] { throw std::runtime_error("handler failed"); });
    RunGuarded([&after] { after = true; });
    QVERIFY(after);
    // The thrown text has no full stop; it gains one on its way to the sink. A single entry also
    // shows that the second handler, which succeeds, reported nothing.
    QCOMPARE(errors.texts, QStringList{"handler failed."});
    QCOMPARE(errors.captions, QStringList{ApplicationTitle(QCoreApplication::applicationFilePath())});
}

void TestAppShell::errorBoxIsModalCriticalWithOk()
{
    TFormDriver d;
    QString seen;
    // Must be queued before the click on Add, which does not return until the box is closed. It is
    // queued after the form is built, because that constructor waits on events and would fire it
    // too early.
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            seen = QStringLiteral("no modal box");
            return;
        }
        // Read before the click on OK closes the box. The button count and the standard buttons
        // together rule out a second button beside OK.
        seen = QStringList{box->windowTitle(), box->text(), QString::number(box->icon()),
                           QString::number(box->buttons().size()), QString::number(box->standardButtons())}
                   .join(QLatin1Char('|'));
        box->button(QMessageBox::Ok)->click();
    });
    d.Type(OBJECT_PANEL.rows[0].entry, QString());
    d.Click(OBJECT_PANEL.addButton);
    const QString expected =
        QStringList{ApplicationTitle(QCoreApplication::applicationFilePath()),
                    QStringLiteral("'' is not a valid integer value."), QString::number(QMessageBox::Critical),
                    QStringLiteral("1"), QString::number(QMessageBox::Ok)}
            .join(QLatin1Char('|'));
    QCOMPARE(seen, expected);
    // The window carries on.
    d.Type(FORM.densityEntry, QStringLiteral("1000"));
    d.Choose(OBJECT_PANEL.typeBox, QStringLiteral("Sphere"));
    d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("10"));
    d.Click(OBJECT_PANEL.addButton);
    QVERIFY(!d.Text(FORM.volumeField).isEmpty());
}

void TestAppShell::failingStartEndsWithNonZeroCode()
{
    TErrorRecorder errors;
    // The cast holds because the test main's application object is itself a TAppShell.
    auto* shell = qobject_cast<TAppShell*>(qApp);
    const int code =
        shell->Run([](THelpViewerOwner&) -> std::unique_ptr<QWidget> { throw std::runtime_error("no window"); });
    QVERIFY(code != 0);
    QCOMPARE(errors.texts, QStringList{"no window."});
}

void TestAppShell::runEndsWithZero_data()
{
    QTest::addColumn<bool>("exitButton");
    QTest::newRow("Exit button") << true;
    QTest::newRow("close box") << false;
}

// A run shows the window centred, and both ways of closing it end the run with code 0 and
// close the help file that was opened during it.
void TestAppShell::runEndsWithZero()
{
    QFETCH(bool, exitButton);
    auto* shell = qobject_cast<TAppShell*>(qApp);
    TForm1* shown = nullptr;
    QPoint offCentre(-1, -1);
    QString heldWhileRunning;
    // Runs once the event loop of Run turns, by which time the factory below has set the form
    // pointer.
    QTimer::singleShot(0, [&] {
        offCentre = shown->geometry().center() - shown->screen()->geometry().center();
        shown->findChild<QPushButton*>(Name(FORM.helpButton))->click();
        THelpViewer* viewer = shell->Help().Viewer();
        (void)QTest::qWaitFor([viewer] { return !viewer->HeldFile().isEmpty(); }, 5000);
        // A timed-out wait is not reported here: the window must still be closed or Run would not
        // return. The empty name then fails the check after the run.
        heldWhileRunning = viewer->HeldFile();
        if (exitButton)
            shown->findChild<QPushButton*>(Name(FORM.exitButton))->click();
        else
            shown->close();
    });
    const int code = shell->Run([&shown](THelpViewerOwner& help) {
        auto form = std::make_unique<TForm1>(help);
        shown = form.get();
        return form;
    });
    QCOMPARE(code, 0);
    // Integer rectangle centres are rounded, so one pixel either way still counts as centred.
    QVERIFY2(std::abs(offCentre.x()) <= 1 && std::abs(offCentre.y()) <= 1, qPrintable(QString::number(offCentre.x())));
    QVERIFY(shell->Help().Viewer());
    QVERIFY2(heldWhileRunning.endsWith(QStringLiteral("/Tolvane.hlp")), qPrintable(heldWhileRunning));
    // The viewer object outlives the run; what ends with the run is its hold on the file and its
    // place on the screen.
    QCOMPARE(shell->Help().Viewer()->HeldFile(), QString());
    QVERIFY(!shell->Help().Viewer()->isVisible());
}

PONDRIX_WINDOW_TEST_MAIN(TestAppShell)
#include "tst_app_shell.moc"
