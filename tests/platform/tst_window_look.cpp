// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window keeps its own colours, style and focus frame whatever palette and style
// the application is given, as a dark desktop theme or a -style option gives them.
#include "../window/form_driver.h"
#include "../window/test_main.h"
#include "window/main_window/main_window_layout.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleFactory>

using namespace pondrix;
using namespace pondrix::testing;

namespace {

// A dark desktop palette: light text on dark grey, a bright blue selection.
QPalette DarkPalette()
{
    QPalette dark;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(53, 53, 53));
        dark.setColor(group, QPalette::WindowText, QColor(255, 255, 255));
        dark.setColor(group, QPalette::Base, QColor(35, 35, 35));
        dark.setColor(group, QPalette::Text, QColor(255, 255, 255));
        dark.setColor(group, QPalette::Button, QColor(60, 60, 60));
        dark.setColor(group, QPalette::ButtonText, QColor(255, 255, 255));
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, QColor(0, 0, 0));
    }
    return dark;
}

// Sets the application's palette and style for one test and puts the old ones back after.
class TDesktopLook {
public:
    TDesktopLook(bool dark, const QString& style)
        : palette_(QApplication::palette()), style_(QApplication::style()->name())
    {
        if (dark) {
            QApplication::setPalette(DarkPalette());
            // Desktop themes give some kinds of control a palette of their own.
            for (const char* kind :
                 {"QAbstractItemView", "QLineEdit", "QLabel", "QGroupBox", "QAbstractButton", "QScrollBar", "QFrame"})
                QApplication::setPalette(DarkPalette(), kind);
        }
        if (!style.isEmpty())
            QApplication::setStyle(QStyleFactory::create(style));
    }
    ~TDesktopLook()
    {
        QApplication::setStyle(QStyleFactory::create(style_));
        QApplication::setPalette(palette_);
    }
    TDesktopLook(const TDesktopLook&) = delete;
    TDesktopLook& operator=(const TDesktopLook&) = delete;

private:
    QPalette palette_;
    QString style_;
};

QImage Shown(TFormDriver& d) { return d.form->grab().toImage().convertToFormat(QImage::Format_RGB32); }

}  // namespace

class TestWindowLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controlsKeepTheirColours_data();
    void controlsKeepTheirColours();
    void focusFrameFollowsTheFocus();
    // Last: the kinds' own fonts it gives the application cannot be taken back.
    void desktopFontsChangeNothing();

private:
    QImage plain_;
};

void TestWindowLook::initTestCase()
{
    TFormDriver d;
    plain_ = Shown(d);
}

void TestWindowLook::controlsKeepTheirColours_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("style");

    QTest::newRow("desktop default") << false << QString();
    QTest::newRow("dark palette") << true << QString();
    QTest::newRow("Windows style") << false << "Windows";
    QTest::newRow("Fusion style") << false << "Fusion";
    QTest::newRow("dark palette and Windows style") << true << "Windows";
}

void TestWindowLook::controlsKeepTheirColours()
{
    QFETCH(bool, dark);
    QFETCH(QString, style);
    const TDesktopLook look(dark, style);
    TFormDriver d;

    struct Expected {
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
        QColor colour;
    };
    const Expected colours[] = {
        {QPalette::Active, QPalette::Window, QColor(192, 220, 192)},
        {QPalette::Active, QPalette::WindowText, QColor(0, 0, 0)},
        {QPalette::Active, QPalette::Base, QColor(255, 255, 255)},
        {QPalette::Active, QPalette::Text, QColor(0, 0, 0)},
        {QPalette::Active, QPalette::Button, QColor(239, 239, 239)},
        {QPalette::Active, QPalette::ButtonText, QColor(0, 0, 0)},
        {QPalette::Active, QPalette::Highlight, QColor(0, 0, 128)},
        {QPalette::Active, QPalette::HighlightedText, QColor(255, 255, 255)},
        {QPalette::Inactive, QPalette::Window, QColor(192, 220, 192)},
        {QPalette::Inactive, QPalette::Highlight, QColor(0, 0, 128)},
        {QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128)},
        {QPalette::Disabled, QPalette::Text, QColor(128, 128, 128)},
        {QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128)},
    };
    QList<QWidget*> controls = d.form->findChildren<QWidget*>();
    controls << d.form.get() << d.Find<QComboBox>(APERTURE_PANEL.typeBox)->view()->window();
    for (QWidget* control : controls) {
        const QByteArray name = control->objectName().toLatin1() + " (" + control->metaObject()->className() + ")";
        QVERIFY2(control->style() != QApplication::style(), name.constData());
        // The parts list link's caption is the link colour, dark blue on the pale green.
        const bool link = control->objectName() == Name(FORM.partsListButton);
        for (const Expected& expected : colours) {
            const bool caption = expected.role == QPalette::ButtonText && expected.group != QPalette::Disabled;
            const QColor colour = link && caption ? QColor(0, 0, 170) : expected.colour;
            QVERIFY2(control->palette().color(expected.group, expected.role) == colour,
                     (name + " role " + QByteArray::number(expected.role)).constData());
        }
    }

    const QImage shown = Shown(d);
    const auto at = [&](std::string_view name, QPoint inside) {
        return QColor(shown.pixel(d.Find(name)->mapTo(d.form.get(), inside)));
    };
    QCOMPARE(QColor(shown.pixel(569, 457)), QColor(192, 220, 192));  // the bottom right corner
    QCOMPARE(at("Label9", QPoint(1, 12)), QColor(192, 220, 192));
    QCOMPARE(at(OBJECT_PANEL.rows[0].entry, QPoint(45, 10)), QColor(255, 255, 255));
    QCOMPARE(at(APERTURE_PANEL.quantity, QPoint(30, 4)), QColor(255, 255, 255));
    // The whole window, pixel for pixel, as under the desktop's own defaults.
    QVERIFY(shown == plain_);
}

void TestWindowLook::focusFrameFollowsTheFocus()
{
    const TDesktopLook look(true, QStringLiteral("Windows"));
    TFormDriver d;
    const auto at = [&](std::string_view name, QPoint outside) {
        const QImage shown = Shown(d);
        return QColor(shown.pixel(d.Find(name)->mapTo(d.form.get(), outside)));
    };
    const QColor navy(0, 0, 128);
    const QColor green(192, 220, 192);
    // At start the object type box has the focus: a two-pixel navy ring just outside it.
    QCOMPARE(at(OBJECT_PANEL.typeBox, QPoint(-1, 10)), navy);
    QCOMPARE(at(OBJECT_PANEL.typeBox, QPoint(-2, 10)), navy);
    QCOMPARE(at(OBJECT_PANEL.typeBox, QPoint(-3, 10)), green);
    QCOMPARE(at(OBJECT_PANEL.typeBox, QPoint(70, 22)), navy);
    QCOMPARE(at(OBJECT_PANEL.addButton, QPoint(70, -1)), green);

    d.Find(OBJECT_PANEL.addButton)->setFocus(Qt::TabFocusReason);
    QCOMPARE(at(OBJECT_PANEL.addButton, QPoint(70, -1)), navy);
    QCOMPARE(at(OBJECT_PANEL.addButton, QPoint(-2, 12)), navy);
    QCOMPARE(at(OBJECT_PANEL.typeBox, QPoint(-1, 10)), green);

    d.Find(APERTURE_PANEL.rows[0].entry)->setFocus(Qt::TabFocusReason);
    QCOMPARE(at(APERTURE_PANEL.rows[0].entry, QPoint(25, 22)), navy);
    QCOMPARE(at(OBJECT_PANEL.addButton, QPoint(70, -1)), green);
}

void TestWindowLook::desktopFontsChangeNothing()
{
    // A desktop's large font for the application, set before and after the window is built,
    // and for some kinds of control a font of their own, as desktop themes give them.
    const QFont desktop(QStringLiteral("DejaVu Serif"), 14, QFont::Light, true);
    QApplication::setFont(desktop);
    for (const char* kind :
         {"QLabel", "QLineEdit", "QComboBox", "QAbstractItemView", "QPushButton", "QGroupBox", "QAbstractSpinBox"})
        QApplication::setFont(desktop, kind);
    TFormDriver d;
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 20));

    struct Expected {
        std::string_view name;
        int pixels;
        bool bold;
    };
    const Expected fonts[] = {
        {"Label9", 11, false},
        {FORM.materialBox, 11, true},
        {OBJECT_PANEL.rows[0].entry, 11, true},
        {OBJECT_PANEL.addButton, 11, false},
        {"GroupBox1", 11, false},
        {FORM.weightField, 16, true},
        {"Label20", 13, true},
        {APERTURE_PANEL.quantity, 11, true},
    };
    // Each control carries its designed font as its own, not one it inherits.
    for (const ControlRow& row : MainWindowLayout())
        QVERIFY2(d.Find(row.name)->testAttribute(Qt::WA_SetFont), row.name.data());
    for (const Expected& expected : fonts) {
        const QFont font = d.Find(expected.name)->font();
        QVERIFY2(font.pixelSize() == expected.pixels && font.bold() == expected.bold && !font.italic() &&
                     font.family() != desktop.family(),
                 qPrintable(Name(expected.name)));
    }
    // The material box's list shows the window's regular type too.
    const QFont list = d.Find<QComboBox>(FORM.materialBox)->view()->font();
    QCOMPARE(list.pixelSize(), 11);
    QVERIFY(!list.bold() && !list.italic());
    QVERIFY(Shown(d) == plain_);
}

PONDRIX_WINDOW_TEST_MAIN(TestWindowLook)

#include "tst_window_look.moc"
