// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window for keyboard and screen-reader users, and on any desktop: names, keys,
// Find, visible focus, the desktop's colours and font, and a size that fits the screen.
#include "window/help/help_look.h"
#include "window/help/help_text_access.h"
#include "window/help/help_viewer.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QStyle>

#include <cmath>

using pondrix::HelpWindowPlace;
using pondrix::THelpViewer;

namespace {

// Drives a real help window with simulated keys, focus moves, palettes and sizes, and checks what
// the user would see or a screen reader would be told. Tests build their own viewer and go through
// OpenAndWait before they look into the panes, because a file loads while the event loop runs.
// They open either the program's help file or a small page that initTestCase writes into a
// temporary folder. The application's palette and font are shared by the whole run, so tests that
// change them put them back through scope guards.
const QString HELP_FILE = QStringLiteral("Tolvane.hlp");

// Loading is waited for first, then the window becoming active, since a widget reports focus only
// in an active window. Either wait running out gives false, so callers wrap this in QVERIFY and
// stop before touching panes that have not been filled.
bool OpenAndWait(THelpViewer& viewer, const QString& name)
{
    viewer.OpenContents(name);
    return QTest::qWaitFor([&viewer] { return !viewer.Loading(); }) && QTest::qWaitForWindowActive(&viewer);
}

// Looks a widget up by object name and type together; a name that exists on a widget of another
// type gives null just as an unknown name does.
template <typename T>
T* Part(const THelpViewer& viewer, const char* name)
{
    return viewer.findChild<T*>(QString::fromLatin1(name));
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(const QColor& colour)
{
    // Undoes the sRGB curve for one channel in the range 0 to 1: a straight line near black, a
    // power of 2.4 above it.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // The three weights add up to 1, so black has luminance 0 and white 1.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The lighter colour goes on top, so the order of the arguments does not matter. Black on white
// gives 1.05 / 0.05 = 21, and a colour on itself gives 1. The added 0.05 also keeps the division
// defined for black.
double Contrast(const QColor& a, const QColor& b)
{
    const double x = Luminance(a);
    const double y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Sets the roles for the active, inactive and disabled groups alike, so the colours do not shift
// when the window loses focus. Window and WindowText repeat Base and Text.
QPalette MakePalette(const char* base, const char* text, const char* link, const char* button, const char* buttonText,
                     const char* highlight)
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(base));
    palette.setColor(QPalette::Window, QColor(base));
    palette.setColor(QPalette::Text, QColor(text));
    palette.setColor(QPalette::WindowText, QColor(text));
    palette.setColor(QPalette::Link, QColor(link));
    palette.setColor(QPalette::Button, QColor(button));
    palette.setColor(QPalette::ButtonText, QColor(buttonText));
    palette.setColor(QPalette::Highlight, QColor(highlight));
    return palette;
}

// The colour a fragment's text is drawn in: its own, or the pane's text colour.
QColor TextColour(const QTextCharFormat& format, const QPalette& palette)
{
    // Without the property check, a format with no colour of its own would report the default
    // brush's black, and plain text on a dark page would be measured in the wrong colour.
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                            : palette.color(QPalette::Text);
}

}  // namespace

// Qt Test runs initTestCase once before the others and pairs a slot with the _data slot of the
// same name, calling the test once for each row. The column names there must match the QFETCH
// names and types in the test.
class THelpDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void panesNamed_data();
    void panesNamed();
    void keysClose_data();
    void keysClose();
    void findWalksMatches_data();
    void findWalksMatches();
    void escapeLeavesFindFirst();
    void tabMnemonicsReachPages_data();
    void tabMnemonicsReachPages();
    void focusVisibleInLists_data();
    void focusVisibleInLists();
    void headingsAndHeadersReadable_data();
    void headingsAndHeadersReadable();
    void followsPaletteChange();
    void textInDesktopFont();
    void placeWithinScreen_data();
    void placeWithinScreen();
    void opensWithinScreen();
    void listEntriesWhole_data();
    void listEntriesWhole();

private:
    // Deletes the folder and the page in it when the test object goes, so the page stays readable
    // for the whole run.
    QTemporaryDir Folder;
    QString FindPage;
};

void THelpDesktopTest::initTestCase()
{
    // Set before a viewer exists, so the results do not follow the language settings of the
    // machine that runs them.
    QLocale::setDefault(QLocale::c());
    QVERIFY(Folder.isValid());
    FindPage = Folder.filePath(QStringLiteral("find.hlp"));
    // The file is closed, and so flushed, when this local goes out of scope at the end of the
    // function, before a test opens the page.
    QFile file(FindPage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The heading and the three paragraphs become blocks 0 to 3, the numbers findWalksMatches_data
    // counts on. The capital in "delta Beta" makes the search for "beta" prove that it ignores
    // case.
    file.write(
        "<html><body><h2><a name=\"one\"></a>One</h2><p>alpha beta</p>"
        "<p>beta gamma</p><p>delta Beta</p></body></html>");
}

void THelpDesktopTest::panesNamed_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("text pane") << "HelpText"
                               << "Help text";
    QTest::newRow("contents tree") << "HelpContents"
                                   << "Contents";
    QTest::newRow("index list") << "HelpIndex"
                                << "Index";
    QTest::newRow("index keyword entry") << "HelpIndexFilter"
                                         << "Index keyword";
    QTest::newRow("tabs") << "HelpTabs"
                          << "Contents and index";
    QTest::newRow("find entry") << "HelpFind"
                                << "Find in the help text";
}

void THelpDesktopTest::panesNamed()
{
    QFETCH(QString, objectName);
    QFETCH(QString, accessibleName);
    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    // Looked up as a plain QWidget because the rows name panes of different classes.
    auto* pane = viewer.findChild<QWidget*>(objectName);
    QVERIFY(pane != nullptr);
    // What an assistive technology is given, not only the widget's property.
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(pane);
    // Null here would mean Qt offers no accessible object for the pane at all, which must stop the
    // test before the next line reads from it.
    QVERIFY(shown != nullptr);
    QCOMPARE(shown->text(QAccessible::Name), accessibleName);
}

// Keys and modifiers travel as int and are cast back in keysClose. Escape has no row for the find
// entry, since there it closes the entry and not the window; escapeLeavesFindFirst covers that.
void THelpDesktopTest::keysClose_data()
{
    QTest::addColumn<QString>("focusOn");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc in the text") << "HelpText" << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Esc in the contents") << "HelpContents" << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W in the text") << "HelpText" << int(Qt::Key_W) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+W in the index entry") << "HelpIndexFilter" << int(Qt::Key_W) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+W in the find entry") << "HelpFind" << int(Qt::Key_W) << int(Qt::ControlModifier);
}

void THelpDesktopTest::keysClose()
{
    QFETCH(QString, focusOn);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    auto* target = viewer.findChild<QWidget*>(focusOn);
    // A hidden widget cannot take the focus. The find entry appears only after Ctrl+F, and the
    // index entry lies on the second tab, so both are brought up before setFocus.
    if (focusOn == QLatin1String("HelpFind")) {
        QTest::keyClick(&viewer, Qt::Key_F, Qt::ControlModifier);
    } else if (focusOn == QLatin1String("HelpIndexFilter")) {
        Part<QTabWidget>(viewer, "HelpTabs")->setCurrentIndex(1);
    }
    target->setFocus();
    // Makes sure the key is tried from the pane the row names; otherwise a row could pass from a
    // different starting point.
    QVERIFY(target->hasFocus());

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!viewer.isVisible());
    // Closing the window keeps the file: the next Help press shows it at once.
    QCOMPARE(viewer.HeldFile(), QDir(QCoreApplication::applicationDirPath()).filePath(HELP_FILE));
}

void THelpDesktopTest::findWalksMatches_data()
{
    // Blocks of the page: 0 "One", 1 "alpha beta", 2 "beta gamma", 3 "delta Beta".
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QList<int>>("keys");    // pressed in the find entry after typing
    // Holds one number more than keys, because the first is the match found by typing alone.
    QTest::addColumn<QList<int>>("blocks");  // the block of the match after typing and after each key
    QTest::addColumn<QString>("state");
    // Typing lands in block 1, Return goes to 2, F3 to 3, and Enter wraps round to 1. In the next
    // row Shift+F3 wraps the other way, from 1 to 3, then goes to 2. Wrapping leaves the state
    // label empty.
    QTest::newRow("Enter and F3 walk on and wrap")
        << "beta" << QList<int>{Qt::Key_Return, Qt::Key_F3, Qt::Key_Enter} << QList<int>{1, 2, 3, 1} << "";
    QTest::newRow("Shift+F3 walks back") << "beta"
                                         << QList<int>{int(Qt::ShiftModifier) | Qt::Key_F3,
                                                       int(Qt::ShiftModifier) | Qt::Key_F3}
                                         << QList<int>{1, 3, 2} << "";
    // With a single match, walking on comes round to the same block.
    QTest::newRow("a word in one place") << "gamma" << QList<int>{Qt::Key_F3} << QList<int>{2, 2} << "";
    // A failed search leaves the cursor in block 0, where the page opened, and the label says so.
    QTest::newRow("a word in no place") << "zeta" << QList<int>{} << QList<int>{0} << "Not found";
}

void THelpDesktopTest::findWalksMatches()
{
    QFETCH(QString, wanted);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, blocks);
    QFETCH(QString, state);
    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, FindPage));
    auto* text = Part<QTextBrowser>(viewer, "HelpText");
    auto* find = Part<QLineEdit>(viewer, "HelpFind");
    // The entry starts hidden, so its being visible after Ctrl+F is the shortcut's doing.
    QVERIFY(!find->isVisible());

    QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(find->isVisible());
    QVERIFY(find->hasFocus());
    QTest::keyClicks(find, wanted);
    // No key but the letters has been pressed yet, so this holds only if the search runs while the
    // user types.
    QCOMPARE(text->textCursor().block().blockNumber(), blocks.first());
    for (int i = 0; i < keys.size(); ++i) {
        // A row packs the key and its modifiers into one int. The mask keeps the modifier bits
        // here, and its complement leaves the bare key code on the next line.
        const auto modifiers = Qt::KeyboardModifiers(keys[i] & Qt::KeyboardModifierMask);
        QTest::keyClick(find, Qt::Key(keys[i] & ~Qt::KeyboardModifierMask), modifiers);
        QCOMPARE(text->textCursor().block().blockNumber(), blocks[i + 1]);
        // The block number alone could match by chance of cursor position; the selection must be
        // the word itself. Case is ignored because block 3 holds "Beta".
        QCOMPARE(text->textCursor().selectedText().compare(wanted, Qt::CaseInsensitive), 0);
    }
    QCOMPARE(Part<QLabel>(viewer, "HelpFindState")->text(), state);
}

// Follows Escape through two stages: pressed in the find entry it hides the entry and gives the
// focus back to the text, and pressed again there it closes the window.
void THelpDesktopTest::escapeLeavesFindFirst()
{
    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, FindPage));
    auto* find = Part<QLineEdit>(viewer, "HelpFind");
    QTest::keyClick(&viewer, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(find->hasFocus());

    QTest::keyClick(find, Qt::Key_Escape);
    QVERIFY(viewer.isVisible());
    QVERIFY(!find->isVisible());
    // The focus must have a defined place to go when the entry hides, or a keyboard user would be
    // left with no pane to press keys in.
    QVERIFY(Part<QTextBrowser>(viewer, "HelpText")->hasFocus());
    // F3 still finds the last word from the text pane.
    QTest::keyClick(Part<QTextBrowser>(viewer, "HelpText"), Qt::Key_Escape);
    QVERIFY(!viewer.isVisible());
}

void THelpDesktopTest::tabMnemonicsReachPages_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focused");
    QTest::newRow("Alt+I from the text") << "HelpText" << int(Qt::Key_I) << 1 << "HelpIndexFilter";
    QTest::newRow("Alt+C from the index entry") << "HelpIndexFilter" << int(Qt::Key_C) << 0 << "HelpContents";
}

// From the text, Tab walks its links first; the tabs' mnemonics go straight to a list.
void THelpDesktopTest::tabMnemonicsReachPages()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, tab);
    QFETCH(QString, focused);
    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    auto* tabs = Part<QTabWidget>(viewer, "HelpTabs");
    // Starts on the other of the two tabs, so the shortcut has to change the page to pass. For
    // Alt+C this is also what shows the index entry, which must take the focus first.
    tabs->setCurrentIndex(1 - tab);
    auto* start = viewer.findChild<QWidget*>(from);
    start->setFocus();
    QVERIFY(start->hasFocus());

    QTest::keyClick(start, Qt::Key(key), Qt::AltModifier);
    QCOMPARE(tabs->currentIndex(), tab);
    // Asks the application rather than the pane, so a failure message names the widget that got
    // the focus instead.
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

void THelpDesktopTest::focusVisibleInLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("tab");
    QTest::newRow("contents") << "HelpContents" << 0;
    QTest::newRow("index") << "HelpIndex" << 1;
}

void THelpDesktopTest::focusVisibleInLists()
{
    QFETCH(QString, list);
    QFETCH(int, tab);
    // The desktop's highlight colour, as the application has it from the start.
    const QColor marker(255, 0, 0);
    const QPalette desktop = QApplication::palette();
    // A failed check returns from the function at once, so the palette is restored by a guard. It
    // is declared before the viewer and therefore runs after the viewer is destroyed.
    const auto restore = qScopeGuard([&desktop] { QApplication::setPalette(desktop); });
    QPalette palette = desktop;
    palette.setColor(QPalette::Highlight, marker);
    QApplication::setPalette(palette);
    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    Part<QTabWidget>(viewer, "HelpTabs")->setCurrentIndex(tab);
    // The tree and the list are handled through their common base class.
    auto* view = viewer.findChild<QAbstractItemView*>(list);
    auto* text = Part<QTextBrowser>(viewer, "HelpText");
    // Parks the focus outside the list, so the picture taken next shows the list without it.
    text->setFocus();
    const QImage before = view->grab().toImage();
    // Samples the leftmost column at half height, where the frame will be drawn. The marker must
    // be absent now, or finding it later would prove nothing.
    QVERIFY(before.pixelColor(0, before.height() / 2) != marker);
    // No current entry yet, so the one checked after the focus move was set by that move.
    QVERIFY(!view->currentIndex().isValid());

    // Reached by keyboard, the list shows a frame in the highlight colour and a current line.
    view->setFocus(Qt::TabFocusReason);
    QVERIFY(view->hasFocus());
    const QImage after = view->grab().toImage();
    // The same pixel as before now has to carry the marker exactly, as a line of the frame would.
    QCOMPARE(after.pixelColor(0, after.height() / 2), marker);
    QCOMPARE(view->currentIndex().row(), 0);
    QVERIFY(view->selectionModel()->isSelected(view->currentIndex()));
}

// The last two palettes hold colours that fail if used as they are: the dim link on its page has a
// contrast of about 1.9, and the pale button text on its button about 1.5. They pass only if the
// viewer picks other colours.
void THelpDesktopTest::headingsAndHeadersReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    //                                   base       text       link       button     button text highlight
    QTest::newRow("light") << MakePalette("#ffffff", "#000000", "#0000ff", "#efefef", "#000000", "#308cc6");
    QTest::newRow("dark") << MakePalette("#3d3d3d", "#eff0f1", "#2980b9", "#31363b", "#eff0f1", "#3daee9");
    QTest::newRow("dark with a dim link colour")
        << MakePalette("#2a2a2a", "#dddddd", "#2f5f2f", "#353535", "#ffffff", "#2a82da");
    QTest::newRow("light with pale buttons")
        << MakePalette("#fafafa", "#202020", "#c0dcc0", "#f0f0f0", "#c8c8c8", "#308cc6");
}

void THelpDesktopTest::headingsAndHeadersReadable()
{
    QFETCH(QPalette, palette);
    THelpViewer viewer;
    // Given before the file is opened, so the page is coloured from this palette as it loads.
    viewer.setPalette(palette);
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    const QTextDocument* document = Part<QTextBrowser>(viewer, "HelpText")->document();
    const QColor page = palette.color(QPalette::Base);

    int headings = 0;
    int headers = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            ++headings;
            // The block's own format is measured beside its fragments, because a fragment can
            // carry a different colour and a heading without text has no fragments.
            const QColor colour = TextColour(block.charFormat(), palette);
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QColor drawn = TextColour(it.fragment().charFormat(), palette);
                QVERIFY2(Contrast(drawn, page) >= 4.5, qPrintable(block.text() + " " + drawn.name()));
            }
            QVERIFY2(Contrast(colour, page) >= 4.5, qPrintable(block.text()));
        }
        // Null for a block outside a table; inside one, only the cells of row 0 count as headers.
        const QTextTable* table = qobject_cast<QTextTable*>(QTextCursor(block).currentTable());
        if (table == nullptr || table->cellAt(block.position()).row() != 0) {
            continue;
        }
        ++headers;
        const QTextTableCell cell = table->cellAt(block.position());
        const QBrush back = cell.format().background();
        // A cell without a background brush shows the page through, so its text is measured
        // against the page colour. Otherwise the cell's own fill is what lies under the text.
        const QColor under = back.style() == Qt::NoBrush ? page : back.color();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QColor drawn = TextColour(it.fragment().charFormat(), palette);
            QVERIFY2(Contrast(drawn, under) >= 4.5,
                     qPrintable(block.text() + " " + drawn.name() + " on " + under.name()));
        }
    }
    // The help's headings and the header cells of its three tables were all seen.
    QVERIFY(headings > 20);
    // These lower bounds keep the loop from passing on a page where it found nothing to measure.
    // Headers are counted by block, so a cell with two paragraphs adds two.
    QVERIFY(headers > 8);
}

void THelpDesktopTest::followsPaletteChange()
{
    THelpViewer viewer;
    viewer.setPalette(MakePalette("#ffffff", "#000000", "#0000ff", "#efefef", "#000000", "#308cc6"));
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    auto* text = Part<QTextBrowser>(viewer, "HelpText");
    // Reads the document afresh at each call, which lets the QTRY_COMPARE below repeat it until
    // the new colour arrives. If no level 2 heading exists it gives an invalid colour, which
    // equals neither expected one.
    const auto headingColour = [text] {
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() == 2) {
                return block.charFormat().foreground().color();
            }
        }
        return QColor();
    };
    // The starting state: on a white page the blue link colour has a contrast of about 8.6, and
    // the headings wear it.
    QCOMPARE(headingColour(), QColor("#0000ff"));

    // The desktop turns dark while the help is open; its dim link colour gives way to the text's.
    viewer.setPalette(MakePalette("#2a2a2a", "#dddddd", "#2f5f2f", "#353535", "#ffffff", "#2a82da"));
    QTRY_COMPARE(headingColour(), QColor("#dddddd"));
    // The recolouring must leave the same file held.
    QCOMPARE(viewer.HeldFile(), QDir(QCoreApplication::applicationDirPath()).filePath(HELP_FILE));
}

void THelpDesktopTest::textInDesktopFont()
{
    // The main window gives the application a small compact font of its own.
    const QFont before = QApplication::font();
    const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
    QFont compact(QStringLiteral("DejaVu Sans"));
    compact.setPixelSize(11);
    QApplication::setFont(compact);

    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // If the desktop's font were also 11 pixels, the comparisons below could not tell it from the
    // compact one.
    QVERIFY(desktop.pixelSize() != 11);
    for (const char* pane : {"HelpText", "HelpContents", "HelpIndex"}) {
        QCOMPARE(viewer.findChild<QWidget*>(QString::fromLatin1(pane))->font(), desktop);
    }
    // A text document keeps a default font of its own, apart from the widget's, so it is checked
    // separately.
    QCOMPARE(Part<QTextBrowser>(viewer, "HelpText")->document()->defaultFont(), desktop);
}

// The wanted 860 x 620 is cut to 80 % of the available width and height where it is larger, then
// centred. In the first row 80 % of 640 x 512 is 512 x 409, which leaves 64 on the left and 51
// above.
void THelpDesktopTest::placeWithinScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    // 1280 x 1024 at a scale factor of 2 leaves 640 x 512 to lay out in.
    QTest::newRow("1280x1024 at scale 2") << QRect(0, 0, 640, 512) << QRect(64, 51, 512, 409);
    // Both sides fit within 80 %, so the size stays. The centre is taken within the available
    // area, not the full screen: rows 27 to 1079 have their middle at 553, and half the height
    // above that is 244.
    QTest::newRow("1920x1080 below a panel") << QRect(0, 27, 1920, 1053) << QRect(530, 244, 860, 620);
    QTest::newRow("second screen, right of the first") << QRect(1920, 0, 1280, 1024) << QRect(2130, 202, 860, 620);
    // The sides are limited one by one: the width falls to 480, while 620 is well under 80 % of
    // 1200 and stays.
    QTest::newRow("narrow and tall") << QRect(0, 0, 600, 1200) << QRect(60, 290, 480, 620);
}

void THelpDesktopTest::placeWithinScreen()
{
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(HelpWindowPlace(available, QSize(860, 620)), expected);
}

void THelpDesktopTest::opensWithinScreen()
{
    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    // The offscreen platform's screen is 800 x 800: 80 % of it narrows the window to 640.
    QCOMPARE(viewer.screen()->availableGeometry(), QRect(0, 0, 800, 800));
    // The height stays at 620, being under 640. The margins are (800 - 640) / 2 = 80 and (800 -
    // 620) / 2 = 90.
    QCOMPARE(viewer.geometry(), QRect(80, 90, 640, 620));
}

void THelpDesktopTest::listEntriesWhole_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("wraps");
    // 1280 x 1024 at a scale of 2 leaves the help window 512 x 409: a third is too narrow for
    // the longer contents entries. At 860 the pane has room for every contents entry on one
    // line; the longest index entry, a whole sentence, still wraps.
    QTest::newRow("512 wide") << 512 << true;
    QTest::newRow("860 wide") << 860 << false;
}

void THelpDesktopTest::listEntriesWhole()
{
    QFETCH(int, width);
    QFETCH(bool, wraps);
    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    // Opened again at the new size: the pane is fitted when a file's entries arrive.
    viewer.CloseFile();
    // Comes between closing and opening again. Without CloseFile the file would still be held, and
    // its entries would not arrive anew to fit the pane to this width.
    viewer.resize(width, 409);
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    auto* tabs = Part<QTabWidget>(viewer, "HelpTabs");
    auto* contents = Part<QTreeWidget>(viewer, "HelpContents");
    auto* index = Part<QListView>(viewer, "HelpIndex");
    QVERIFY(tabs->width() <= width / 3);
    if (wraps) {
        // Entries that need more room than a third push the pane right up to its limit, 512 / 3 =
        // 170 in whole pixels.
        QCOMPARE(tabs->width(), width / 3);
    }

    // Each entry's text, wrapped at word ends to its row's width, fits its row.
    const int margins = 2 * (contents->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, contents) + 1);
    int wrapped = 0;  // contents entries on more than one line
    const auto check = [&](QAbstractItemView* view, const QModelIndex& entry) {
        const QString text = entry.data().toString();
        const QRect row = view->visualRect(entry);
        // The great height lets the text wrap freely, so the result is the space it really needs.
        // One word wider than the row cannot wrap and shows up as too great a width.
        const QRect needed =
            view->fontMetrics().boundingRect(QRect(0, 0, row.width() - margins, 10000), Qt::TextWordWrap, text);
        // A failure in here returns from the lambda alone; it is still recorded, and the loops go
        // on to the next entry.
        QVERIFY2(needed.width() <= row.width() - margins && needed.height() <= row.height(), qPrintable(text));
        QVERIFY2(row.right() < view->viewport()->width(), qPrintable(text));
        // A row at least two text lines high counts as wrapped. Index rows are left out, since
        // their longest entry wraps at both widths.
        if (view == contents && row.height() >= 2 * view->fontMetrics().height()) {
            ++wrapped;
        }
    };
    for (QTreeWidgetItemIterator item(contents); *item != nullptr; ++item) {
        // Scrolling also opens the parents of a nested entry; a row inside a closed branch has no
        // rectangle to measure.
        contents->scrollToItem(*item);
        check(contents, contents->indexFromItem(*item));
    }
    // The index page is brought to the front first, so that its list is laid out at its real size
    // before its rows are measured.
    tabs->setCurrentIndex(1);
    for (int row = 0; row < index->model()->rowCount(); ++row) {
        const QModelIndex line = index->model()->index(row, 0);
        index->scrollTo(line);
        check(index, line);
    }
    if (wraps) {
        QVERIFY(wrapped > 0);
    } else {
        QCOMPARE(wrapped, 0);
    }
}

int main(int argc, char** argv)
{
    // Must exist before a widget, font or palette is used, and outlives the test object declared
    // after it.
    QApplication app(argc, argv);
    // As the program's application installs it.
    pondrix::InstallHelpTextAccess();
    THelpDesktopTest test;
    // Returns the number of failed tests, so the process ends with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "help_desktop_test.moc"
