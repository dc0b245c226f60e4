// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/kept_list_info.h"

#include <QList>
#include <QUrl>

namespace pondrix {

namespace {

constexpr QByteArrayView FIRST_LINE("pondrix kept list 2");
// Without the line that says whether the list was ended.
constexpr QByteArrayView FIRST_LINE_BEFORE_ENDS("pondrix kept list 1");

// The largest qint64 has 19 digits, so no count from zero up changes the width: 42 becomes
// "0000000000000000042".
QByteArray FixedNumber(qint64 value) { return QByteArray::number(value).rightJustified(19, '0'); }

// The text after "key " on a line that starts so.
std::optional<QByteArray> Field(const QByteArray& line, const QByteArray& key)
{
    if (!line.startsWith(key + ' '))
        return std::nullopt;
    return line.sliced(key.size() + 1);
}

std::optional<qint64> Count(const std::optional<QByteArray>& text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    // Checked before converting, because toLongLong would also take a sign or spaces around the
    // number. A number too large for qint64 is refused by ok below.
    for (const char c : *text) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text->toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

}  // namespace

QByteArray InfoText(const TKeptListInfo& info)
{
    // The path is percent-encoded, so that any name, line breaks included, stays on its line.
    return FIRST_LINE.toByteArray() + "\nlength " + FixedNumber(info.length) + "\nsteps " + FixedNumber(info.steps) +
           "\nended " + (info.ended ? '1' : '0') + "\nfile " + QUrl::toPercentEncoding(info.listFile, "/") + "\npart " +
           QUrl::toPercentEncoding(info.part) + '\n';
}

std::optional<TKeptListInfo> ReadInfo(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (lines.size() == 5 && lines[0] == FIRST_LINE_BEFORE_ENDS) {
        lines[0] = FIRST_LINE.toByteArray();
        lines.insert(3, "ended 1");
    }
    // The part's line came later: an info without it names none.
    if (lines.size() == 6)
        lines.insert(5, "part ");
    if (lines.size() != 7 || lines[0] != FIRST_LINE || !lines[6].isEmpty())
        return std::nullopt;
    const std::optional<qint64> length = Count(Field(lines[1], "length"));
    const std::optional<qint64> steps = Count(Field(lines[2], "steps"));
    const std::optional<QByteArray> ended = Field(lines[3], "ended");
    const std::optional<QByteArray> file = Field(lines[4], "file");
    const std::optional<QByteArray> part = Field(lines[5], "part");
    if (!length || !steps || !file || !part || (ended != "0" && ended != "1"))
        return std::nullopt;
    return TKeptListInfo{*length, *steps, ended == "1", QUrl::fromPercentEncoding(*file),
                         QUrl::fromPercentEncoding(*part)};
}

}  // namespace pondrix
