// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A help page made ready away from the window: the file read and checked, its text laid
// out into a document, its contents and index gathered.
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextDocument>

#include <memory>

namespace pondrix {

// A document that shows only its own text: it loads no image, style sheet or other resource,
// whatever the markup names; a picture shows as nothing.
class THelpDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

// A heading of the help text that the contents list shows.
struct THeading {
    int level;
    QString title;
    QString anchor;
};

// An index line: a keyword and the anchor of the section it leads to.
struct TKeyword {
    QString text;
    QString anchor;
};

struct THelpPage {
    QString path;
    QString fault;  // why the file cannot be shown; empty when document holds it
    std::unique_ptr<THelpDocument> document;
    QList<THeading> headings;  // second and third level, in reading order
    QList<TKeyword> keywords;  // in the order the file declares them
};

// Reads, checks and lays out the file at path. Safe to run on any thread: it touches nothing
// but the page it returns.
THelpPage LoadHelpPage(const QString& path, const QFont& font, const QString& styleSheet);

}  // namespace pondrix
