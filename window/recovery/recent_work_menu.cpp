// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/recent_work_menu.h"

#include "window/base/step_count.h"
#include "window/recovery/kept_list_name.h"
#include "window/recovery/kept_lists.h"
#include "window/recovery/work_keeper.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace pondrix {

namespace {

constexpr QLatin1String TIME_FORMAT("yyyy-MM-dd HH:mm:ss");

// A menu takes "&" as the mark of its shortcut letter; a name's own "&" is doubled.
QString MenuText(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

void AddEntry(QMenu& menu, const QString& text, const QString& path, const std::function<void(const QString&)>& open)
{
    QAction* entry = menu.addAction(MenuText(text));
    entry->setToolTip(QDir::toNativeSeparators(path));
    QObject::connect(entry, &QAction::triggered, &menu, [open, path] { open(path); });
}

void Fill(QMenu& menu, TWorkKeeper& keeper, const std::function<void(const QString&)>& open)
{
    menu.clear();
    for (const TKeptList& list : keeper.KeptLists())
        AddEntry(menu, KeptListEntry(list), list.path, open);
    const QStringList files = keeper.RecentFiles();
    if (!menu.isEmpty() && !files.isEmpty())
        menu.addSeparator();
    for (const QString& file : files)
        AddEntry(menu, RecentFileEntry(file), file, open);
    if (menu.isEmpty())
        menu.addAction(QStringLiteral("No recent work"))->setEnabled(false);
}

}  // namespace

QMenu* AddRecentWorkMenu(QMenu& menu, TWorkKeeper& keeper, std::function<void(const QString& path)> open)
{
    QMenu* recent = menu.addMenu(QStringLiteral("Recent &work"));
    recent->setObjectName(QStringLiteral("RecentWorkMenu"));
    recent->setAccessibleName(QStringLiteral("Recent work"));
    QObject::connect(recent, &QMenu::aboutToShow, recent,
                     [recent, &keeper, open = std::move(open)] { Fill(*recent, keeper, open); });
    return recent;
}

QString KeptListEntry(const TKeptList& list)
{
    const QString when = list.lastStep.toLocalTime().toString(TIME_FORMAT);
    if (!IsKeptListName(QFileInfo(list.path).fileName()))
        return QStringLiteral("%1, changed %2").arg(QFileInfo(list.path).fileName(), when);
    QString text =
        when + QStringLiteral(", ") + (list.steps ? StepCount(*list.steps) : QStringLiteral("steps unknown"));
    if (!list.listFile.isEmpty())
        text += QStringLiteral(", ") + QFileInfo(list.listFile).fileName();
    return text;
}

QString RecentFileEntry(const QString& path)
{
    const QFileInfo file(path);
    return QStringLiteral("%1 in %2").arg(file.fileName(), QDir::toNativeSeparators(file.path()));
}

}  // namespace pondrix
