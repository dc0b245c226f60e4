// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quantity spin box: its range, what typed text counts as, and settling on focus loss.
#include "test_main.h"

#include "window/main_window/cspin_edit.h"

#include <QLineEdit>
#include <QVBoxLayout>

using pondrix::TCSpinEdit;

// Checks the quantity box at three levels: its state when new, its answer to real key presses in a
// shown window, and its stepping and display when driven by calls. The slots ending in _data fill
// a table, and Qt Test runs the slot of the same name once for each row, fetching the columns by
// name. Each run builds its own box, so no value carries over from one row to the next.
class TestCSpinEdit : public QObject {
    Q_OBJECT
private slots:
    void starts();
    void typed_data();
    void typed();
    void arrowsStayInRange();
    void westernDigitsInEveryLocale_data();
    void westernDigitsInEveryLocale();
};

// A plain QSpinBox runs from 0 to 99, so these values show that the box sets its own range in its
// constructor.
void TestCSpinEdit::starts()
{
    TCSpinEdit spin;
    QCOMPARE(spin.minimum(), 1);
    QCOMPARE(spin.maximum(), 1000);
    QCOMPARE(spin.singleStep(), 1);
    QCOMPARE(spin.value(), 1);
    QCOMPARE(spin.text(), QStringLiteral("1"));
}

void TestCSpinEdit::typed_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shownWhileTyping");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shownAfterLeaving");

    QTest::newRow("in range") << "250"
                              << "250" << 250 << "250";
    QTest::newRow("top of range") << "1000"
                                  << "1000" << 1000 << "1000";
    QTest::newRow("above range") << "5000"
                                 << "5000" << 1000 << "1000";
    QTest::newRow("zero") << "0"
                          << "0" << 1 << "1";
    QTest::newRow("negative") << "-5"
                              << "-5" << 1 << "1";
    // No key is sent for this row, so the text stays as Delete left it, and an empty text counts
    // as 1.
    QTest::newRow("empty") << ""
                           << "" << 1 << "1";
    QTest::newRow("lone sign") << "+"
                               << "+" << 1 << "1";
    QTest::newRow("beyond 32 bits") << "99999999999"
                                    << "99999999999" << 1000 << "1000";
    // This row and the next stand on both sides of the int limit: 2147483647 still fits,
    // 2147483648 does not. Both must end at 1000, neither wrapping to a negative number nor
    // falling to 1.
    QTest::newRow("largest int") << "2147483647"
                                 << "2147483647" << 1000 << "1000";
    QTest::newRow("just past the largest int") << "2147483648"
                                               << "2147483648" << 1000 << "1000";
    QTest::newRow("forty nines") << QString(40, QLatin1Char('9')) << QString(40, QLatin1Char('9')) << 1000 << "1000";
    QTest::newRow("negative beyond 32 bits") << "-99999999999"
                                             << "-99999999999" << 1 << "1";
    QTest::newRow("leading zeros") << "0000000000000042"
                                   << "0000000000000042" << 42 << "42";
    // Only the digits of "1x2y" reach the text, so it reads 12 even before the box is left.
    QTest::newRow("letters refused") << "1x2y"
                                     << "12" << 12 << "12";
}

// value() follows the text as it is typed, already in range; the text is brought into
// range when the box loses focus.
void TestCSpinEdit::typed()
{
    QFETCH(QString, keys);
    QFETCH(QString, shownWhileTyping);
    QFETCH(int, value);
    QFETCH(QString, shownAfterLeaving);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* spin = new TCSpinEdit(&window);
    auto* other = new QLineEdit(&window);
    layout->addWidget(spin);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    // Without an active window no widget has the keyboard focus, and the check after Tab would
    // fail.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // No row expects 7, so a value left unchanged by the typing cannot pass for a right one.
    spin->setValue(7);

    spin->setFocus();
    // Clears the 7 first, or the keys would join it instead of making up the whole text.
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(spin, Qt::Key_Delete);
    QTest::keyClicks(spin, keys);
    QCOMPARE(spin->text(), shownWhileTyping);
    QCOMPARE(spin->value(), value);

    QTest::keyClick(spin, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), other);
    QCOMPARE(spin->text(), shownAfterLeaving);
    // Settling changes only the text: "5000" becomes "1000" while the value was 1000 already.
    QCOMPARE(spin->value(), value);
}

void TestCSpinEdit::arrowsStayInRange()
{
    TCSpinEdit spin;
    spin.setValue(1000);
    spin.stepUp();
    QCOMPARE(spin.value(), 1000);
    spin.setValue(1);
    spin.stepDown();
    QCOMPARE(spin.value(), 1);
    spin.stepUp();
    QCOMPARE(spin.value(), 2);
}

void TestCSpinEdit::westernDigitsInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("Egyptian Arabic") << "ar_EG";
    QTest::newRow("Persian") << "fa_IR";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("Hindi") << "hi_IN";
}

// The box takes only the digits 0 to 9, so it must show only those: a quantity shown in a
// locale's own digits would not read back and would settle to 1 when the box is left.
void TestCSpinEdit::westernDigitsInEveryLocale()
{
    QFETCH(QString, locale);
    TCSpinEdit spin;
    spin.setLocale(QLocale(locale));
    // Four digits would also bring out a group separator, such as the German "1.000".
    spin.setValue(1000);
    QCOMPARE(spin.text(), QStringLiteral("1000"));
    spin.setValue(250);
    QCOMPARE(spin.text(), QStringLiteral("250"));
    // Reads the shown text back into the value, so the next check tests the text and not just what
    // setValue() stored.
    spin.interpretText();
    QCOMPARE(spin.value(), 250);
    spin.stepUp();
    QCOMPARE(spin.text(), QStringLiteral("251"));
}

PONDRIX_WINDOW_TEST_MAIN(TestCSpinEdit)
#include "tst_cspin_edit.moc"
