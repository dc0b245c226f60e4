// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells a screen reader, event by event, as it reaches the accessibility
// bridge: a field's focus before its caret, no word about a field left behind, and no
// "selection gone" when a choice replaces the selected text.
#include "bridge_events.h"
#include "form_driver.h"
#include "private_state.h"
#include "window/shell/app_shell.h"

#include <QAccessible>
#include <QLocale>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

bool IsCaretOrSelection(const TSeen& event)
{
    return event.type == QAccessible::TextCaretMoved || event.type == QAccessible::TextSelectionChanged;
}

}  // namespace

class TestAccessEvents : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000); }
    void focusComesBeforeTheCaret_data();
    void focusComesBeforeTheCaret();
    void nothingAboutTheFieldLeft();
    void aChoiceIsNotAnUnselection();
};

void TestAccessEvents::focusComesBeforeTheCaret_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    QTest::newRow("a holding 100 to b holding 50")
        << Name(OBJECT_PANEL.rows[0].entry).toLatin1() << Name(OBJECT_PANEL.rows[1].entry).toLatin1();
    QTest::newRow("Exit to the empty weight") << Name(FORM.exitButton).toLatin1() << Name(FORM.weightField).toLatin1();
    QTest::newRow("quantity to the material box")
        << Name(OBJECT_PANEL.quantity).toLatin1() << Name(FORM.materialBox).toLatin1();
}

// The field's own focus event is the first thing said of it; its caret and the text Tab
// selects come only after, and only as the focus event tells them.
void TestAccessEvents::focusComesBeforeTheCaret()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    TFormDriver d;
    d.Choose(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
    d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("100"));
    d.Type(OBJECT_PANEL.rows[1].entry, QStringLiteral("50"));
    QWidget* start = d.Find(from.constData());
    start->setFocus(Qt::TabFocusReason);
    QTest::qWait(20);
    seen.clear();
    QTest::keyClick(start, Qt::Key_Tab);
    QTest::qWait(20);
    QWidget* target = d.Find(to.constData());
    QVERIFY(target->hasFocus());
    const std::vector<TSeen> about = About(target);
    QVERIFY(!about.empty());
    QCOMPARE(about.front().type, QAccessible::Focus);
}

// Leaving a field deselects its text; that is no news to the user, who has moved on.
void TestAccessEvents::nothingAboutTheFieldLeft()
{
    TFormDriver d;
    d.Choose(OBJECT_PANEL.typeBox, QStringLiteral("Parallelepiped"));
    d.Type(OBJECT_PANEL.rows[0].entry, QStringLiteral("100"));
    auto* entry = d.Find<QLineEdit>(OBJECT_PANEL.rows[0].entry);
    entry->selectAll();
    seen.clear();
    QTest::keyClick(entry, Qt::Key_Tab);
    QTest::qWait(20);
    QVERIFY(!entry->hasSelectedText());
    for (const TSeen& event : About(entry))
        QVERIFY2(!IsCaretOrSelection(event), "a caret or selection event of the field left");
}

// A choice from the list replaces the selected "Choose Type": the new text is the news, not
// the selection that went with the old one.
void TestAccessEvents::aChoiceIsNotAnUnselection()
{
    TFormDriver d;
    auto* box = d.Find<QComboBox>(OBJECT_PANEL.typeBox);
    QCOMPARE(box->lineEdit()->selectedText(), QStringLiteral("Choose Type"));
    seen.clear();
    QTest::keyClick(box, Qt::Key_Down);
    QTest::qWait(20);
    QCOMPARE(box->currentText(), QStringLiteral("Parallelepiped"));
    bool textChanged = false;
    for (const TSeen& event : About(box)) {
        textChanged = textChanged || event.type == QAccessible::TextUpdated || event.type == QAccessible::TextInserted;
        const bool unselection =
            event.type == QAccessible::TextSelectionChanged && event.selectionStart == event.selectionEnd;
        QVERIFY2(!unselection, "the selection's end was told");
    }
    QVERIFY(textChanged);
}

int main(int argc, char** argv)
{
    // Qt passes events on only while a bridge is active, which the offscreen platform never
    // is: this test runs on an X display with the accessibility bus (see CMakeLists.txt).
    // Own materials are looked for in an empty folder, never in the real home.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // In front of everything, before the window puts its own filter in front of this one.
    QAccessible::installUpdateHandler(Record);
    const pondrix::testing::TPrivateStateFolder state;
    TAppShell app(argc, argv);
    QLocale::setDefault(QLocale::c());
    TestAccessEvents test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_access_events.moc"
