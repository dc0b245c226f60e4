// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// After a dialog, a box or a menu, what the window tells a screen reader, event by event, as
// it reaches the accessibility bridge: the focus of a control of the window, active again,
// and only then the outcome. Nothing of the fields the step rewrote that the user is not on
// comes in between: a reader whose queue fills drops what it holds, the outcome included.
#include "bridge_events.h"
#include "form_driver.h"
#include "list_files.h"
#include "private_state.h"
#include "window/shell/app_shell.h"
#include "window/work/parts_list_actions.h"
#include "window/work/progress_wait.h"

#include <QAccessible>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <limits>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

// Iron and two plates, no failed step.
const QByteArray PLATES =
    "step,material,density,type,a,b,c,quantity,volume,weight,error\n"
    "material,Iron ( Fe ),7874,,,,,,,,\n"
    "object,,,Parallelepiped,100,50,20,2,0.0002000000,1.5748000000,\n";

constexpr std::size_t NOT_CLOSED = std::numeric_limits<std::size_t>::max();
constexpr const char* KEEP_OPEN = "pondrixTestKeepOpen";

// Stands where the window manager would: a dialog that shows gets the focus, and when it
// closes the window gets it back. It also stands for the user: a dialog that has the focus is
// accepted, as Return accepts it, unless it is a progress dialog or is marked to stay open.
// Where in the events the first dialog or menu closed since the last Expect is kept.
class TWindowManager : public QObject {
public:
    explicit TWindowManager(QWidget* window) : window_(window) { qApp->installEventFilter(this); }

    void Expect() { closedAt = NOT_CLOSED; }
    std::size_t closedAt = NOT_CLOSED;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow() || widget == window_ || widget->windowType() == Qt::ToolTip)
            return false;
        auto* dialog = qobject_cast<QDialog*>(widget);
        switch (event->type()) {
        case QEvent::Show:
            if (dialog)
                QMetaObject::invokeMethod(
                    dialog, [dialog] { dialog->activateWindow(); }, Qt::QueuedConnection);
            break;
        case QEvent::WindowActivate:
            if (dialog && !qobject_cast<QProgressDialog*>(dialog) && !dialog->property(KEEP_OPEN).toBool())
                QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
            break;
        case QEvent::Hide:
            if (closedAt == NOT_CLOSED)
                closedAt = seen.size();
            if (dialog)
                QMetaObject::invokeMethod(
                    window_, [this] { window_->activateWindow(); }, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* window_;
};

bool IsTextChange(QAccessible::Event type)
{
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved || type == QAccessible::TextUpdated;
}

// A control's name, or its box's for the line edit inside it.
QString Named(const QWidget* control)
{
    return control->objectName().isEmpty() && control->parentWidget() ? control->parentWidget()->objectName()
                                                                      : control->objectName();
}

// Where the notice first shows after the close, if it does.
std::size_t NoticeShown(const QWidget* notice, std::size_t from)
{
    for (std::size_t i = from; i < seen.size(); ++i) {
        if (seen[i].type == QAccessible::ObjectShow && seen[i].object == notice)
            return i;
    }
    return NOT_CLOSED;
}

// From the close on: the window active again with a control focused, the reader told of that
// control, then the outcome, and between the close and the outcome no text of another field.
void ExpectHeardAfterReturn(const TFormDriver& d, const TWindowManager& manager, const QString& outcome)
{
    QTRY_VERIFY2(manager.closedAt != NOT_CLOSED, "nothing closed");
    QWidget* notice = d.Find("Notice");
    QTRY_VERIFY(NoticeShown(notice, manager.closedAt) != NOT_CLOSED);
    QCOMPARE(notice->accessibleName(), outcome);
    QCOMPARE(QApplication::activeWindow(), d.form.get());
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == d.form.get());
    bool focusTold = false;
    for (std::size_t i = manager.closedAt; i < NoticeShown(notice, manager.closedAt); ++i) {
        const TSeen& event = seen[i];
        focusTold = focusTold || (event.type == QAccessible::Focus && SameControl(event.object, focus));
        const auto* control = qobject_cast<const QWidget*>(event.object.data());
        const bool otherField = control && control->window() == d.form.get() && !SameControl(control, focus);
        if (IsTextChange(event.type) && otherField)
            QFAIL(qPrintable(QStringLiteral("the text of %1 told before the outcome").arg(Named(control))));
    }
    if (!focusTold)
        QFAIL(qPrintable(QStringLiteral("%1 has the focus, untold").arg(Named(focus))));
}

// Answers Save and Open with a path, after a dialog of its own if one is given.
class TFileAnswer {
public:
    TFileAnswer(QString path, std::function<void(QWidget* parent)> dialog = {})
    {
        SetFileChooser(
            [path = std::move(path), dialog = std::move(dialog)](QWidget* parent, FileChoice, const QString&) {
                if (dialog)
                    dialog(parent);
                return path;
            });
    }
    ~TFileAnswer() { SetFileChooser({}); }
    TFileAnswer(const TFileAnswer&) = delete;
    TFileAnswer& operator=(const TFileAnswer&) = delete;
};

void PressOpen(const TFormDriver& d) { QTest::keyClick(d.form.get(), Qt::Key_O, Qt::ControlModifier); }

// A modal dialog, as the file dialog is, that the stand-in accepts.
void ModalDialog(QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Open parts list"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.exec();
}

// The file dialog's name completion: a popup still open as Return closes the dialog, and
// closing only once the window has the focus again. Qt takes no note of that focus while the
// popup is open.
void DialogClosingUnderItsPopup(QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setProperty(KEEP_OPEN, true);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    QVERIFY(QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }));
    auto* completion = new QListView(&dialog);
    completion->setWindowFlags(Qt::Popup);
    completion->show();
    QVERIFY(QTest::qWaitFor([completion] { return QApplication::activePopupWidget() == completion; }));
    dialog.hide();
    QVERIFY(QTest::qWaitFor([parent] { return QGuiApplication::focusWindow() == parent->windowHandle(); }));
    completion->hide();
}

}  // namespace

class TestReturnEvents : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000); }
    void heardAfterAFileDialog_data();
    void heardAfterAFileDialog();
    void heardAfterRecentWork();
    void heardAfterTheMaterialsDialog();
    void heardAfterTheProgressDialog();
    void heardAfterThePrintDialog();

private:
    QTemporaryDir folder_;
};

void TestReturnEvents::heardAfterAFileDialog_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<bool>("popupOpenAsItCloses");
    QTest::addColumn<QString>("outcome");
    // Save's outcome is ready before the window manager has given the window the focus back.
    QTest::newRow("Save") << int(Qt::Key_S) << QByteArray() << false << QStringLiteral("Saved 3 steps to plates.csv");
    QTest::newRow("a plain Open") << int(Qt::Key_O) << PLATES << false << QStringLiteral("Opened plates.csv: 2 steps");
    QTest::newRow("the name's completion open as the dialog closes")
        << int(Qt::Key_O) << PLATES << true << QStringLiteral("Opened plates.csv: 2 steps");
    // Open's outcome is told before its box, and heard after it.
    QTest::newRow("a box about the failed step")
        << int(Qt::Key_O) << QByteArray("step,material,type,a,b\nmaterial,Water,,,\nobject,,Cylinder,x,1\n") << false
        << QStringLiteral("Opened plates.csv: 2 steps, 1 failed");
}

void TestReturnEvents::heardAfterAFileDialog()
{
    QFETCH(int, key);
    QFETCH(QByteArray, list);
    QFETCH(bool, popupOpenAsItCloses);
    QFETCH(QString, outcome);
    const QString path = folder_.filePath(QStringLiteral("plates.csv"));
    QFile::remove(path);
    if (!list.isEmpty())
        Write(path, list);
    TFormDriver d;
    d.TypicalRun();
    QTRY_COMPARE(d.Find("Notice")->accessibleName(),
                 QStringLiteral("Weight 1.5624 kilograms, volume 0.00019843 cubic metres"));
    TWindowManager manager(d.form.get());
    const TFileAnswer answer(path, popupOpenAsItCloses ? DialogClosingUnderItsPopup : ModalDialog);
    manager.Expect();
    QTest::keyClick(d.form.get(), Qt::Key(key), Qt::ControlModifier);
    ExpectHeardAfterReturn(d, manager, outcome);
}

// The list comes back from "Recent work" into a window that Reset emptied: every field changes.
void TestReturnEvents::heardAfterRecentWork()
{
    const QString path = folder_.filePath(QStringLiteral("plates.csv"));
    Write(path, PLATES);
    TFormDriver d;
    {
        const TFileAnswer answer(path);
        PressOpen(d);
    }
    d.Click(FORM.resetButton);
    QTRY_COMPARE(d.Find("Notice")->accessibleName(), QStringLiteral("Reset: everything cleared"));
    TWindowManager manager(d.form.get());
    QWidget* undo = d.Find(FORM.undoButton);
    undo->setFocus();
    QTest::keyClick(undo, Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = d.form->findChild<QMenu*>(QStringLiteral("PartsListMenu"));
    auto* recent = d.form->findChild<QMenu*>(QStringLiteral("RecentWorkMenu"));
    QVERIFY(menu && recent);
    QTRY_VERIFY(menu->isVisible());
    // Said while the menu is open.
    QTRY_COMPARE(d.Find("Notice")->accessibleName(), QStringLiteral("Parts list menu"));
    menu->setActiveAction(recent->menuAction());
    QTest::keyClick(menu, Qt::Key_Right);
    QTRY_VERIFY(recent->isVisible());
    const QString entry = QStringLiteral("plates.csv in %1").arg(QDir::toNativeSeparators(folder_.path()));
    QAction* file = nullptr;
    for (QAction* action : recent->actions())
        file = action->text() == entry ? action : file;
    QVERIFY(file);
    recent->setActiveAction(file);
    manager.Expect();
    QTest::keyClick(recent, Qt::Key_Return);
    ExpectHeardAfterReturn(d, manager, QStringLiteral("Opened plates.csv: 2 steps"));
    QCOMPARE(QApplication::focusWidget(), undo);
}

void TestReturnEvents::heardAfterTheMaterialsDialog()
{
    const QString config = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("pondrix"));
    QVERIFY(QDir().mkpath(config));
    Write(QDir(config).filePath(QStringLiteral("materials.csv")), "material,density\nPEEK,1310\nPA6,1140\n");
    TFormDriver d;
    TWindowManager manager(d.form.get());
    manager.Expect();
    d.form->Work().OwnMaterials().Edit();
    ExpectHeardAfterReturn(d, manager, QStringLiteral("2 own materials kept"));
}

void TestReturnEvents::heardAfterTheProgressDialog()
{
    const QString path = folder_.filePath(QStringLiteral("long.csv"));
    QByteArray list = "step,material,density\n";
    // Long enough that the list is still being read when the window first looks, however fast
    // a row is read.
    for (int row = 0; row < 200000; ++row)
        list += "density,,7874\n";
    Write(path, list);
    TFormDriver d;
    TWindowManager manager(d.form.get());
    int shown = 0;
    SetProgressSeam({std::chrono::milliseconds(0), [&shown](QProgressDialog&) { ++shown; }});
    const TFileAnswer answer(path);
    manager.Expect();
    PressOpen(d);
    SetProgressSeam({});
    QCOMPARE(shown, 1);
    ExpectHeardAfterReturn(d, manager, QStringLiteral("Opened long.csv: 200000 steps"));
}

// The report module's own print dialog, accepted as it comes: with no printer to be found, it
// prints to the PDF file it suggests beside the list.
void TestReturnEvents::heardAfterThePrintDialog()
{
    const QString path = folder_.filePath(QStringLiteral("plates.csv"));
    const QString pdf = folder_.filePath(QStringLiteral("plates.pdf"));
    Write(path, PLATES);
    QFile::remove(pdf);
    TFormDriver d;
    {
        const TFileAnswer answer(path);
        PressOpen(d);
    }
    QTRY_COMPARE(d.Find("Notice")->accessibleName(), QStringLiteral("Opened plates.csv: 2 steps"));
    TWindowManager manager(d.form.get());
    manager.Expect();
    QTest::keyClick(d.form.get(), Qt::Key_P, Qt::ControlModifier);
    ExpectHeardAfterReturn(d, manager, QStringLiteral("Printed the parts list to plates.pdf"));
    QVERIFY(QFileInfo(pdf).size() > 0);
}

int main(int argc, char** argv)
{
    // Qt passes events on only while a bridge is active, which the offscreen platform never
    // is: this test runs on an X display with the accessibility bus (see CMakeLists.txt).
    qputenv("LC_ALL", "C");
    // No printer is ever found, so that the print dialog offers only its PDF file.
    qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
    // Own materials are looked for in an empty folder, never in the real home.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QAccessible::installUpdateHandler(Record);
    const TPrivateStateFolder state;
    TAppShell app(argc, argv);
    QLocale::setDefault(QLocale::c());
    TestReturnEvents test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_return_events.moc"
