// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help/help_viewer.h"

#include "window/help/help_file_find.h"
#include "window/help/help_find_bar.h"
#include "window/help/help_index.h"
#include "window/help/help_list_focus.h"
#include "window/help/help_loader.h"
#include "window/help/help_look.h"
#include "window/help/help_page.h"
#include "window/help/help_reports.h"
#include "window/help/help_text_access.h"
#include "window/help/help_wrapped_entries.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QShortcutEvent>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace pondrix {

namespace {

const QString VIEWER_TITLE = QStringLiteral("Pondrix Help");
const QSize PREFERRED_SIZE(860, 620);
constexpr int ANCHOR_ROLE = Qt::UserRole;

// The text pane. The page arrives as a finished document, so the pane itself never loads
// anything: not the page, not a picture, not a style sheet.
class THelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Where the paragraph that holds the named anchor starts, or -1.
int AnchorPosition(const QTextDocument& document, const QString& anchor)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(anchor)) {
                return block.position();
            }
        }
    }
    return -1;
}

}  // namespace

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), loader_(new THelpLoader(this))
{
    setWindowTitle(VIEWER_TITLE);
    // The caption names the open file for the eye; a screen reader says only what the window is.
    setAccessibleName(VIEWER_TITLE);
    BuildLayout();
    BindKeys();
    // Help is read at length, in the desktop's own type, not the compact main window's. Each
    // pane takes it itself: a font the application was given counts as the pane's own choice
    // and would not give way to one inherited from this window.
    const QFont desktop = DesktopFont();
    setFont(desktop);
    for (QWidget* pane : findChildren<QWidget*>()) {
        pane->setFont(desktop);
    }
    resize(PREFERRED_SIZE);
    connect(loader_, &THelpLoader::Loaded, this, [this](THelpPage* page) { ShowPage(*page); });
}

THelpViewer::~THelpViewer() = default;

QString THelpViewer::HeldFile() const { return holding_.stage == THolding::Stage::Shown ? holding_.path : QString(); }

bool THelpViewer::Loading() const { return holding_.stage == THolding::Stage::Loading; }

// The contents and the index in tabs on the left, the text with its find bar on the right.
void THelpViewer::BuildLayout()
{
    CreateContents();
    QWidget* indexPage = NewIndexPage();
    CreateTabs(indexPage);
    QWidget* textSide = NewTextSide();
    CreateSplitter(textSide);
    ConnectPanes();
}

void THelpViewer::CreateContents()
{
    contents_ = new QTreeWidget;
    contents_->setObjectName(QStringLiteral("HelpContents"));
    contents_->setAccessibleName(QStringLiteral("Contents"));
    contents_->setHeaderHidden(true);
    contents_->setRootIsDecorated(true);
    ShowKeyboardFocus(contents_);
    WrapEntries(contents_);
}

// The keyword filter above the index.
QWidget* THelpViewer::NewIndexPage()
{
    indexFilter_ = new QLineEdit;
    indexFilter_->setObjectName(QStringLiteral("HelpIndexFilter"));
    indexFilter_->setAccessibleName(QStringLiteral("Index keyword"));
    indexFilter_->setPlaceholderText(QStringLiteral("Type a keyword"));
    indexFilter_->setClearButtonEnabled(true);
    index_ = new QListView;
    index_->setObjectName(QStringLiteral("HelpIndex"));
    index_->setAccessibleName(QStringLiteral("Index"));
    indexLines_ = new THelpIndex(index_);
    index_->setModel(indexLines_);
    ShowKeyboardFocus(index_);
    WrapEntries(index_);

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(indexFilter_);
    indexLayout->addWidget(index_);
    return indexPage;
}

void THelpViewer::CreateTabs(QWidget* indexPage)
{
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("HelpTabs"));
    tabs_->setAccessibleName(QStringLiteral("Contents and index"));
    tabs_->addTab(contents_, QStringLiteral("&Contents"));
    tabs_->addTab(indexPage, QStringLiteral("&Index"));
    indexPage->setFocusProxy(indexFilter_);
    tabs_->tabBar()->installEventFilter(this);
}

// The text, read as a document, with the find bar below it.
QWidget* THelpViewer::NewTextSide()
{
    text_ = new THelpBrowser;
    // Before it is named: naming it already asks for its accessible interface.
    ReadAsDocument(text_);
    text_->setObjectName(QStringLiteral("HelpText"));
    text_->setAccessibleName(QStringLiteral("Help text"));
    text_->setOpenExternalLinks(false);
    text_->setOpenLinks(false);
    // A caret that the arrow keys move, so the text is read line by line from a chosen topic.
    text_->setTextInteractionFlags(text_->textInteractionFlags() | Qt::TextSelectableByKeyboard);

    findBar_ = new THelpFindBar(text_);
    auto* textSide = new QWidget;
    auto* textLayout = new QVBoxLayout(textSide);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->addWidget(text_);
    textLayout->addWidget(findBar_);
    return textSide;
}

void THelpViewer::CreateSplitter(QWidget* textSide)
{
    splitter_ = new QSplitter(Qt::Horizontal);
    splitter_->addWidget(tabs_);
    splitter_->addWidget(textSide);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({250, 610});
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter_);
}

void THelpViewer::ConnectPanes()
{
    // A click shows the topic and leaves the list where it is; Enter also takes the keyboard
    // to the topic's heading, to be read on from there.
    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { GoToSection(item->data(0, ANCHOR_ROLE).toString()); });
    connect(contents_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { ReadSection(item->data(0, ANCHOR_ROLE).toString()); });
    connect(index_, &QListView::clicked, this,
            [this](const QModelIndex& line) { GoToSection(THelpIndex::AnchorOf(line)); });
    connect(index_, &QListView::activated, this,
            [this](const QModelIndex& line) { ReadSection(THelpIndex::AnchorOf(line)); });
    connect(indexFilter_, &QLineEdit::textChanged, this, &THelpViewer::NarrowIndex);
    connect(indexFilter_, &QLineEdit::returnPressed, this, &THelpViewer::OpenFirstIndexEntry);
    connect(text_, &QTextBrowser::anchorClicked, this, &THelpViewer::FollowLink);
}

void THelpViewer::BindKeys()
{
    const auto bind = [this](const QKeySequence& keys, auto handler) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });
    // Esc first leaves the find bar, as in other find bars; from anywhere else it closes.
    bind(QKeySequence(Qt::Key_Escape), [this] {
        if (findBar_->isVisible() && findBar_->EntryHasFocus()) {
            findBar_->Close();
        } else {
            close();
        }
    });
    bind(QKeySequence::Find, [this] { findBar_->Open(); });
    bind(QKeySequence::FindNext, [this] { findBar_->FindNext(false); });
    bind(QKeySequence::FindPrevious, [this] { findBar_->FindNext(true); });
}

void THelpViewer::OpenContents(const QString& fileName)
{
    const QString path = FindHelpFile(fileName);
    if (path.isEmpty()) {
        loader_->Drop();
        holding_ = {};
        setWindowTitle(VIEWER_TITLE);
        ClearLists();
        ShowReport(MissingFileText(fileName));
    } else if (path != holding_.path) {
        StartLoading(path);
    }
    ShowAtContents();
    if (!placed_) {
        PlaceOnScreen();
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (!Loading()) {
        emit Opened();
    }
}

void THelpViewer::CloseFile()
{
    loader_->Drop();
    holding_ = {};
    ShowReport({});
    ClearLists();
    indexFilter_->clear();
    findBar_->Close();
    close();
}

void THelpViewer::StartLoading(const QString& path)
{
    holding_ = {THolding::Stage::Loading, path};
    setWindowTitle(VIEWER_TITLE);
    ClearLists();
    ShowReport(OpeningText(path));
    loader_->Start(path, font(), HelpStyleSheet(palette()));
}

void THelpViewer::ShowPage(THelpPage& page)
{
    if (!page.fault.isEmpty()) {
        holding_ = {};
        ShowReport(DamagedFileText(page.path, page.fault));
    } else {
        holding_ = {THolding::Stage::Shown, page.path};
        // The caption names the open file, as document windows do.
        setWindowTitle(QStringLiteral("%1 - %2").arg(VIEWER_TITLE, QFileInfo(page.path).fileName()));
        // The pane deletes the document it held when that one was its child.
        page.document->setParent(text_);
        text_->setDocument(page.document.release());
        FillContents(page);
        indexLines_->Fill(page);
        FitContentsPane();
    }
    ShowAtContents();
    emit Opened();
}

void THelpViewer::ShowReport(const QString& html)
{
    auto* report = new THelpDocument(text_);
    report->setDefaultFont(font());
    report->setDefaultStyleSheet(HelpStyleSheet(palette()));
    report->setHtml(html);
    text_->setDocument(report);
}

void THelpViewer::ClearLists()
{
    contents_->clear();
    indexLines_->Clear();
}

void THelpViewer::FillContents(const THelpPage& page)
{
    contents_->clear();
    QTreeWidgetItem* chapter = nullptr;
    for (const THeading& heading : page.headings) {
        QTreeWidgetItem* item = nullptr;
        if (heading.level == 3 && chapter != nullptr) {
            item = new QTreeWidgetItem(chapter);
        } else {
            item = new QTreeWidgetItem(contents_);
            chapter = item;
        }
        item->setText(0, heading.title);
        item->setData(0, ANCHOR_ROLE, heading.anchor);
    }
    contents_->expandAll();
}

void THelpViewer::NarrowIndex(const QString& text)
{
    indexLines_->Narrow(text);
    const QModelIndex first = indexLines_->index(0, 0);
    index_->setCurrentIndex(first);
    if (first.isValid()) {
        index_->scrollTo(first);
    }
}

void THelpViewer::OpenFirstIndexEntry()
{
    const QModelIndex line = index_->currentIndex();
    if (line.isValid()) {
        ReadSection(THelpIndex::AnchorOf(line));
    }
}

void THelpViewer::GoToSection(const QString& anchor)
{
    if (anchor.isEmpty()) {
        return;
    }
    // The caret goes to the heading first, so what is read from the caret starts there.
    const int heading = AnchorPosition(*text_->document(), anchor);
    if (heading >= 0) {
        QTextCursor cursor(text_->document());
        cursor.setPosition(heading);
        text_->setTextCursor(cursor);
    }
    text_->scrollToAnchor(anchor);
}

void THelpViewer::ReadSection(const QString& anchor)
{
    GoToSection(anchor);
    text_->setFocus(Qt::OtherFocusReason);
}

void THelpViewer::FollowLink(const QUrl& url)
{
    // Only links to a place inside the open file are followed.
    const bool insideFile = url.isRelative() && url.path().isEmpty() && url.hasFragment();
    if (insideFile) {
        GoToSection(url.fragment());
    }
}

void THelpViewer::ShowAtContents()
{
    tabs_->setCurrentIndex(tabs_->indexOf(contents_));
    contents_->setCurrentItem(nullptr);
    contents_->clearSelection();
    indexFilter_->clear();
    index_->setCurrentIndex({});
    index_->clearSelection();
    text_->moveCursor(QTextCursor::Start);
    text_->verticalScrollBar()->setValue(0);
}

void THelpViewer::PlaceOnScreen()
{
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    setGeometry(HelpWindowPlace(screen->availableGeometry(), PREFERRED_SIZE));
    // On a small screen the text keeps most of the width.
    splitter_->setSizes({width() * 3 / 10, width() * 7 / 10});
    placed_ = true;
}

void THelpViewer::FitContentsPane()
{
    // An entry's width on one line: its text, the margins the style draws beside it, and in
    // the contents its indentation.
    const int margins = 2 * (contents_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, contents_) + 1);
    int longest = 0;
    for (QTreeWidgetItemIterator item(contents_); *item != nullptr; ++item) {
        int depth = 1;
        for (const QTreeWidgetItem* above = (*item)->parent(); above != nullptr; above = above->parent()) {
            ++depth;
        }
        const int text = contents_->fontMetrics().horizontalAdvance((*item)->text(0));
        longest = std::max(longest, depth * contents_->indentation() + text + margins);
    }
    const QAbstractItemModel& keywords = *indexLines_->sourceModel();
    for (int row = 0; row < keywords.rowCount(); ++row) {
        const QString line = keywords.index(row, 0).data().toString();
        longest = std::max(longest, index_->fontMetrics().horizontalAdvance(line) + margins);
    }
    // Around the list: the tab page's frame and margins, and the scroll bar.
    const int around = tabs_->width() - contents_->viewport()->width();
    const int pane = std::min(longest + around, width() / 3);
    splitter_->setSizes({pane, splitter_->width() - splitter_->handleWidth() - pane});
}

// A tab's mnemonic, Alt+C or Alt+I, takes the keyboard into its page as well: from the text
// there is no other short way back, as Tab first walks the text's links.
bool THelpViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabs_->tabBar() && event->type() == QEvent::Shortcut) {
        const QKeySequence keys = static_cast<QShortcutEvent*>(event)->key();
        for (int tab = 0; tab < tabs_->count(); ++tab) {
            if (QKeySequence::mnemonic(tabs_->tabText(tab)) == keys) {
                tabs_->setCurrentIndex(tab);
                tabs_->currentWidget()->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void THelpViewer::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The page's colours are taken from the palette when it is laid out: a new desktop palette
    // lays it out again.
    if (event->type() == QEvent::PaletteChange && holding_.stage == THolding::Stage::Shown) {
        StartLoading(holding_.path);
    }
}

}  // namespace pondrix
