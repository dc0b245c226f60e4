// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/announcer.h"

#include "window/access/spoken_names.h"
#include "window/access/window_access.h"
#include "window/access/window_return.h"

#include <QComboBox>
#include <QWidget>

namespace pondrix {

// Puts outcomes into sentences for a screen reader. The constructor gives the window a hidden,
// empty child named Notice, prepared for notifications, and hands both to TWindowReturn. The other
// methods take weight, volume and density as text, add the unit words for units_ and pass the
// sentence through Announce to TellOutcome.
TAnnouncer::TAnnouncer(QWidget* window) : window_(window)
{
    auto* notice = new QWidget(window);
    notice->setObjectName(QStringLiteral("Notice"));
    SpeakAsNotification(notice);
    notice->setGeometry(0, 0, 0, 0);
    notice->hide();
    new TWindowReturn(*window, *notice);
}

namespace {

// "weight 1.5624 kilograms, volume 0.00019843 cubic metres", in the units given.
QString SpokenTotals(const QString& weight, const QString& volume, Units units)
{
    const UnitWords& words = WordsOf(units);
    return QStringLiteral("weight %1 %2, volume %3 %4")
        .arg(SpokenNumber(weight), QString::fromUtf8(words.weightName), SpokenNumber(volume),
             QString::fromUtf8(words.volumeName));
}

}  // namespace

void TAnnouncer::AnnounceTotals(const QString& weight, const QString& volume)
{
    QString totals = SpokenTotals(weight, volume, units_);
    // SpokenTotals begins in lower case because elsewhere it follows other words; here it opens
    // the sentence.
    totals[0] = totals[0].toUpper();
    Announce(totals);
}

void TAnnouncer::AnnounceUndo(const QString& weight, const QString& volume)
{
    Announce(QStringLiteral("Undone: ") + SpokenTotals(weight, volume, units_));
}

void TAnnouncer::AnnounceNothingAdded(const QString& typeText, const QString& weight, const QString& volume)
{
    // Both arguments go in with one call, so a typed "%2" is not itself replaced.
    Announce(QStringLiteral("Nothing added: no solid is named '%1'. Worked out again: %2")
                 .arg(typeText, SpokenTotals(weight, volume, units_)));
}

void TAnnouncer::AnnounceUnits(const QString& weight, const QString& volume)
{
    QString text = QString::fromUtf8(WordsOf(units_).title);
    // With both results empty only the title of the units is spoken.
    if (!weight.isEmpty() || !volume.isEmpty())
        text += QStringLiteral(": ") + SpokenTotals(weight, volume, units_);
    Announce(text);
}

void TAnnouncer::AnnounceModelAdded(const QString& fileName, bool cutOut, int quantity, const QString& weight,
                                    const QString& volume)
{
    // Carries its own leading space, so a quantity of 1 leaves no gap, while 3 gives " 3 times".
    const QString times = quantity == 1 ? QString() : QStringLiteral(" %1 times").arg(quantity);
    Announce((cutOut ? QStringLiteral("Cut out %1%2 as an aperture") : QStringLiteral("Added %1%2 as an object"))
                 .arg(fileName, times) +
             QStringLiteral(": ") + SpokenTotals(weight, volume, units_));
}

void TAnnouncer::AnnounceReset() { Announce(QStringLiteral("Reset: everything cleared")); }

void TAnnouncer::AnnounceDensity(const QComboBox& material, const QString& density, bool reweighPending)
{
    // Text that is not an item of the list, such as "Iron" for "Iron ( Fe )", is passed over in
    // silence.
    if (material.findText(material.currentText(), Qt::MatchExactly) < 0)
        return;
    QString text =
        QStringLiteral("Density %1 %2").arg(SpokenNumber(density), QString::fromUtf8(WordsOf(units_).densityName));
    // Warns that the weight last given does not yet follow from this density.
    if (reweighPending)
        text += QStringLiteral(", weight not yet worked out again");
    Announce(text);
}

void TAnnouncer::Announce(const QString& text) { TellOutcome(*window_, text); }

}  // namespace pondrix
