// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/announcer.h"

#include "window/access/spoken_names.h"
#include "window/access/window_access.h"
#include "window/access/window_return.h"

#include <QComboBox>
#include <QWidget>

namespace pondrix {

TAnnouncer::TAnnouncer(QWidget* window) : window_(window)
{
    auto* notice = new QWidget(window);
    notice->setObjectName(QStringLiteral("Notice"));
    SpeakAsNotification(notice);
    notice->setGeometry(0, 0, 0, 0);
    notice->hide();
    new TWindowReturn(*window, *notice);
}

void TAnnouncer::AnnounceTotals(const QString& weight, const QString& volume)
{
    Announce(
        QStringLiteral("Weight %1 kilograms, volume %2 cubic metres").arg(SpokenNumber(weight), SpokenNumber(volume)));
}

void TAnnouncer::AnnounceUndo(const QString& weight, const QString& volume)
{
    Announce(QStringLiteral("Undone: weight %1 kilograms, volume %2 cubic metres")
                 .arg(SpokenNumber(weight), SpokenNumber(volume)));
}

void TAnnouncer::AnnounceNothingAdded(const QString& typeText, const QString& weight, const QString& volume)
{
    Announce(QStringLiteral("Nothing added: no solid is named '%1'. Worked out again: weight %2 kilograms, "
                            "volume %3 cubic metres")
                 .arg(typeText, SpokenNumber(weight), SpokenNumber(volume)));
}

void TAnnouncer::AnnounceReset() { Announce(QStringLiteral("Reset: everything cleared")); }

void TAnnouncer::AnnounceDensity(const QComboBox& material, const QString& density, bool reweighPending)
{
    if (material.findText(material.currentText(), Qt::MatchExactly) < 0)
        return;
    QString text = QStringLiteral("Density %1 kilograms per cubic metre").arg(SpokenNumber(density));
    if (reweighPending)
        text += QStringLiteral(", weight not yet worked out again");
    Announce(text);
}

void TAnnouncer::Announce(const QString& text) { TellOutcome(*window_, text); }

}  // namespace pondrix
