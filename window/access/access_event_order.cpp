// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/access_event_order.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace pondrix {

namespace {

QAccessible::UpdateHandler bridge = nullptr;
QPointer<QObject> lastFocus;

// A selection that ended, held until the events of the same turn are seen: when the text was
// replaced in that turn, the new text says what happened.
struct THeldSelection {
    QPointer<QObject> object;
    int start;
    int end;
    int cursor;
    bool textChanged;
};
std::vector<THeldSelection> held;

void Filter(QAccessibleEvent* event);

void PassOn(QAccessibleEvent* event)
{
    if (bridge) {
        bridge(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(Filter);
}

// A control and the line edit it holds, as a combo box does, are one control to the user.
bool SameControl(const QObject* a, const QObject* b)
{
    return a && b && (a == b || a->parent() == b || b->parent() == a);
}

bool IsTextChange(QAccessible::Event type)
{
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved || type == QAccessible::TextUpdated;
}

void PassOnHeld()
{
    std::vector<THeldSelection> selections;
    selections.swap(held);
    for (const THeldSelection& selection : selections) {
        if (!selection.object || selection.textChanged)
            continue;
        QAccessibleTextSelectionEvent event(selection.object, selection.start, selection.end);
        event.setCursorPosition(selection.cursor);
        PassOn(&event);
    }
}

void Hold(QAccessibleTextSelectionEvent* event)
{
    if (held.empty())
        QTimer::singleShot(0, qApp, PassOnHeld);
    held.push_back({event->object(), event->selectionStart(), event->selectionEnd(), event->cursorPosition(), false});
}

void Filter(QAccessibleEvent* event)
{
    const QAccessible::Event type = event->type();
    QObject* object = event->object();
    if (type == QAccessible::Focus) {
        lastFocus = object;
    } else if (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) {
        const bool focused = SameControl(object, QApplication::focusWidget());
        if (!focused || !SameControl(object, lastFocus))
            return;
        auto* selection =
            type == QAccessible::TextSelectionChanged ? static_cast<QAccessibleTextSelectionEvent*>(event) : nullptr;
        if (selection && selection->selectionStart() == selection->selectionEnd()) {
            Hold(selection);
            return;
        }
    } else if (IsTextChange(type)) {
        for (THeldSelection& selection : held)
            selection.textChanged = selection.textChanged || selection.object == object;
    }
    PassOn(event);
}

}  // namespace

void KeepFocusEventsFirst()
{
    static const bool installed = (bridge = QAccessible::installUpdateHandler(Filter), true);
    Q_UNUSED(installed);
}

}  // namespace pondrix
