#include "help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace pondrix {

namespace {

const QString VIEWER_TITLE = QStringLiteral("Pondrix Help");
constexpr int HELP_FONT_PIXELS = 13;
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

// A text pane that shows local content only: it fetches nothing from the network and
// follows no link by itself.
class THelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        const QString scheme = name.scheme();
        const bool local = scheme.isEmpty() || scheme == QLatin1String("file")
                           || scheme == QLatin1String("qrc");
        return local ? QTextBrowser::loadResource(type, name) : QVariant();
    }
};

// A heading of the help text that the contents list shows.
struct THeading {
    int level;
    QString title;
    QString anchor;
};

QString FirstAnchorOf(const QTextBlock& block)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QStringList names = it.fragment().charFormat().anchorNames();
        if (!names.isEmpty()) {
            return names.first();
        }
    }
    return {};
}

// The second- and third-level headings of the document, in reading order.
QList<THeading> HeadingsOf(const QTextDocument& document)
{
    QList<THeading> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 2 || level == 3) {
            headings.append({level, block.text().trimmed(), FirstAnchorOf(block)});
        }
    }
    return headings;
}

// An index line: a keyword and the anchor of the section it leads to.
struct TKeyword {
    QString text;
    QString anchor;
};

// Keywords are declared in the help file as
//   <meta name="keywords" data-section="anchor" content="one; two; three">
QList<TKeyword> KeywordsOf(const QString& html)
{
    static const QRegularExpression metaTag(QStringLiteral("<meta\\b[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attribute(QStringLiteral("([\\w-]+)\\s*=\\s*\"([^\"]*)\""));
    QList<TKeyword> keywords;
    for (const auto& tag : metaTag.globalMatch(html)) {
        QHash<QString, QString> attributes;
        for (const auto& pair : attribute.globalMatch(tag.captured(0))) {
            attributes.insert(pair.captured(1).toLower(), pair.captured(2));
        }
        const QString section = attributes.value(QStringLiteral("data-section"));
        if (attributes.value(QStringLiteral("name")).toLower() != QLatin1String("keywords")
            || section.isEmpty()) {
            continue;
        }
        const QString content = attributes.value(QStringLiteral("content"));
        for (const QString& piece : content.split(u';', Qt::SkipEmptyParts)) {
            const QString keyword = QTextDocumentFragment::fromHtml(piece).toPlainText().trimmed();
            if (!keyword.isEmpty()) {
                keywords.append({keyword, section});
            }
        }
    }
    return keywords;
}

QString MissingFileText(const QString& fileName)
{
    QString places;
    for (const QString& place : HelpFilePlaces(fileName)) {
        places += QStringLiteral("<li><tt>%1</tt></li>").arg(place.toHtmlEscaped());
    }
    return QStringLiteral("<h2>The help file could not be found</h2>"
                          "<p>The help file <b>%1</b> was not found. These places were searched:</p>"
                          "<ul>%2</ul>"
                          "<p>Put the file in one of them and press Help again.</p>")
        .arg(fileName.toHtmlEscaped(), places);
}

QString UnreadableFileText(const QString& path)
{
    return QStringLiteral("<h2>The help file could not be read</h2>"
                          "<p>The help file <tt>%1</tt> exists but could not be opened.</p>")
        .arg(path.toHtmlEscaped());
}

}  // namespace

QString FindHelpFile(const QString& fileName)
{
    if (fileName.isEmpty()) {
        return {};
    }
    for (const QString& place : HelpFilePlaces(fileName)) {
        if (QFileInfo(place).isFile()) {
            return place;
        }
    }
    return {};
}

THelpViewer::THelpViewer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(VIEWER_TITLE);
    // Help is read at length: larger type than the compact main window's.
    QFont readable = font();
    readable.setPixelSize(HELP_FONT_PIXELS);
    setFont(readable);
    BuildLayout();
    resize(860, 620);
}

void THelpViewer::BuildLayout()
{
    Contents = new QTreeWidget;
    Contents->setObjectName(QStringLiteral("HelpContents"));
    Contents->setHeaderHidden(true);
    Contents->setRootIsDecorated(true);

    IndexFilter = new QLineEdit;
    IndexFilter->setObjectName(QStringLiteral("HelpIndexFilter"));
    IndexFilter->setPlaceholderText(QStringLiteral("Type a keyword"));
    IndexFilter->setClearButtonEnabled(true);
    Index = new QListWidget;
    Index->setObjectName(QStringLiteral("HelpIndex"));

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(IndexFilter);
    indexLayout->addWidget(Index);

    Tabs = new QTabWidget;
    Tabs->setObjectName(QStringLiteral("HelpTabs"));
    Tabs->addTab(Contents, QStringLiteral("Contents"));
    Tabs->addTab(indexPage, QStringLiteral("Index"));

    Text = new THelpBrowser;
    Text->setObjectName(QStringLiteral("HelpText"));
    Text->setOpenExternalLinks(false);
    Text->setOpenLinks(false);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(Tabs);
    splitter->addWidget(Text);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 610});
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    const auto openContentsItem = [this](QTreeWidgetItem* item) {
        GoToSection(item->data(0, ANCHOR_ROLE).toString());
    };
    connect(Contents, &QTreeWidget::itemClicked, this, openContentsItem);
    connect(Contents, &QTreeWidget::itemActivated, this, openContentsItem);
    const auto openIndexItem = [this](QListWidgetItem* item) {
        GoToSection(item->data(ANCHOR_ROLE).toString());
    };
    connect(Index, &QListWidget::itemClicked, this, openIndexItem);
    connect(Index, &QListWidget::itemActivated, this, openIndexItem);
    connect(IndexFilter, &QLineEdit::textChanged, this, &THelpViewer::FilterIndex);
    connect(IndexFilter, &QLineEdit::returnPressed, this, &THelpViewer::OpenFirstIndexEntry);
    connect(Text, &QTextBrowser::anchorClicked, this, &THelpViewer::FollowLink);
}

void THelpViewer::OpenContents(const QString& fileName)
{
    const QString path = FindHelpFile(fileName);
    setWindowTitle(VIEWER_TITLE);
    if (path.isEmpty()) {
        ShowMissingFile(fileName);
    } else {
        LoadFile(path);
    }
    ShowAtContents();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void THelpViewer::CloseFile()
{
    Text->clear();
    Contents->clear();
    Index->clear();
    IndexFilter->clear();
    close();
}

void THelpViewer::LoadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Contents->clear();
        Index->clear();
        Text->setHtml(UnreadableFileText(path));
        return;
    }
    const QString html = QString::fromUtf8(file.readAll());
    // The caption names the open file, as document windows do.
    setWindowTitle(QStringLiteral("%1 - %2").arg(VIEWER_TITLE, QFileInfo(path).fileName()));
    Text->setSearchPaths({QFileInfo(path).absolutePath()});
    Text->setHtml(html);
    FillContents();
    FillIndex(html);
}

void THelpViewer::ShowMissingFile(const QString& fileName)
{
    Contents->clear();
    Index->clear();
    Text->setSearchPaths({});
    Text->setHtml(MissingFileText(fileName));
}

void THelpViewer::FillContents()
{
    Contents->clear();
    QTreeWidgetItem* chapter = nullptr;
    for (const THeading& heading : HeadingsOf(*Text->document())) {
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

void THelpViewer::FillIndex(const QString& html)
{
    QHash<QString, QString> sectionTitles;
    for (const THeading& heading : HeadingsOf(*Text->document())) {
        sectionTitles.insert(heading.anchor, heading.title);
    }
    QList<TKeyword> keywords = KeywordsOf(html);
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
                                  ? QStringLiteral("%1 (%2)").arg(
                                        keyword.text, sectionTitles.value(keyword.anchor))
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
    GoToSection(item->data(ANCHOR_ROLE).toString());
}

void THelpViewer::GoToSection(const QString& anchor)
{
    if (!anchor.isEmpty()) {
        Text->scrollToAnchor(anchor);
    }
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

}  // namespace pondrix
