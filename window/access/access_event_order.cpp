// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/access_event_order.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace pondrix {

namespace {

QAccessible::UpdateHandler bridge = nullptr;
QPointer<QObject> lastFocus;

// Who is called back when a focus is told.
struct TFocusListener {
    QPointer<QObject> receiver;
    std::function<void()> then;
};
std::vector<TFocusListener> focusListeners;

// Where a control keeps what the reader was last told of it.
constexpr const char* TOLD_NAME = "pondrixToldName";
constexpr const char* TOLD_DESCRIPTION = "pondrixToldDescription";
constexpr const char* TOLD_VALUE = "pondrixToldValue";
constexpr const char* QUIET = "pondrixQuiet";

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

void TellListeners()
{
    std::erase_if(focusListeners, [](const TFocusListener& listener) { return !listener.receiver; });
    const std::vector<TFocusListener> listeners = focusListeners;
    for (const TFocusListener& listener : listeners) {
        if (listener.receiver)
            listener.then();
    }
}

// True the first time a property is told with this value; the object then keeps it.
bool TellsSomethingNew(QObject* object, const char* told, const QVariant& now)
{
    if (!object)
        return true;
    if (object->property(told) == now)
        return false;
    object->setProperty(told, now);
    return true;
}

bool IsNew(QAccessibleEvent* event)
{
    QObject* object = event->object();
    switch (event->type()) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged: {
        QAccessibleInterface* face = event->accessibleInterface();
        if (!face)
            return true;
        const bool name = event->type() == QAccessible::NameChanged;
        return TellsSomethingNew(object, name ? TOLD_NAME : TOLD_DESCRIPTION,
                                 face->text(name ? QAccessible::Name : QAccessible::Description));
    }
    case QAccessible::ValueChanged:
        return TellsSomethingNew(object, TOLD_VALUE, static_cast<QAccessibleValueChangeEvent*>(event)->value());
    case QAccessible::TextUpdated: {
        const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
        return update->textRemoved() != update->textInserted();
    }
    default:
        return true;
    }
}

// A text given to a control of a quiet window other than the focused one.
bool UnheardText(QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && widget->window()->property(QUIET).toBool() && !SameControl(object, QApplication::focusWidget());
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
        if (UnheardText(object))
            return;
    }
    if (!IsNew(event))
        return;
    PassOn(event);
    if (type == QAccessible::Focus)
        TellListeners();
}

}  // namespace

void KeepFocusEventsFirst()
{
    static const bool installed = (bridge = QAccessible::installUpdateHandler(Filter), true);
    Q_UNUSED(installed);
}

bool ReaderToldFocusOf(const QWidget* control) { return SameControl(lastFocus, control); }

void WhenFocusTold(QObject* receiver, std::function<void()> then)
{
    focusListeners.push_back({receiver, std::move(then)});
}

void SetQuiet(QWidget& window, bool quiet) { window.setProperty(QUIET, quiet); }

}  // namespace pondrix
