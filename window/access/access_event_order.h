// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a control's focus event before what a screen reader hears about its caret, and keeps
// from the reader what tells it nothing.
//
// Qt sends a line edit's caret and selection events from its focus-in, before the event
// that says the focus has come; a screen reader then takes the caret event as the focus
// arriving and presents the field without a word (an empty result field is not heard at
// all), or reads the selected text once before and once after its name. Leaving a field
// deselects its text after the focus has gone, and the reader says "Text unselected" of a
// field the user has left; choosing from a list replaces the text, and the reader says
// "Text unselected" before the new text. None of these tells the user anything the focus
// and text events do not, so they are not passed on.
//
// Nor is a change that changes nothing: a text, name, description or value set again to what
// the reader was last told. A window that shows a whole parts list again sets every field; the
// reader queues an event for each, and once its queue is long it drops what it holds, the
// outcome that follows included.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace pondrix {

// Installs the filter in front of Qt's accessibility bridge; the later calls do nothing.
void KeepFocusEventsFirst();

// Whether the last focus a screen reader was told of is this control's (or that of the line
// edit it holds, as an editable box does).
bool ReaderToldFocusOf(const QWidget* control);

// Calls then each time a screen reader is told of a focus, for as long as receiver lives.
void WhenFocusTold(QObject* receiver, std::function<void()> then);

// While a window is quiet, the texts its controls other than the focused one are given are not
// passed on: a screen reader says nothing of them, and reads a field's text when the field takes
// the focus. See window_return.h for when a window is quiet.
void SetQuiet(QWidget& window, bool quiet);

}  // namespace pondrix
