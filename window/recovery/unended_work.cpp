// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/recovery/unended_work.h"

#include "window/recovery/work_keeper.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace pondrix {

namespace {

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

}  // namespace

QString UnendedWorkNotice(const std::vector<TKeptList>& lists, const QDateTime& now)
{
    if (lists.empty())
        return {};
    const TKeptList& latest = lists.front();
    const QDateTime at = latest.lastStep.toLocalTime();
    const QString when = at.date() == now.toLocalTime().date() ? at.toString(QStringLiteral("HH:mm"))
                                                               : at.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString work = QStringLiteral("Unsaved work from %1 (%2)").arg(when, Steps(latest.steps.value_or(0)));
    const std::size_t more = lists.size() - 1;
    if (more == 0)
        return work + QStringLiteral(" is in Recent work.");
    if (more == 1)
        return work + QStringLiteral(" and 1 more list are in Recent work.");
    return work + QStringLiteral(" and %1 more lists are in Recent work.").arg(more);
}

void TellOfUnendedWork(QWidget& window, TWorkKeeper& keeper, std::function<void(const QString& notice)> tell)
{
    new TFirstPaint(window, [&keeper, tell = std::move(tell)] {
        const QString notice = UnendedWorkNotice(keeper.TakeUnendedLists(), QDateTime::currentDateTime());
        if (!notice.isEmpty())
            tell(notice);
    });
}

}  // namespace pondrix
