// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/kept_list_name.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTimeZone>

namespace pondrix {

namespace {

// Builds the file names of kept lists and reads the start time back out of them. The format here,
// the pattern below and the two formats in KeptListStart describe one stamp and must change
// together. IsKeptListName relies on KeptListStart, so a name of the right shape with an
// impossible date, such as month 13, is refused too.
constexpr QLatin1String STAMP_FORMAT("yyyy-MM-ddTHH-mm-ss.zzz");

const QRegularExpression& NamePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4}-\d\d-\d\dT\d\d-\d\d-\d\d\.\d{3})Z-\d{1,10}(-\d{1,4})?\.csv$)"));
    return pattern;
}

}  // namespace

QString KeptListName(const QDateTime& started, qint64 process, int attempt)
{
    QString name = started.toUTC().toString(STAMP_FORMAT) + QStringLiteral("Z-") + QString::number(process);
    // Attempt 0 adds nothing; attempt 2 of process 4711 ends in "Z-4711-2.csv".
    if (attempt > 0)
        name += QLatin1Char('-') + QString::number(attempt);
    return name + QStringLiteral(".csv");
}

bool IsKeptListName(const QString& fileName) { return KeptListStart(fileName).isValid(); }

QDateTime KeptListStart(const QString& fileName)
{
    const QRegularExpressionMatch match = NamePattern().match(fileName);
    if (!match.hasMatch())
        return {};
    // Read as UTC from the start: read as local time, an hour that a clock change skips would move.
    const QString stamp = match.captured(1);
    // The pattern fixes the stamp at 23 characters: ten of date, the "T" at index 10, then the
    // time from index 11.
    const QDate date = QDate::fromString(stamp.first(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(stamp.sliced(11), QStringLiteral("HH-mm-ss.zzz"));
    return date.isValid() && time.isValid() ? QDateTime(date, time, QTimeZone::utc()) : QDateTime();
}

QString KeptListInfoPath(const QString& listPath)
{
    const QFileInfo list(listPath);
    return list.path() + QStringLiteral("/.") + list.fileName() + QStringLiteral(".info");
}

}  // namespace pondrix
