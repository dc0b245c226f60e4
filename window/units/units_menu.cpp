// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/units/units_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <array>

namespace pondrix {

namespace {

// Builds a submenu of mutually exclusive choices that keeps no current units of its own. The shown
// callback supplies them whenever the menu opens or an item is triggered, and choose is called
// only for a different pick; each item carries its units as an int in its data.
constexpr std::array CHOICES{Units::Millimetres, Units::Inches};

QString ItemText(Units units) { return QLatin1Char('&') + QString::fromUtf8(WordsOf(units).title); }

}  // namespace

QMenu* AddUnitsMenu(QMenu& menu, std::function<Units()> shown, std::function<void(Units units)> choose)
{
    QMenu* units = menu.addMenu(QStringLiteral("&Units"));
    units->setObjectName(QStringLiteral("UnitsMenu"));
    units->setAccessibleName(QStringLiteral("Units"));
    auto* group = new QActionGroup(units);
    group->setExclusive(true);
    for (const Units choice : CHOICES) {
        QAction* item = units->addAction(ItemText(choice));
        item->setCheckable(true);
        item->setData(static_cast<int>(choice));
        group->addAction(item);
        // Choosing the item already checked changes nothing.
        QObject::connect(item, &QAction::triggered, units, [shown, choose, choice] {
            // The check mark cannot tell: Qt has already moved it to the clicked item when
            // triggered arrives.
            if (choice != shown())
                choose(choice);
        });
    }
    // setChecked() emits toggled, not triggered, so refreshing the marks does not call choose.
    QObject::connect(units, &QMenu::aboutToShow, units, [units, shown] {
        const Units now = shown();
        for (QAction* item : units->actions())
            item->setChecked(static_cast<Units>(item->data().toInt()) == now);
    });
    return units;
}

}  // namespace pondrix
