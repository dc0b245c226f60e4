// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: finding the file, its contents and index, and what it refuses to load.
#include "window/help/help_file_find.h"
#include "window/help/help_viewer.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QThread>
#include <QTreeWidget>
#include <QUuid>

#include <algorithm>

using pondrix::FindHelpFile;
using pondrix::THelpViewer;

namespace {

// Drives the help viewer through its own tabs, tree, filter field, list and text pane, and
// compares what they show with lists that regular expressions draw from the help file's markup.
// The first step to run fills the shared markup, section and keyword lists; the tests and the
// functions that make their rows only read them afterwards. A typical test makes its own viewer,
// opens a file, waits for the load to end, fetches the widgets by object name, then clicks or
// types and checks the result. Tests that need files of their own write them under unique names or
// in temporary folders and put the current folder back at the end.
const QString HELP_FILE = QStringLiteral("Tolvane.hlp");

// One heading of the help file. The level is the digit of its tag, 2 or 3, and the title is plain
// text, so it compares directly with a line of the contents tree.
struct TSection {
    int level;
    QString anchor;
    QString title;
};

// One index entry. The anchor is that of the section the keyword leads to; keywords from the same
// meta line share it.
struct TKeyword {
    QString text;
    QString anchor;
};

// An unreadable file and an empty one both give an empty string, so a caller that needs content
// has to check for it.
QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// Drops inner tags and decodes entities, because the widgets show finished text: "a &amp; b" in
// the markup becomes "a & b" here.
QString PlainText(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText().trimmed(); }

// The file's h2 and h3 headings, each written as <hN><a name="anchor"></a>Title</hN>.
QList<TSection> SectionsOfFile(const QString& html)
{
    // The back-reference makes an h2 end only at a closing h2, and the lazy group stops at the
    // first one. The dot does not match a line break, so a heading has to stand on a single line
    // to be found.
    static const QRegularExpression heading(QStringLiteral("<h([23])><a name=\"([^\"]+)\"></a>(.*?)</h\\1>"));
    QList<TSection> sections;
    for (const auto& match : heading.globalMatch(html)) {
        sections.append({match.captured(1).toInt(), match.captured(2), PlainText(match.captured(3))});
    }
    return sections;
}

QList<TKeyword> KeywordsOfFile(const QString& html)
{
    // The attributes must come in exactly this order and spacing; a meta line written otherwise
    // gives no keywords.
    static const QRegularExpression meta(
        QStringLiteral("<meta name=\"keywords\" data-section=\"([^\"]+)\" content=\"([^\"]+)\">"));
    QList<TKeyword> keywords;
    for (const auto& match : meta.globalMatch(html)) {
        // The content "beta; gamma" splits into "beta" and " gamma"; PlainText trims the space,
        // and both get the anchor of their line.
        for (const QString& piece : match.captured(2).split(u';', Qt::SkipEmptyParts)) {
            keywords.append({PlainText(piece), match.captured(1)});
        }
    }
    return keywords;
}

// Gives the first section with the anchor, or an empty title when there is none, which
// indexKeywordLeadsToSection reports as a broken keyword.
QString TitleOf(const QList<TSection>& sections, const QString& anchor)
{
    for (const TSection& section : sections) {
        if (section.anchor == anchor) {
            return section.title;
        }
    }
    return {};
}

// The contents tree as (level, title) lines in reading order.
QList<QPair<int, QString>> ContentsLines(const QTreeWidget& tree)
{
    // The level follows from the depth in the tree: top items stand for h2, their children for h3.
    // Anything deeper would not be listed.
    QList<QPair<int, QString>> lines;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* chapter = tree.topLevelItem(i);
        lines.append({2, chapter->text(0)});
        for (int j = 0; j < chapter->childCount(); ++j) {
            lines.append({3, chapter->child(j)->text(0)});
        }
    }
    return lines;
}

// Dialogs and message boxes are top-level widgets too, so comparing this list with the viewer
// alone also proves that nothing popped up.
QList<QWidget*> VisibleWindows()
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            windows.append(widget);
        }
    }
    return windows;
}

// The viewer owns these widgets; the pointers must not be used after it is gone. Some tests keep
// them across a close or a second opening, and so rely on the viewer keeping the same widgets.
struct TViewerParts {
    QTabWidget* tabs;
    QTreeWidget* contents;
    QLineEdit* indexFilter;
    QListView* index;
    QTextBrowser* text;
};

// The lookup goes by type and object name. A widget renamed in the viewer comes back as null here,
// so the names must change in both places.
TViewerParts PartsOf(const THelpViewer& viewer)
{
    return {viewer.findChild<QTabWidget*>(QStringLiteral("HelpTabs")),
            viewer.findChild<QTreeWidget*>(QStringLiteral("HelpContents")),
            viewer.findChild<QLineEdit*>(QStringLiteral("HelpIndexFilter")),
            viewer.findChild<QListView*>(QStringLiteral("HelpIndex")),
            viewer.findChild<QTextBrowser*>(QStringLiteral("HelpText"))};
}

// The lines a list shows, in order.
QStringList ShownLines(const QListView& list)
{
    // Rows are read from the model set on the view, so lines the filter has taken out are not in
    // the result.
    QStringList lines;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        lines.append(list.model()->index(row, 0).data().toString());
    }
    return lines;
}

void ClickLine(QListView& list, const QModelIndex& line)
{
    // A line outside the visible part has a rectangle outside the viewport, and the click would
    // miss it. The event goes to the viewport because item views take their mouse input there.
    list.scrollTo(line);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(line).center());
}

// The text of the line at the top of the text pane.
QString TopLine(QTextBrowser& text) { return text.cursorForPosition(QPoint(8, 2)).block().text().trimmed(); }

// A section counts as shown when its heading is the top line, or, for a section near the
// end, when the text is scrolled as far as it goes and the heading is in view.
bool SectionShown(QTextBrowser& text, const QString& title)
{
    if (TopLine(text) == title) {
        return true;
    }
    const QScrollBar* bar = text.verticalScrollBar();
    // When the whole text fits, the maximum is 0 and equals the value without any scrolling, so
    // being at the end would prove nothing.
    if (bar->value() != bar->maximum() || bar->maximum() == 0) {
        return false;
    }
    // Probes down the left edge in steps of 4 pixels, less than the height of a line of text, so
    // no heading in view is stepped over.
    for (int y = 0; y < text.viewport()->height(); y += 4) {
        if (text.cursorForPosition(QPoint(8, y)).block().text().trimmed() == title) {
            return true;
        }
    }
    return false;
}

bool AtContentsWithNoTopic(const TViewerParts& parts)
{
    // The current item and the selection are separate in Qt: an item can be current without being
    // selected, so both are checked.
    return parts.tabs->currentWidget() == parts.contents && parts.contents->currentItem() == nullptr &&
           parts.contents->selectedItems().isEmpty() && parts.text->verticalScrollBar()->value() == 0;
}

// Opens a file and waits until its text or the report is in place: the viewer reads and lays
// out the file away from the window's thread.
bool OpenAndWait(THelpViewer& viewer, const QString& name)
{
    // The call returns before the file is shown; widgets checked right after it would still hold
    // their earlier state.
    viewer.OpenContents(name);
    // Waiting runs the event loop, which the result needs in order to arrive. True means only that
    // loading ended, be it with the text or with a report; false means it timed out.
    return QTest::qWaitFor([&viewer] { return !viewer.Loading(); });
}

// Returns void because QVERIFY leaves the function with a plain return. A failed open marks the
// test as failed, but the caller carries on.
void WriteFile(const QString& path, const QString& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

}  // namespace

// Qt Test runs initTestCase first, then the other slots in the order declared. A slot ending in
// _data supplies the rows for its namesake, which runs once for each row.
class THelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void builtCopyMatchesSource();
    void opensAtContentsWithSections();
    void indexKeywordLeadsToSection_data();
    void indexKeywordLeadsToSection();
    void contentsEntryLeadsToSection();
    void indexFilterNarrowsAndOpens_data();
    void indexFilterNarrowsAndOpens();
    void missingFileReportedInViewer_data();
    void missingFileReportedInViewer();
    void openingTwiceReusesWindow();
    void closeFileHidesWindow();
    void closingDropsFileOnItsWay();
    void linksOutsideFileNotFollowed_data();
    void linksOutsideFileNotFollowed();
    void remoteResourcesRefused_data();
    void remoteResourcesRefused();
    void findHelpFileOrder_data();
    void findHelpFileOrder();
    void opensFileFromCurrentFolder();

private:
    // The source markup, read once in initTestCase; the two lists below are drawn from it.
    QString Html;
    QList<TSection> Sections;
    QList<TKeyword> Keywords;
};

void THelpViewerTest::initTestCase()
{
    // Fixed before any viewer exists, so results that depend on the default locale do not vary
    // with the machine's settings.
    QLocale::setDefault(QLocale::c());
    // HELP_SOURCE_FILE has to expand to a string literal, since QStringLiteral builds its text at
    // compile time.
    Html = ReadText(QStringLiteral(HELP_SOURCE_FILE));
    Sections = SectionsOfFile(Html);
    Keywords = KeywordsOfFile(Html);
    // With empty lists the keyword test would have no rows and other comparisons would match
    // nothing with nothing. A failure here keeps all the tests from running.
    QVERIFY(!Sections.isEmpty());
    QVERIFY(!Keywords.isEmpty());
}

// The other tests open the file by its bare name but take their expectations from the source, so
// both must hold the same text, and the search must settle on the copy beside the program.
void THelpViewerTest::builtCopyMatchesSource()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(HELP_FILE);
    QCOMPARE(ReadText(beside), Html);
    QCOMPARE(FindHelpFile(HELP_FILE), beside);
}

void THelpViewerTest::opensAtContentsWithSections()
{
    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    const TViewerParts parts = PartsOf(viewer);

    QVERIFY(viewer.isVisible());
    QVERIFY(viewer.isWindow());
    QVERIFY(!viewer.isModal());
    QVERIFY(AtContentsWithNoTopic(parts));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Pondrix Help - Tolvane.hlp"));

    QList<QPair<int, QString>> expected;
    for (const TSection& section : Sections) {
        expected.append({section.level, section.title});
    }
    QCOMPARE(ContentsLines(*parts.contents), expected);
    // Keywords are counted with repeats, so the index must have one line for each keyword in the
    // markup, neither merged nor dropped.
    QCOMPARE(parts.index->model()->rowCount(), Keywords.size());
}

void THelpViewerTest::indexKeywordLeadsToSection_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("title");
    for (const TKeyword& keyword : Keywords) {
        const QString title = TitleOf(Sections, keyword.anchor);
        // An unknown anchor still makes a row, with an empty title, so the failure is reported
        // under the keyword's own name. The texts are passed as arguments, so a percent sign in
        // them is harmless.
        QTest::addRow("%s -> %s", qPrintable(keyword.text), qPrintable(keyword.anchor)) << keyword.text << title;
    }
}

void THelpViewerTest::indexKeywordLeadsToSection()
{
    QFETCH(QString, keyword);
    QFETCH(QString, title);
    QVERIFY2(!title.isEmpty(), "the keyword names a section the file does not have");

    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    const TViewerParts parts = PartsOf(viewer);
    // The list sits inside a tab page, so its parent is what the tab widget knows; the contents
    // tree is a page itself. The page must be in front for the list to be laid out and clickable.
    parts.tabs->setCurrentWidget(parts.index->parentWidget());

    const QAbstractItemModel& lines = *parts.index->model();
    // The limit of -1 asks for all the matches rather than the first, so a keyword listed twice
    // fails the count below.
    const QModelIndexList found = lines.match(lines.index(0, 0), Qt::DisplayRole, keyword, -1, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    ClickLine(*parts.index, found.first());

    QVERIFY2(SectionShown(*parts.text, title), qPrintable(TopLine(*parts.text)));
}

void THelpViewerTest::contentsEntryLeadsToSection()
{
    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    const TViewerParts parts = PartsOf(viewer);

    // Walk the contents from the last entry back to the first, so every step scrolls.
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(parts.contents); *it; ++it) {
        items.prepend(*it);
    }
    // The iterator visits children as well as top items, so the number must equal the h2 and h3
    // headings together.
    QCOMPARE(items.size(), Sections.size());
    for (QTreeWidgetItem* item : items) {
        // Brings the entry into view and expands its parent if that is collapsed; otherwise the
        // click would have no line to land on.
        parts.contents->scrollToItem(item);
        QTest::mouseClick(parts.contents->viewport(), Qt::LeftButton, {},
                          parts.contents->visualItemRect(item).center());
        QVERIFY2(SectionShown(*parts.text, item->text(0)), qPrintable(item->text(0)));
    }
}

void THelpViewerTest::indexFilterNarrowsAndOpens_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("matches");  // in the index's order: alphabetical, any case
    QTest::addColumn<QString>("title");        // the section of the first match

    QTest::newRow("part of a word, any case")
        << "aper" << QStringList{"Add aperture", "aperture", "Aperture panel", "taper"}
        << "Adding objects and apertures";
    QTest::newRow("one keyword") << "Undo" << QStringList{"Undo"} << "Undo and Reset";
    QTest::newRow("lower case finds upper") << "densi" << QStringList{"density"} << "Materials and density";
    // PI_QUARTER stands before Pieces because the order compares lower case: "_" is 0x5F and "e"
    // is 0x65. Compared in upper case, "E" is 0x45 and the two would change places.
    QTest::newRow("inside words") << "pi" << QStringList{"all pieces",     "finding a topic", "Keeping a parts list",
                                                         "Parallelepiped", "per piece",       "pi",
                                                         "PI_QUARTER",     "Pieces",          "Pipe",
                                                         "spin box",       "typing numbers"}
                                  << "The parts list window";
    QTest::newRow("second word") << "comma" << QStringList{"decimal comma"} << "Typing numbers";
    QTest::newRow("own materials") << "materials." << QStringList{"materials.csv"} << "Own materials";
}

void THelpViewerTest::indexFilterNarrowsAndOpens()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, matches);
    QFETCH(QString, title);

    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    const TViewerParts parts = PartsOf(viewer);
    parts.tabs->setCurrentWidget(parts.index->parentWidget());

    QTest::keyClicks(parts.indexFilter, filter);
    QCOMPARE(ShownLines(*parts.index), matches);

    // Return is pressed in the filter field with no line clicked, so the section opened must be
    // that of the first line left.
    QTest::keyClick(parts.indexFilter, Qt::Key_Return);
    QVERIFY2(SectionShown(*parts.text, title), qPrintable(TopLine(*parts.text)));
}

void THelpViewerTest::missingFileReportedInViewer_data()
{
    QTest::addColumn<bool>("openedBefore");
    QTest::newRow("fresh viewer") << false;
    QTest::newRow("after the help file was open") << true;
}

void THelpViewerTest::missingFileReportedInViewer()
{
    QFETCH(bool, openedBefore);
    // The random name makes sure that none of the searched folders holds such a file.
    const QString missing = QStringLiteral("Missing-%1.hlp").arg(QUuid::createUuid().toString(QUuid::Id128));

    THelpViewer viewer;
    if (openedBefore) {
        // The second row starts from a filled window, so the checks below also prove that the old
        // contents, index and title are cleared.
        QVERIFY(OpenAndWait(viewer, HELP_FILE));
    }
    QVERIFY(OpenAndWait(viewer, missing));
    const TViewerParts parts = PartsOf(viewer);

    QVERIFY(viewer.isVisible());
    // The report has to stand in the viewer's own text pane, with no message box beside it.
    QCOMPARE(VisibleWindows(), QList<QWidget*>{&viewer});
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(parts.contents->topLevelItemCount(), 0);
    QCOMPARE(parts.index->model()->rowCount(), 0);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Pondrix Help"));

    const QString shown = parts.text->toPlainText();
    QVERIFY2(shown.contains(missing), qPrintable(shown));
    // The path is cleaned because the report shows it that way: a program in /opt/app/bin gives
    // /opt/app/share/pondrix.
    const QStringList places{
        QCoreApplication::applicationDirPath(),
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/pondrix")),
        QDir::currentPath()};
    for (const QString& place : places) {
        QVERIFY2(shown.contains(QDir(place).filePath(missing)), qPrintable(place));
    }
}

void THelpViewerTest::openingTwiceReusesWindow()
{
    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    const TViewerParts parts = PartsOf(viewer);

    // Wander off: a keyword chosen on the index tab scrolls the text away from the top.
    parts.tabs->setCurrentWidget(parts.index->parentWidget());
    ClickLine(*parts.index, parts.index->model()->index(parts.index->model()->rowCount() - 1, 0));
    // Without this check the later test for position 0 would pass even if reopening never moved
    // the text.
    QVERIFY(parts.text->verticalScrollBar()->value() > 0);

    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    QCOMPARE(VisibleWindows(), QList<QWidget*>{&viewer});
    QVERIFY(AtContentsWithNoTopic(parts));
    // Only h2 sections are top items. A second opening that added to the tree instead of refilling
    // it would double the count.
    QCOMPARE(parts.contents->topLevelItemCount(),
             std::count_if(Sections.begin(), Sections.end(), [](const TSection& s) { return s.level == 2; }));
}

void THelpViewerTest::closeFileHidesWindow()
{
    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    const TViewerParts parts = PartsOf(viewer);
    QVERIFY(viewer.isVisible());
    // The viewer was given a bare name but reports the full path of the file it found.
    QCOMPARE(viewer.HeldFile(), QDir(QCoreApplication::applicationDirPath()).filePath(HELP_FILE));

    viewer.CloseFile();
    QCOMPARE(viewer.HeldFile(), QString());
    QVERIFY(!viewer.isVisible());
    QVERIFY(VisibleWindows().isEmpty());
    QCOMPARE(parts.contents->topLevelItemCount(), 0);
    QVERIFY(parts.text->toPlainText().isEmpty());

    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    QVERIFY(viewer.isVisible());
    QCOMPARE(ContentsLines(*parts.contents).size(), Sections.size());
}

void THelpViewerTest::closingDropsFileOnItsWay()
{
    THelpViewer viewer;
    viewer.OpenContents(HELP_FILE);
    // Must follow the opening at once: any turn of the event loop in between could let the load
    // finish.
    QVERIFY(viewer.Loading());
    viewer.CloseFile();
    QVERIFY(!viewer.Loading());

    // The file read meanwhile arrives after the close and must not be shown.
    QTRY_VERIFY(viewer.findChildren<QThread*>().isEmpty());
    // The thread's end and the delivery of its result are separate events; one more turn hands
    // over whatever is still queued, so a late file would show in the checks below.
    QCoreApplication::processEvents();
    const TViewerParts parts = PartsOf(viewer);
    QCOMPARE(viewer.HeldFile(), QString());
    QCOMPARE(parts.contents->topLevelItemCount(), 0);
    QCOMPARE(parts.index->model()->rowCount(), 0);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Pondrix Help"));
}

void THelpViewerTest::linksOutsideFileNotFollowed_data()
{
    // Three rows carry the fragment "keyboard", but only the link that consists of nothing else
    // may lead there. The help file must keep a section with that anchor.
    QTest::addColumn<QUrl>("link");
    QTest::addColumn<QString>("anchor");  // the section it leads to; empty when refused
    QTest::newRow("web page") << QUrl(QStringLiteral("http://example.com/")) << QString();
    QTest::newRow("secure web page with fragment")
        << QUrl(QStringLiteral("https://example.com/#keyboard")) << QString();
    QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://example.com/help.hlp")) << QString();
    QTest::newRow("local file") << QUrl(QStringLiteral("file:///etc/hostname")) << QString();
    QTest::newRow("mail") << QUrl(QStringLiteral("mailto:someone@example.com")) << QString();
    QTest::newRow("other file") << QUrl(QStringLiteral("other.hlp#keyboard")) << QString();
    QTest::newRow("inside the file") << QUrl(QStringLiteral("#keyboard")) << QStringLiteral("keyboard");
}

void THelpViewerTest::linksOutsideFileNotFollowed()
{
    QFETCH(QUrl, link);
    QFETCH(QString, anchor);

    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    const TViewerParts parts = PartsOf(viewer);
    const QString before = parts.text->toHtml();

    // Sending the signal by hand stands in for a click, so the page needs no such links of its
    // own.
    emit parts.text->anchorClicked(link);

    QCOMPARE(parts.text->toHtml(), before);
    // Had the browser followed the link itself, its source would now hold that address.
    QVERIFY(parts.text->source().isEmpty());
    if (anchor.isEmpty()) {
        QCOMPARE(parts.text->verticalScrollBar()->value(), 0);
    } else {
        QVERIFY(SectionShown(*parts.text, TitleOf(Sections, anchor)));
    }
}

void THelpViewerTest::remoteResourcesRefused_data()
{
    QTest::addColumn<QString>("url");  // empty: a local file made by the test
    QTest::addColumn<bool>("loads");
    QTest::newRow("http image") << QStringLiteral("http://example.com/picture.png") << false;
    QTest::newRow("https style sheet") << QStringLiteral("https://example.com/help.css") << false;
    QTest::newRow("ftp file") << QStringLiteral("ftp://example.com/help.css") << false;
    // The help shows only what its own file holds: local files are not loaded either.
    QTest::newRow("local file") << QString() << false;
}

void THelpViewerTest::remoteResourcesRefused()
{
    QFETCH(QString, url);
    QFETCH(bool, loads);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString local = folder.filePath(QStringLiteral("help.css"));
    // The style sheet really exists and is readable, so a refusal cannot be put down to a missing
    // file.
    WriteFile(local, QStringLiteral("p { color: black; }"));

    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, HELP_FILE));
    QTextBrowser* text = PartsOf(viewer).text;
    const QUrl resource = url.isEmpty() ? QUrl::fromLocalFile(local) : QUrl(url);

    QCOMPARE(text->loadResource(QTextDocument::StyleSheetResource, resource).isValid(), loads);
    // The document asks the browser for what it lacks; this checks the path taken during layout,
    // besides the direct call above.
    QCOMPARE(text->document()->resource(QTextDocument::StyleSheetResource, resource).isValid(), loads);
}

void THelpViewerTest::findHelpFileOrder_data()
{
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<bool>("inDataFolder");
    QTest::addColumn<bool>("inCurrentFolder");
    QTest::addColumn<int>("expected");  // 0, 1, 2: the place that wins; -1: not found
    QTest::newRow("nowhere") << false << false << false << -1;
    QTest::newRow("current folder only") << false << false << true << 2;
    QTest::newRow("data folder only") << false << true << false << 1;
    QTest::newRow("data folder before current folder") << false << true << true << 1;
    QTest::newRow("beside the program before current folder") << true << false << true << 0;
    QTest::newRow("beside the program first") << true << true << true << 0;
}

void THelpViewerTest::findHelpFileOrder()
{
    QFETCH(bool, besideProgram);
    QFETCH(bool, inDataFolder);
    QFETCH(bool, inCurrentFolder);
    QFETCH(int, expected);

    const QString name = QStringLiteral("Order-%1.hlp").arg(QUuid::createUuid().toString(QUuid::Id128));
    QTemporaryDir current;
    QVERIFY(current.isValid());
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString dataFolder = QDir::cleanPath(programDir.filePath(QStringLiteral("../share/pondrix")));
    const QStringList places{programDir.filePath(name), QDir(dataFolder).filePath(name),
                             QDir(current.path()).filePath(name)};
    // Noted before anything is created, so the cleanup removes the data folder only if this test
    // made it.
    const bool dataFolderExisted = QDir(dataFolder).exists();

    const QString oldCurrent = QDir::currentPath();
    // Set up before the first change, so a check that fails and returns early still cleans up.
    // Being declared after the temporary folder, it runs first and leaves that folder before it is
    // deleted.
    const auto restore = qScopeGuard([&] {
        QDir::setCurrent(oldCurrent);
        for (const QString& place : places) {
            QFile::remove(place);
        }
        if (!dataFolderExisted) {
            QDir(dataFolder).removeRecursively();
            // rmdir removes only an empty folder, so a share folder with other content stays.
            QDir().rmdir(QFileInfo(dataFolder).path());
        }
    });
    QVERIFY(QDir::setCurrent(current.path()));
    if (inDataFolder) {
        QVERIFY(QDir().mkpath(dataFolder));
    }
    // Same order as the places list and the "expected" column: with data and current folder
    // wanted, files 1 and 2 are written and 1 must win.
    const bool wanted[] = {besideProgram, inDataFolder, inCurrentFolder};
    for (int i = 0; i < 3; ++i) {
        if (wanted[i]) {
            WriteFile(places[i], QStringLiteral("<h2>%1</h2>").arg(i));
        }
    }

    const QString found = FindHelpFile(name);
    if (expected < 0) {
        QVERIFY(found.isEmpty());
    } else {
        // Canonical paths are compared because the current folder may be reported with its
        // symbolic links resolved, while the temporary path still contains them.
        QCOMPARE(QFileInfo(found).canonicalFilePath(), QFileInfo(places[expected]).canonicalFilePath());
    }
}

void THelpViewerTest::opensFileFromCurrentFolder()
{
    QTemporaryDir current;
    QVERIFY(current.isValid());
    const QString name = QStringLiteral("Local-%1.hlp").arg(QUuid::createUuid().toString(QUuid::Id128));
    // Gives the levels 2, 3, 2 and the keywords beta and gamma. The keywords must be in
    // alphabetical order here, since the index sorts its lines and the expected list below is not
    // sorted.
    const QString html = QStringLiteral(
        "<html><head><meta name=\"keywords\" data-section=\"second\" content=\"beta; gamma\"></head>"
        "<body><h2><a name=\"first\"></a>First part</h2><p>one</p>"
        "<h3><a name=\"inner\"></a>Inner part</h3><p>two</p>"
        "<h2><a name=\"second\"></a>Second part</h2><p>three</p></body></html>");
    WriteFile(QDir(current.path()).filePath(name), html);

    const QString oldCurrent = QDir::currentPath();
    const auto restore = qScopeGuard([&] { QDir::setCurrent(oldCurrent); });
    QVERIFY(QDir::setCurrent(current.path()));

    THelpViewer viewer;
    QVERIFY(OpenAndWait(viewer, name));
    const TViewerParts parts = PartsOf(viewer);

    QList<QPair<int, QString>> expected;
    for (const TSection& section : SectionsOfFile(html)) {
        expected.append({section.level, section.title});
    }
    QCOMPARE(ContentsLines(*parts.contents), expected);
    const QStringList keywords = ShownLines(*parts.index);
    QStringList expectedKeywords;
    for (const TKeyword& keyword : KeywordsOfFile(html)) {
        expectedKeywords.append(keyword.text);
    }
    QCOMPARE(keywords, expectedKeywords);
}

int main(int argc, char** argv)
{
    // The application object must exist before any widget is made and outlive them all, so it
    // comes first.
    QApplication app(argc, argv);
    THelpViewerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "help_test.moc"
