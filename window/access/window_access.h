// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window's controls meet a screen reader: type boxes named for what they
// choose, units heard once with their fields, empty results heard as empty, a notice that
// says what each step did, and the accessible interfaces that make them so.
#pragma once

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QString;
class QWidget;

namespace pondrix {

// Installs the window's accessible interfaces and puts focus events before caret events;
// the application does this once, before any window is made.
void InstallWindowAccess();

// Gives an editable type box its accessible name in place of its current text, which then
// is its value.
void NameByRole(QComboBox* box);
// A group box whose unit labels a screen reader does not step through.
void ListWithoutUnits(QGroupBox* group);
// Marks a unit label of such a group: the field it follows names its unit.
void SpeakWithField(QLabel* unit);
// A result field whose name says when it is empty: "Weight in kilograms, empty".
void SpeakEmptyAsSuch(QLineEdit* result);
// A control's spoken name; a result field's says when it is empty, as above.
void SetSpokenName(QWidget* control, const QString& name);
// F1, the key every desktop user tries for help, presses the window's Help button.
void HelpOnF1(QWidget& window, QAbstractButton& help);
// An unseen widget whose name a screen reader announces as a notification when it shows.
void SpeakAsNotification(QWidget* notice);

}  // namespace pondrix
