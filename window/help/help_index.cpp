// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help/help_index.h"

#include "window/help/help_page.h"

#include <QHash>

#include <algorithm>

namespace pondrix {

namespace {

// Holds one line per keyword in an inner item model and shows it through the filter of the proxy
// itself. The section's anchor travels with each line under this role, written by Fill and read
// back by AnchorOf, so both must use the same one. Narrowing hides lines without removing them.
constexpr int ANCHOR_ROLE = Qt::UserRole;

}  // namespace

THelpIndex::THelpIndex(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSourceModel(&keywords_);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

void THelpIndex::Fill(const THelpPage& page)
{
    QHash<QString, QString> sectionTitles;
    for (const THeading& heading : page.headings) {
        sectionTitles.insert(heading.anchor, heading.title);
    }
    // Lines of one keyword stay in the order the file gives them.
    QList<TKeyword> keywords = page.keywords;
    std::stable_sort(keywords.begin(), keywords.end(), [](const TKeyword& x, const TKeyword& y) {
        return x.text.compare(y.text, Qt::CaseInsensitive) < 0;
    });
    // Counted in full before a line is made, since the first line of a repeated keyword needs its
    // section too: "print" used twice gives "print (Setup)" and "print (Paper)". The count minds
    // case, unlike the sort.
    QHash<QString, int> uses;
    for (const TKeyword& keyword : keywords) {
        ++uses[keyword.text];
    }

    Clear();
    for (const TKeyword& keyword : keywords) {
        const QString label = uses.value(keyword.text) > 1
                                  ? QStringLiteral("%1 (%2)").arg(keyword.text, sectionTitles.value(keyword.anchor))
                                  : keyword.text;
        auto* line = new QStandardItem(label);
        line->setData(keyword.anchor, ANCHOR_ROLE);
        line->setEditable(false);
        keywords_.appendRow(line);
    }
}

void THelpIndex::Clear() { keywords_.clear(); }

// The text is matched literally, so "." or "*" typed by the user has no special meaning.
void THelpIndex::Narrow(const QString& text) { setFilterFixedString(text); }

QString THelpIndex::AnchorOf(const QModelIndex& line) { return line.data(ANCHOR_ROLE).toString(); }

}  // namespace pondrix
