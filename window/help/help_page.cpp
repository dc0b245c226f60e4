// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help/help_page.h"

#include "window/help/help_file_read.h"
#include "window/help/help_limits.h"
#include "window/help/help_markup_check.h"

#include <QHash>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocumentFragment>

namespace pondrix {

// Turns a help file into a page: a laid-out document, its headings and its index keywords.
// LoadHelpPage runs the steps from cheap to costly and stops at the first fault, so layout only
// starts on text that has passed every limit. Keywords come from the raw markup, headings from the
// finished document.
QVariant THelpDocument::loadResource(int type, const QUrl&)
{
    // The text layout reads an image file itself when the document gives it no image, so
    // every picture is answered with one blank pixel instead.
    if (type == QTextDocument::ImageResource) {
        // Made once, on first use, which the language keeps orderly even when several loads run on
        // different threads. A QImage, unlike a QPixmap, may be used away from the window's
        // thread.
        static const QImage blank = [] {
            QImage pixel(1, 1, QImage::Format_ARGB32);
            pixel.fill(Qt::transparent);
            return pixel;
        }();
        return blank;
    }
    // Other resources, such as a linked style sheet, get an invalid value and so add nothing.
    return {};
}

namespace {

// An anchor belongs to a piece of text within the block, not to the block, so the pieces are
// searched in order. A heading without one gives an empty string.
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

QList<THeading> HeadingsOf(const QTextDocument& document)
{
    QList<THeading> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        // Only the second and third levels are listed; h1 and those below h3 are left out.
        if (level == 2 || level == 3) {
            headings.append({level, block.text().trimmed(), FirstAnchorOf(block)});
        }
    }
    return headings;
}

// Keywords are declared in the help file as
//   <meta name="keywords" data-section="anchor" content="one; two; three">
// and kept here as written, markup and entities included.
QList<TKeyword> RawKeywordsOf(const QString& html)
{
    static const QRegularExpression metaTag(QStringLiteral("<meta\\b[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attribute(QStringLiteral("([\\w-]+)\\s*=\\s*\"([^\"]*)\""));
    QList<TKeyword> keywords;
    for (const auto& tag : metaTag.globalMatch(html)) {
        QHash<QString, QString> attributes;
        for (const auto& pair : attribute.globalMatch(tag.captured(0))) {
            // Names are put in lower case for the lookups below; of a repeated attribute the last
            // value stays.
            attributes.insert(pair.captured(1).toLower(), pair.captured(2));
        }
        const QString section = attributes.value(QStringLiteral("data-section"));
        if (attributes.value(QStringLiteral("name")).toLower() != QLatin1String("keywords") || section.isEmpty()) {
            continue;
        }
        for (const QString& piece : attributes.value(QStringLiteral("content")).split(u';', Qt::SkipEmptyParts)) {
            keywords.append({piece, section});
            // Tested after adding, so the list can reach one more than the limit, 1001 for 1000,
            // and its size alone tells LoadHelpPage that there were too many.
            if (keywords.size() > THelpLimits::MAX_KEYWORDS) {
                return keywords;  // already too many: the rest need not be read
            }
        }
    }
    return keywords;
}

QList<TKeyword> PlainKeywords(const QList<TKeyword>& raw)
{
    QList<TKeyword> keywords;
    for (const TKeyword& keyword : raw) {
        const QString text = QTextDocumentFragment::fromHtml(keyword.text).toPlainText().trimmed();
        // A piece of blanks is not empty when split off, only once trimmed: "one; ; two" gives two
        // keywords.
        if (!text.isEmpty()) {
            keywords.append({text, keyword.anchor});
        }
    }
    return keywords;
}

}  // namespace

THelpPage LoadHelpPage(const QString& path, const QFont& font, const QString& styleSheet)
{
    THelpPage page;
    page.path = path;
    THelpText text = ReadHelpText(path);
    // The markup is only measured when reading succeeded, and a reading fault is passed on as it
    // is. A page with a fault has no document, headings or keywords.
    page.fault = text.fault.isEmpty() ? MarkupFault(text.html) : text.fault;
    if (!page.fault.isEmpty()) {
        return page;
    }
    const QList<TKeyword> raw = RawKeywordsOf(text.html);
    if (raw.size() > THelpLimits::MAX_KEYWORDS) {
        page.fault = QStringLiteral("it has more than %1 index keywords").arg(THelpLimits::MAX_KEYWORDS);
        return page;
    }
    // The style sheet must be set before the HTML, as it is applied while the HTML is read in. The
    // document must be this class for its pictures to be answered with the blank pixel.
    page.document = std::make_unique<THelpDocument>();
    page.document->setDefaultFont(font);
    page.document->setDefaultStyleSheet(styleSheet);
    page.document->setHtml(text.html);
    page.headings = HeadingsOf(*page.document);
    page.keywords = PlainKeywords(raw);
    return page;
}

}  // namespace pondrix
