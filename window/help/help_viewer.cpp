// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_viewer.h"

#include "help_look.h"
#include "help_page.h"
#include "help_text_access.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace pondrix {

namespace {

const QString VIEWER_TITLE = QStringLiteral("Pondrix Help");
const QSize PREFERRED_SIZE(860, 620);
constexpr int ANCHOR_ROLE = Qt::UserRole;

// The places a bare help file name is looked for, in order.
QStringList HelpFilePlaces(const QString& fileName)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {
        programDir.filePath(fileName),
        QDir::cleanPath(programDir.filePath(QStringLiteral(PONDRIX_DATA_FROM_PROGRAM "/") + fileName)),
        QDir(QDir::currentPath()).filePath(fileName),
    };
}

// The text pane. The page arrives as a finished document, so the pane itself never loads
// anything: not the page, not a picture, not a style sheet.
class THelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// The contents and index lists show where the keyboard is: a frame in the highlight colour
// while they have the focus, and a current line as soon as they are reached by keyboard.
class TFocusShower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            const bool byKeyboard =
                reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
            auto* view = static_cast<QAbstractItemView*>(watched);
            if (byKeyboard && !view->currentIndex().isValid()) {
                const QModelIndex first = FirstShown(*view);
                if (first.isValid()) {
                    view->setCurrentIndex(first);
                }
            }
            // The list's own focus event comes after this one, and a screen reader would say
            // only the list; once both are out, the current line is told as focused too.
            QTimer::singleShot(0, view, [view] { AnnounceCurrent(*view); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void AnnounceCurrent(QAbstractItemView& view)
    {
        const QModelIndex current = view.currentIndex();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&view);
        if (!view.hasFocus() || !current.isValid() || face == nullptr) {
            return;
        }
        const QPoint centre = view.viewport()->mapToGlobal(view.visualRect(current).center());
        QAccessibleInterface* line = face->childAt(centre.x(), centre.y());
        const int child = line != nullptr ? face->indexOfChild(line) : -1;
        if (child < 0) {
            return;
        }
        QAccessibleEvent focus(&view, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }

    static QModelIndex FirstShown(const QAbstractItemView& view)
    {
        for (int row = 0; row < view.model()->rowCount(view.rootIndex()); ++row) {
            const QModelIndex index = view.model()->index(row, 0, view.rootIndex());
            if (!view.visualRect(index).isEmpty()) {
                return index;
            }
        }
        return {};
    }
};

// Entries of the contents and index lists wrap onto more lines where their pane is too narrow
// for them, instead of being cut; the rows are laid out again when the pane changes width.
class TWrappedEntries : public QStyledItemDelegate {
public:
    explicit TWrappedEntries(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view)
    {
        view->setItemDelegate(this);
        view->viewport()->installEventFilter(this);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem wrapped = option;
        wrapped.rect = QRect(0, 0, std::max(1, TextSpace(index)), 1);
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            const auto* resize = static_cast<QResizeEvent*>(event);
            if (resize->size().width() != resize->oldSize().width()) {
                view_->doItemsLayout();
            }
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    // The width an entry's row has: the list's, less a tree's indentation at the entry's depth.
    int TextSpace(const QModelIndex& index) const
    {
        int width = view_->viewport()->width();
        if (const auto* tree = qobject_cast<const QTreeView*>(view_)) {
            int depth = tree->rootIsDecorated() ? 1 : 0;
            for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) {
                ++depth;
            }
            width -= depth * tree->indentation();
        }
        return width;
    }

    QAbstractItemView* view_;
};

const QString FOCUS_FRAME = QStringLiteral("%1:focus { border: 2px solid palette(highlight); }");

void ShowFocus(QAbstractItemView* view, TFocusShower* shower)
{
    view->setStyleSheet(FOCUS_FRAME.arg(QString::fromLatin1(view->metaObject()->className())));
    view->installEventFilter(shower);
}

QString MissingFileText(const QString& fileName)
{
    QString places;
    for (const QString& place : HelpFilePlaces(fileName)) {
        places += QStringLiteral("<li><tt>%1</tt></li>").arg(place.toHtmlEscaped());
    }
    return QStringLiteral(
               "<h2>The help file could not be found</h2>"
               "<p>The help file <b>%1</b> was not found. These places were searched:</p>"
               "<ul>%2</ul>"
               "<p>Put the file in one of them and press Help again.</p>")
        .arg(fileName.toHtmlEscaped(), places);
}

QString DamagedFileText(const QString& path, const QString& reason)
{
    return QStringLiteral(
               "<h2>The help file is damaged</h2>"
               "<p>The help file <tt>%1</tt> is damaged and cannot be shown: %2.</p>")
        .arg(path.toHtmlEscaped(), reason.toHtmlEscaped());
}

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

QString OpeningText(const QString& path)
{
    return QStringLiteral("<p>Opening the help file <tt>%1</tt> ...</p>").arg(path.toHtmlEscaped());
}

}  // namespace

QString FindHelpFile(const QString& fileName)
{
    if (fileName.isEmpty()) {
        return {};
    }
    for (const QString& place : HelpFilePlaces(fileName)) {
        if (QFileInfo::exists(place)) {
            return place;
        }
    }
    return {};
}

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window)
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
}

THelpViewer::~THelpViewer()
{
    // A load still running holds no pointer to this window, but its thread must end first.
    for (QThread* loader : findChildren<QThread*>(Qt::FindDirectChildrenOnly)) {
        loader->wait();
    }
}

void THelpViewer::BuildLayout()
{
    auto* shower = new TFocusShower(this);
    Contents = new QTreeWidget;
    Contents->setObjectName(QStringLiteral("HelpContents"));
    Contents->setAccessibleName(QStringLiteral("Contents"));
    Contents->setHeaderHidden(true);
    Contents->setRootIsDecorated(true);
    ShowFocus(Contents, shower);
    Contents->setWordWrap(true);
    new TWrappedEntries(Contents);

    IndexFilter = new QLineEdit;
    IndexFilter->setObjectName(QStringLiteral("HelpIndexFilter"));
    IndexFilter->setAccessibleName(QStringLiteral("Index keyword"));
    IndexFilter->setPlaceholderText(QStringLiteral("Type a keyword"));
    IndexFilter->setClearButtonEnabled(true);
    Index = new QListWidget;
    Index->setObjectName(QStringLiteral("HelpIndex"));
    Index->setAccessibleName(QStringLiteral("Index"));
    ShowFocus(Index, shower);
    Index->setWordWrap(true);
    new TWrappedEntries(Index);

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(IndexFilter);
    indexLayout->addWidget(Index);

    Tabs = new QTabWidget;
    Tabs->setObjectName(QStringLiteral("HelpTabs"));
    Tabs->setAccessibleName(QStringLiteral("Contents and index"));
    Tabs->addTab(Contents, QStringLiteral("Contents"));
    Tabs->addTab(indexPage, QStringLiteral("Index"));

    Text = new THelpBrowser;
    // Before it is named: naming it already asks for its accessible interface.
    ReadAsDocument(Text);
    Text->setObjectName(QStringLiteral("HelpText"));
    Text->setAccessibleName(QStringLiteral("Help text"));
    Text->setOpenExternalLinks(false);
    Text->setOpenLinks(false);
    // A caret that the arrow keys move, so the text is read line by line from a chosen topic.
    Text->setTextInteractionFlags(Text->textInteractionFlags() | Qt::TextSelectableByKeyboard);

    BuildFindBar();
    auto* textSide = new QWidget;
    auto* textLayout = new QVBoxLayout(textSide);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->addWidget(Text);
    textLayout->addWidget(FindBar);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(Tabs);
    splitter->addWidget(textSide);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 610});
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    // A click shows the topic and leaves the list where it is; Enter also takes the keyboard
    // to the topic's heading, to be read on from there.
    connect(Contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { GoToSection(item->data(0, ANCHOR_ROLE).toString()); });
    connect(Contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { ReadSection(item->data(0, ANCHOR_ROLE).toString()); });
    connect(Index, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { GoToSection(item->data(ANCHOR_ROLE).toString()); });
    connect(Index, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { ReadSection(item->data(ANCHOR_ROLE).toString()); });
    connect(IndexFilter, &QLineEdit::textChanged, this, &THelpViewer::FilterIndex);
    connect(IndexFilter, &QLineEdit::returnPressed, this, &THelpViewer::OpenFirstIndexEntry);
    connect(Text, &QTextBrowser::anchorClicked, this, &THelpViewer::FollowLink);
}

void THelpViewer::BuildFindBar()
{
    FindBar = new QWidget;
    FindBar->setObjectName(QStringLiteral("HelpFindBar"));
    FindText = new QLineEdit;
    FindText->setObjectName(QStringLiteral("HelpFind"));
    FindText->setAccessibleName(QStringLiteral("Find in the help text"));
    auto* label = new QLabel(QStringLiteral("&Find:"));
    label->setBuddy(FindText);
    FindState = new QLabel;
    FindState->setObjectName(QStringLiteral("HelpFindState"));
    auto* layout = new QHBoxLayout(FindBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(FindText, 1);
    layout->addWidget(FindState);
    FindBar->hide();

    connect(FindText, &QLineEdit::returnPressed, this, [this] { FindNext(false); });
    // Typing searches on from where the last match began, so the match grows in place.
    connect(FindText, &QLineEdit::textEdited, this, [this] {
        QTextCursor cursor = Text->textCursor();
        cursor.setPosition(cursor.selectionStart());
        Text->setTextCursor(cursor);
        FindNext(false);
    });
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
        if (FindBar->isVisible() && FindText->hasFocus()) {
            HideFindBar();
        } else {
            close();
        }
    });
    bind(QKeySequence::Find, [this] { ShowFindBar(); });
    bind(QKeySequence::FindNext, [this] { FindNext(false); });
    bind(QKeySequence::FindPrevious, [this] { FindNext(true); });
}

void THelpViewer::OpenContents(const QString& fileName)
{
    const QString path = FindHelpFile(fileName);
    if (path.isEmpty()) {
        ++generation_;
        ShowMissingFile(fileName);
    } else if (path != heldFile_ && !(loading_ && path == loadingFile_)) {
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
    if (!loading_) {
        emit Opened();
    }
}

void THelpViewer::CloseFile()
{
    ++generation_;
    loading_ = false;
    loadingFile_.clear();
    heldFile_.clear();
    ShowReport({});
    Contents->clear();
    Index->clear();
    IndexFilter->clear();
    HideFindBar();
    close();
}

void THelpViewer::StartLoading(const QString& path)
{
    const int generation = ++generation_;
    loading_ = true;
    loadingFile_ = path;
    heldFile_.clear();
    setWindowTitle(VIEWER_TITLE);
    Contents->clear();
    Index->clear();
    ShowReport(OpeningText(path));

    auto page = std::make_shared<THelpPage>();
    QThread* const home = thread();
    QThread* loader = QThread::create([page, path, home, font = font(), styleSheet = HelpStyleSheet(palette())] {
        *page = LoadHelpPage(path, font, styleSheet);
        if (page->document) {
            page->document->moveToThread(home);
        }
    });
    loader->setParent(this);
    connect(loader, &QThread::finished, loader, &QObject::deleteLater);
    connect(loader, &QThread::finished, this, [this, page, generation] {
        if (generation == generation_) {
            ShowPage(*page);
        }
    });
    loader->start();
}

void THelpViewer::ShowPage(THelpPage& page)
{
    loading_ = false;
    loadingFile_.clear();
    if (!page.fault.isEmpty()) {
        ShowReport(DamagedFileText(page.path, page.fault));
    } else {
        heldFile_ = page.path;
        // The caption names the open file, as document windows do.
        setWindowTitle(QStringLiteral("%1 - %2").arg(VIEWER_TITLE, QFileInfo(page.path).fileName()));
        // The pane deletes the document it held when that one was its child.
        page.document->setParent(Text);
        Text->setDocument(page.document.release());
        FillContents(page);
        FillIndex(page);
        FitContentsPane();
    }
    ShowAtContents();
    emit Opened();
}

void THelpViewer::ShowReport(const QString& html)
{
    auto* report = new THelpDocument(Text);
    report->setDefaultFont(font());
    report->setDefaultStyleSheet(HelpStyleSheet(palette()));
    report->setHtml(html);
    Text->setDocument(report);
}

void THelpViewer::ShowMissingFile(const QString& fileName)
{
    loading_ = false;
    loadingFile_.clear();
    heldFile_.clear();
    setWindowTitle(VIEWER_TITLE);
    Contents->clear();
    Index->clear();
    ShowReport(MissingFileText(fileName));
}

void THelpViewer::FillContents(const THelpPage& page)
{
    Contents->clear();
    QTreeWidgetItem* chapter = nullptr;
    for (const THeading& heading : page.headings) {
        QTreeWidgetItem* item = nullptr;
        if (heading.level == 3 && chapter != nullptr) {
            item = new QTreeWidgetItem(chapter);
        } else {
            item = new QTreeWidgetItem(Contents);
            chapter = item;
        }
        item->setText(0, heading.title);
        item->setData(0, ANCHOR_ROLE, heading.anchor);
    }
    Contents->expandAll();
}

void THelpViewer::FillIndex(const THelpPage& page)
{
    QHash<QString, QString> sectionTitles;
    for (const THeading& heading : page.headings) {
        sectionTitles.insert(heading.anchor, heading.title);
    }
    QList<TKeyword> keywords = page.keywords;
    std::stable_sort(keywords.begin(), keywords.end(), [](const TKeyword& x, const TKeyword& y) {
        return x.text.compare(y.text, Qt::CaseInsensitive) < 0;
    });
    QHash<QString, int> uses;
    for (const TKeyword& keyword : keywords) {
        ++uses[keyword.text];
    }

    Index->clear();
    for (const TKeyword& keyword : keywords) {
        // A keyword that leads to several sections names the section on each line.
        const QString label = uses.value(keyword.text) > 1
                                  ? QStringLiteral("%1 (%2)").arg(keyword.text, sectionTitles.value(keyword.anchor))
                                  : keyword.text;
        auto* item = new QListWidgetItem(label, Index);
        item->setData(ANCHOR_ROLE, keyword.anchor);
    }
}

void THelpViewer::FilterIndex(const QString& text)
{
    QListWidgetItem* first = nullptr;
    for (int row = 0; row < Index->count(); ++row) {
        QListWidgetItem* item = Index->item(row);
        const bool shown = item->text().contains(text, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && first == nullptr) {
            first = item;
        }
    }
    Index->setCurrentItem(first);
    if (first != nullptr) {
        Index->scrollToItem(first);
    }
}

void THelpViewer::OpenFirstIndexEntry()
{
    QListWidgetItem* item = Index->currentItem();
    if (item == nullptr || item->isHidden()) {
        return;
    }
    ReadSection(item->data(ANCHOR_ROLE).toString());
}

void THelpViewer::GoToSection(const QString& anchor)
{
    if (anchor.isEmpty()) {
        return;
    }
    // The caret goes to the heading first, so what is read from the caret starts there.
    const int heading = AnchorPosition(*Text->document(), anchor);
    if (heading >= 0) {
        QTextCursor cursor(Text->document());
        cursor.setPosition(heading);
        Text->setTextCursor(cursor);
    }
    Text->scrollToAnchor(anchor);
}

void THelpViewer::ReadSection(const QString& anchor)
{
    GoToSection(anchor);
    Text->setFocus(Qt::OtherFocusReason);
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
    Tabs->setCurrentIndex(Tabs->indexOf(Contents));
    Contents->setCurrentItem(nullptr);
    Contents->clearSelection();
    IndexFilter->clear();
    Index->setCurrentItem(nullptr);
    Index->clearSelection();
    Text->moveCursor(QTextCursor::Start);
    Text->verticalScrollBar()->setValue(0);
}

void THelpViewer::ShowFindBar()
{
    FindBar->show();
    FindText->setFocus(Qt::ShortcutFocusReason);
    FindText->selectAll();
}

void THelpViewer::HideFindBar()
{
    FindState->clear();
    FindBar->hide();
    Text->setFocus(Qt::OtherFocusReason);
}

void THelpViewer::FindNext(bool backward)
{
    const QString wanted = FindText->text();
    if (wanted.isEmpty()) {
        FindState->clear();
        return;
    }
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = Text->find(wanted, flags);
    if (!found) {
        // Past the last match the search starts again from the other end.
        const QTextCursor kept = Text->textCursor();
        Text->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
        found = Text->find(wanted, flags);
        if (!found) {
            Text->setTextCursor(kept);
        }
    }
    FindState->setText(found ? QString() : QStringLiteral("Not found"));
}

void THelpViewer::PlaceOnScreen()
{
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    setGeometry(HelpWindowPlace(screen->availableGeometry(), PREFERRED_SIZE));
    // On a small screen the text keeps most of the width.
    if (auto* splitter = findChild<QSplitter*>()) {
        splitter->setSizes({width() * 3 / 10, width() * 7 / 10});
    }
    placed_ = true;
}

void THelpViewer::FitContentsPane()
{
    auto* splitter = findChild<QSplitter*>();
    if (splitter == nullptr) {
        return;
    }
    // An entry's width on one line: its text, the margins the style draws beside it, and in
    // the contents its indentation.
    const int margins = 2 * (Contents->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Contents) + 1);
    int longest = 0;
    for (QTreeWidgetItemIterator item(Contents); *item != nullptr; ++item) {
        int depth = 1;
        for (const QTreeWidgetItem* above = (*item)->parent(); above != nullptr; above = above->parent()) {
            ++depth;
        }
        const int text = Contents->fontMetrics().horizontalAdvance((*item)->text(0));
        longest = std::max(longest, depth * Contents->indentation() + text + margins);
    }
    for (int row = 0; row < Index->count(); ++row) {
        longest = std::max(longest, Index->fontMetrics().horizontalAdvance(Index->item(row)->text()) + margins);
    }
    // Around the list: the tab page's frame and margins, and the scroll bar.
    const int around = Tabs->width() - Contents->viewport()->width();
    const int pane = std::min(longest + around, width() / 3);
    splitter->setSizes({pane, splitter->width() - splitter->handleWidth() - pane});
}

void THelpViewer::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The page's colours are taken from the palette when it is laid out: a new desktop palette
    // lays it out again.
    if (event->type() == QEvent::PaletteChange && !heldFile_.isEmpty() && !loading_) {
        const QString path = heldFile_;
        StartLoading(path);
    }
}

}  // namespace pondrix
