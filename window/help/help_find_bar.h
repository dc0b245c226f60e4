// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window's Find bar: finds typed text in the help text, from the caret on.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace pondrix {

class THelpFindBar : public QWidget {
public:
    // Searches text; hidden until opened.
    explicit THelpFindBar(QTextBrowser* text, QWidget* parent = nullptr);

    // Shows the bar with the keyboard in its entry, the last search selected.
    void Open();
    // Hides the bar and gives the keyboard back to the text.
    void Close();
    bool EntryHasFocus() const;

    // Selects the next match after the caret, or the one before it, starting again from the
    // other end past the last; says "Not found" beside the entry when there is none.
    void FindNext(bool backward);

private:
    QTextBrowser* text_;
    QLineEdit* entry_;
    QLabel* state_;
};

}  // namespace pondrix
