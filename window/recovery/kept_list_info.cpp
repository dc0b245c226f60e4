// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/kept_list_info.h"

#include <QList>
#include <QUrl>

namespace pondrix {

namespace {

constexpr QByteArrayView FIRST_LINE("pondrix kept list 1");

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
           "\nfile " + QUrl::toPercentEncoding(info.listFile, "/") + "\npart " + QUrl::toPercentEncoding(info.part) +
           '\n';
}

std::optional<TKeptListInfo> ReadInfo(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    if ((lines.size() != 5 && lines.size() != 6) || lines[0] != FIRST_LINE || !lines.last().isEmpty())
        return std::nullopt;
    const std::optional<qint64> length = Count(Field(lines[1], "length"));
    const std::optional<qint64> steps = Count(Field(lines[2], "steps"));
    const std::optional<QByteArray> file = Field(lines[3], "file");
    const std::optional<QByteArray> part = lines.size() == 6 ? Field(lines[4], "part") : QByteArray();
    if (!length || !steps || !file || !part)
        return std::nullopt;
    return TKeptListInfo{*length, *steps, QUrl::fromPercentEncoding(*file), QUrl::fromPercentEncoding(*part)};
}

}  // namespace pondrix
