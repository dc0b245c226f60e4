// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Records the accessibility events the window lets through to the platform's bridge, in
// order, for the tests that run where a bridge is active (on X with the accessibility bus).
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>

#include <vector>

namespace pondrix::testing {

struct TSeen {
    QAccessible::Event type;
    QPointer<QObject> object;
    int selectionStart;
    int selectionEnd;
};

inline std::vector<TSeen> seen;

// Stands where the platform's bridge would: it gets what the window lets through. Installed
// first, before the window puts its own filter in front of it.
inline void Record(QAccessibleEvent* event)
{
    TSeen record{event->type(), event->object(), -2, -2};
    if (event->type() == QAccessible::TextSelectionChanged) {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        record.selectionStart = selection->selectionStart();
        record.selectionEnd = selection->selectionEnd();
    }
    seen.push_back(record);
}

// A control and the line edit it holds, as an editable box does, are one control to the user.
inline bool SameControl(const QObject* a, const QObject* b)
{
    return a && b && (a == b || a->parent() == b || b->parent() == a);
}

// The events about a control or the line edit inside it, in order.
inline std::vector<TSeen> About(const QObject* control)
{
    std::vector<TSeen> about;
    for (const TSeen& event : seen) {
        if (event.object == control || (event.object && event.object->parent() == control))
            about.push_back(event);
    }
    return about;
}

}  // namespace pondrix::testing
