// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/recent_work_menu.h"

#include "core/utf8_text.h"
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

// Builds a submenu whose entries are made from the keeper's lists and files just before it shows,
// so nothing has to be kept up to date in between. AddRecentWorkMenu connects aboutToShow to Fill,
// which asks the keeper for both groups, turns each item into text with KeptListEntry or
// RecentFileEntry, and hands it to AddEntry. A chosen entry passes its path to the caller's open.
constexpr QLatin1String TIME_FORMAT("yyyy-MM-dd HH:mm:ss");

// ", part Flange DN150", or nothing for a list that names no part.
QString PartNamed(const QString& part)
{
    return part.isEmpty() ? QString()
                          : QStringLiteral(", part %1").arg(QString::fromStdString(ReadableText(part.toStdString())));
}

// A menu takes "&" as the mark of its shortcut letter; a name's own "&" is doubled.
QString MenuText(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

void AddEntry(QMenu& menu, const QString& text, const QString& path, const std::function<void(const QString&)>& open)
{
    QAction* entry = menu.addAction(MenuText(text));
    entry->setToolTip(QDir::toNativeSeparators(path));
    // The lambda holds its own copies of open and path, as the list the path came from is gone by
    // the time the user chooses.
    QObject::connect(entry, &QAction::triggered, &menu, [open, path] { open(path); });
}

void Fill(QMenu& menu, TWorkKeeper& keeper, const std::function<void(const QString&)>& open)
{
    // Clearing deletes the entries the menu made last time, and their connections with them, so a
    // second opening lists nothing twice.
    menu.clear();
    for (const TKeptList& list : keeper.KeptLists())
        AddEntry(menu, KeptListEntry(list), list.path, open);
    const std::vector<TRecentFile> files = keeper.RecentFiles();
    // With files but no lists, the first file starts the menu without a line above it.
    if (!menu.isEmpty() && !files.empty())
        menu.addSeparator();
    for (const TRecentFile& file : files)
        AddEntry(menu, RecentFileEntry(file), file.path, open);
    if (menu.isEmpty())
        menu.addAction(QStringLiteral("No recent work"))->setEnabled(false);
}

}  // namespace

QMenu* AddRecentWorkMenu(QMenu& menu, TWorkKeeper& keeper, std::function<void(const QString& path)> open)
{
    QMenu* recent = menu.addMenu(QStringLiteral("Recent &work"));
    recent->setObjectName(QStringLiteral("RecentWorkMenu"));
    recent->setAccessibleName(QStringLiteral("Recent work"));
    // The keeper is held by reference, so it must outlive the submenu.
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
    return text + PartNamed(list.part);
}

QString RecentFileEntry(const TRecentFile& recent)
{
    const QFileInfo file(recent.path);
    // Both values go in with one call, so a file name that itself contains "%2" is left as it is.
    return QStringLiteral("%1 in %2").arg(file.fileName(), QDir::toNativeSeparators(file.path())) +
           PartNamed(recent.part);
}

}  // namespace pondrix
