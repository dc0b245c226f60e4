// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puts a control's focus event before what a screen reader hears about its caret.
//
// Qt sends a line edit's caret and selection events from its focus-in, before the event
// that says the focus has come; a screen reader then takes the caret event as the focus
// arriving and presents the field without a word (an empty result field is not heard at
// all), or reads the selected text once before and once after its name. Leaving a field
// deselects its text after the focus has gone, and the reader says "Text unselected" of a
// field the user has left; choosing from a list replaces the text, and the reader says
// "Text unselected" before the new text. None of these tells the user anything the focus
// and text events do not, so they are not passed on.
#pragma once

namespace pondrix {

// Installs the filter in front of Qt's accessibility bridge; the later calls do nothing.
void KeepFocusEventsFirst();

}  // namespace pondrix
