// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/unended_work.h"

#include "window/recovery/work_keeper.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace pondrix {

namespace {

// Tells the user once, after the window has first painted, of lists whose windows went without
// ending them. TellOfUnendedWork sets a TFirstPaint on the window; when that fires, it takes the
// lists from the keeper, words them with UnendedWorkNotice, shows the text in a TNoticeLine and
// passes it to tell. Both helpers are children of the window and delete themselves when done, so
// the window may go at any time before that.
QString Steps(qint64 count) { return count == 1 ? QStringLiteral("1 step") : QStringLiteral("%1 steps").arg(count); }

// Waits for the window's first paint, then tells once.
class TFirstPaint : public QObject {
public:
    TFirstPaint(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // A zero timer runs once control is back in the event loop, so the paint under way
            // finishes before the lists are read. With this as its context, it does not fire if
            // the window is destroyed first.
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};

// The notice as a line along the window's foot, below its controls, until the user goes on: the
// first key or click in the window takes it away.
class TNoticeLine : public QLabel {
public:
    TNoticeLine(QWidget& window, const QString& notice) : QLabel(notice, &window), window_(window)
    {
        setObjectName(QStringLiteral("UnendedWorkNotice"));
        setTextFormat(Qt::PlainText);
        constexpr int MARGIN = 8;
        constexpr int HEIGHT = 20;
        // In a window of 800 by 600 the line starts at 8, 576 and is 784 wide and 20 high.
        setGeometry(MARGIN, window.height() - HEIGHT - MARGIN / 2, window.width() - 2 * MARGIN, HEIGHT);
        show();
        // The filter sits on the application because a key or click in a child control goes to
        // that child, not to the window.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool goesOn = event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (goesOn && widget && (widget == &window_ || window_.isAncestorOf(widget))) {
            qApp->removeEventFilter(this);
            deleteLater();
        }
        // The event is passed on, so the key or click that removes the notice still does its work.
        return QLabel::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

}  // namespace

QString UnendedWorkNotice(const std::vector<TKeptList>& lists, const QDateTime& now)
{
    if (lists.empty())
        return {};
    const TKeptList& latest = lists.front();
    const QDateTime at = latest.lastStep.toLocalTime();
    // Both dates are compared in local time, so "today" is the user's own day.
    const QString when = at.date() == now.toLocalTime().date() ? at.toString(QStringLiteral("HH:mm"))
                                                               : at.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString work = QStringLiteral("Unsaved work from %1 (%2)").arg(when, Steps(latest.steps.value_or(0)));
    // The list is not empty here, so the unsigned subtraction cannot wrap.
    const std::size_t more = lists.size() - 1;
    if (more == 0)
        return work + QStringLiteral(" is in Recent work.");
    if (more == 1)
        return work + QStringLiteral(" and 1 more list are in Recent work.");
    return work + QStringLiteral(" and %1 more lists are in Recent work.").arg(more);
}

void TellOfUnendedWork(QWidget& window, TWorkKeeper& keeper, std::function<void(const QString& notice)> tell)
{
    new TFirstPaint(window, [&window, &keeper, tell = std::move(tell)] {
        const QString notice = UnendedWorkNotice(keeper.TakeUnendedLists(), QDateTime::currentDateTime());
        if (notice.isEmpty())
            return;
        new TNoticeLine(window, notice);
        tell(notice);
    });
}

}  // namespace pondrix
