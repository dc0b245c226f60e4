// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An outcome that follows a dialog is told once the window is active again: a screen reader
// drops what a window without the focus says, and a closing dialog still has the focus.
#include "form_driver.h"
#include "test_main.h"
#include "window/work/parts_list_actions.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

// Each time the notice is told, its words and whether the window was active then, with no
// dialog over it.
class TNoticeWatch : public QObject {
public:
    TNoticeWatch(QWidget* notice, QWidget* window) : notice_(notice), window_(window)
    {
        notice_->installEventFilter(this);
    }

    QStringList told;
    QList<bool> windowActive;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == notice_ && event->type() == QEvent::Show) {
            told << notice_->accessibleName();
            windowActive << (window_->isActiveWindow() && !QApplication::activeModalWidget());
        }
        return false;
    }

private:
    QWidget* notice_;
    QWidget* window_;
};

// A modal dialog that has the focus, as a file dialog or a message box does, and closes a
// while later; the window manager then gives the focus back to the window.
class TDialogThatCloses {
public:
    explicit TDialogThatCloses(QWidget* window) : dialog_(std::make_unique<QDialog>(window))
    {
        dialog_->setWindowTitle(QStringLiteral("A dialog"));
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->show();
        dialog_->activateWindow();
        // A dialog's window counts as active while its parent is; the focus tells.
        QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == dialog_.get(); }));
        QTimer::singleShot(150, window, [this, window] {
            dialog_->hide();
            window->activateWindow();
        });
    }

private:
    std::unique_ptr<QDialog> dialog_;
};

void TypicalRun(const TFormDriver& d)
{
    d.Choose(FORM.materialBox, QStringLiteral("Iron ( Fe )"));
    d.Choose(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
    d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("100"));
    d.Type(OBJECT_PANEL.rows[1].entry, QStringLiteral("50"));
    d.Type(OBJECT_PANEL.rows[2].entry, QStringLiteral("20"));
    d.Click(OBJECT_PANEL.addButton);
}

}  // namespace

class TestHeardAfterDialogs : public QObject {
    Q_OBJECT

private slots:
    void saveIsToldOnceItsDialogHasClosed();
    void openIsToldOnceItsBoxHasClosed();
    void stepsAreToldAtOnce();
};

// The file dialog returns its answer while it is still on the screen.
void TestHeardAfterDialogs::saveIsToldOnceItsDialogHasClosed()
{
    TErrorRecorder errors;
    QTemporaryDir folder;
    TFormDriver d;
    TypicalRun(d);
    QTest::qWait(50);
    TNoticeWatch watch(d.Find("Notice"), d.form.get());
    std::unique_ptr<TDialogThatCloses> dialog;
    SetFileChooser([&](QWidget* parent, FileChoice, const QString&) {
        dialog = std::make_unique<TDialogThatCloses>(parent);
        return folder.filePath(QStringLiteral("plates.csv"));
    });
    QTest::keyClick(d.form.get(), Qt::Key_S, Qt::ControlModifier);
    SetFileChooser({});
    QVERIFY(!d.form->isActiveWindow());
    QTRY_COMPARE(watch.told, QStringList{QStringLiteral("Saved 2 steps to plates.csv")});
    QCOMPARE(watch.windowActive, QList<bool>{true});
    QCOMPARE(errors.texts, QStringList());
}

// Open's outcome is told before its box about the rows that failed; it is heard once the box
// is gone.
void TestHeardAfterDialogs::openIsToldOnceItsBoxHasClosed()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("failing.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("step,material,type,a,b\nmaterial,Water,,,\nobject,,Cylinder,x,1\n");
    file.close();
    TFormDriver d;
    QTest::qWait(50);
    TNoticeWatch watch(d.Find("Notice"), d.form.get());
    std::unique_ptr<TDialogThatCloses> box;
    QStringList boxes;
    SetErrorSink([&](const QString& text, const QString&) {
        boxes << text;
        box = std::make_unique<TDialogThatCloses>(d.form.get());
    });
    d.form->PartsListActions().OpenFile(path);
    SetErrorSink({});
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith(QStringLiteral("Opened failing.csv: 2 steps, 1 failed.")),
             qPrintable(boxes.first()));
    QTRY_COMPARE(watch.told, QStringList{QStringLiteral("Opened failing.csv: 2 steps, 1 failed")});
    QCOMPARE(watch.windowActive, QList<bool>{true});
}

// With no dialog, a step's outcome is told as soon as the step is done.
void TestHeardAfterDialogs::stepsAreToldAtOnce()
{
    TFormDriver d;
    TypicalRun(d);
    TNoticeWatch watch(d.Find("Notice"), d.form.get());
    d.Click(FORM.undoButton);
    QTRY_COMPARE(watch.told, QStringList{QStringLiteral("Undone: weight 0 kilograms, volume 0 cubic metres")});
    QCOMPARE(watch.windowActive, QList<bool>{true});
}

PONDRIX_WINDOW_TEST_MAIN(TestHeardAfterDialogs)
#include "tst_heard_after_dialogs.moc"
