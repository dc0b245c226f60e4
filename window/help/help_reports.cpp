// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help/help_reports.h"

#include "window/help/help_file_find.h"

namespace pondrix {

// Builds the HTML for the pages shown in place of help text, each a fixed template with the
// caller's values filled in. File names, paths and reasons are HTML-escaped first, so a name
// holding < or & shows as typed and cannot become markup.
QString OpeningText(const QString& path)
{
    return QStringLiteral("<p>Opening the help file <tt>%1</tt> ...</p>").arg(path.toHtmlEscaped());
}

QString MissingFileText(const QString& fileName)
{
    QString places;
    for (const QString& place : HelpFilePlaces(fileName)) {
        places += QStringLiteral("<li><tt>%1</tt></li>").arg(place.toHtmlEscaped());
    }
    // One arg call fills both markers in a single pass; with chained calls, a %2 inside the file
    // name would be replaced by the list.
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

}  // namespace pondrix
