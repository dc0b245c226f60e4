// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help/help_list_focus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QFocusEvent>
#include <QTimer>

namespace pondrix {

namespace {

// Makes keyboard focus visible on an item view through a style sheet, and audible through an event
// filter. When focus arrives, the filter first makes sure that a keyboard user has a current line,
// then queues an announcement of it for after the view has handled the event. The style rule's %1
// takes the view's class name.
const QString FOCUS_FRAME = QStringLiteral("%1:focus { border: 2px solid palette(highlight); }");

class TFocusShower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            const bool byKeyboard =
                reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
            // The cast holds because the filter is only installed on item views, by
            // ShowKeyboardFocus.
            auto* view = static_cast<QAbstractItemView*>(watched);
            // A current line chosen earlier is kept, and focus by mouse chooses none here.
            if (byKeyboard && !view->currentIndex().isValid()) {
                const QModelIndex first = FirstShown(*view);
                if (first.isValid()) {
                    view->setCurrentIndex(first);
                }
            }
            // The list's own focus event comes after this one, and a screen reader would say
            // only the list; once both are out, the current line is told as focused too.
            QTimer::singleShot(0, view, [view] { AnnounceCurrent(*view); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Runs from the event loop, so focus or the current line may have changed since it was queued;
    // both are checked again.
    static void AnnounceCurrent(QAbstractItemView& view)
    {
        const QModelIndex current = view.currentIndex();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&view);
        if (!view.hasFocus() || !current.isValid() || face == nullptr) {
            return;
        }
        // childAt expects screen coordinates while visualRect gives those of the viewport, hence
        // the mapping.
        const QPoint centre = view.viewport()->mapToGlobal(view.visualRect(current).center());
        QAccessibleInterface* line = face->childAt(centre.x(), centre.y());
        const int child = line != nullptr ? face->indexOfChild(line) : -1;
        if (child < 0) {
            return;
        }
        QAccessibleEvent focus(&view, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }

    // A hidden row has an empty rectangle and is passed over, so a filtered or collapsed list
    // starts at a line the user can see.
    static QModelIndex FirstShown(const QAbstractItemView& view)
    {
        for (int row = 0; row < view.model()->rowCount(view.rootIndex()); ++row) {
            const QModelIndex index = view.model()->index(row, 0, view.rootIndex());
            if (!view.visualRect(index).isEmpty()) {
                return index;
            }
        }
        return {};
    }
};

}  // namespace

void ShowKeyboardFocus(QAbstractItemView* list)
{
    list->setStyleSheet(FOCUS_FRAME.arg(QString::fromLatin1(list->metaObject()->className())));
    // The list owns the filter, which goes when the list does. Each call adds another filter, so
    // call this once per list.
    list->installEventFilter(new TFocusShower(list));
}

}  // namespace pondrix
