// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/announcer.h"

#include "window/access/spoken_names.h"
#include "window/access/window_access.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace pondrix {

namespace {

// Calls back each time its window becomes active, or a modal dialog over it closes.
class TOnActivation : public QObject {
public:
    TOnActivation(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowUnblocked)
            then_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};

}  // namespace

TAnnouncer::TAnnouncer(QWidget* window) : window_(window), notice_(new QWidget(window))
{
    notice_->setObjectName(QStringLiteral("Notice"));
    SpeakAsNotification(notice_);
    notice_->setGeometry(0, 0, 0, 0);
    notice_->hide();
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

void TAnnouncer::AnnounceModelAdded(const QString& fileName, bool cutOut, int quantity, const QString& weight,
                                    const QString& volume)
{
    const QString times = quantity == 1 ? QString() : QStringLiteral(" %1 times").arg(quantity);
    Announce((cutOut ? QStringLiteral("Cut out %1%2 as an aperture") : QStringLiteral("Added %1%2 as an object"))
                 .arg(fileName, times) +
             QStringLiteral(": weight %1 kilograms, volume %2 cubic metres")
                 .arg(SpokenNumber(weight), SpokenNumber(volume)));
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

void TAnnouncer::Announce(const QString& text)
{
    if (pending_.isEmpty())
        QTimer::singleShot(0, notice_, [this] { SayWhenActive(); });
    pending_ = text;
}

void TAnnouncer::SayWhenActive()
{
    if (pending_.isEmpty())
        return;
    if (window_->isActiveWindow() && !QApplication::activeModalWidget()) {
        ShowNotice();
        return;
    }
    // After the activation, the window gives the focus back to its control; the notice follows
    // that, so that it is not cut off by the control's name. A message box that is opening
    // blocks the window before the window manager has moved the focus.
    if (!activation_)
        activation_ =
            new TOnActivation(window_, [this] { QTimer::singleShot(0, notice_, [this] { SayWhenActive(); }); });
}

// A notification is announced when it appears, so each new text hides and shows it again.
void TAnnouncer::ShowNotice()
{
    notice_->setAccessibleName(pending_);
    pending_.clear();
    notice_->hide();
    notice_->show();
}

}  // namespace pondrix
