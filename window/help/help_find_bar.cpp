// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help/help_find_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>

namespace pondrix {

// Searches a text browser that it is handed and does not own. Typing, the Return key and callers
// of FindNext all end in the same search, which starts at the browser's own text cursor and leaves
// its match selected there. That cursor is the only search position kept, so moving the caret in
// the text also moves where the next search begins.
THelpFindBar::THelpFindBar(QTextBrowser* text, QWidget* parent)
    : QWidget(parent), text_(text), entry_(new QLineEdit), state_(new QLabel)
{
    setObjectName(QStringLiteral("HelpFindBar"));
    entry_->setObjectName(QStringLiteral("HelpFind"));
    entry_->setAccessibleName(QStringLiteral("Find in the help text"));
    auto* label = new QLabel(QStringLiteral("&Find:"));
    label->setBuddy(entry_);
    state_->setObjectName(QStringLiteral("HelpFindState"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(entry_, 1);
    layout->addWidget(state_);
    // A child widget left unhidden would appear together with its parent.
    hide();

    connect(entry_, &QLineEdit::returnPressed, this, [this] { FindNext(false); });
    // Typing searches on from where the last match began, so the match grows in place.
    connect(entry_, &QLineEdit::textEdited, this, [this] {
        // Moving the position without keeping the anchor also drops the selection. With "h"
        // matched at 5, typing "e" looks for "he" from 5; from the match's end at 6 it would be
        // missed.
        QTextCursor cursor = text_->textCursor();
        cursor.setPosition(cursor.selectionStart());
        text_->setTextCursor(cursor);
        FindNext(false);
    });
}

void THelpFindBar::Open()
{
    show();
    entry_->setFocus(Qt::ShortcutFocusReason);
    entry_->selectAll();
}

void THelpFindBar::Close()
{
    state_->clear();
    hide();
    text_->setFocus(Qt::OtherFocusReason);
}

bool THelpFindBar::EntryHasFocus() const { return entry_->hasFocus(); }

void THelpFindBar::FindNext(bool backward)
{
    const QString wanted = entry_->text();
    if (wanted.isEmpty()) {
        state_->clear();
        return;
    }
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = text_->find(wanted, flags);
    if (!found) {
        // A failed find leaves the cursor alone, but the jump to the other end does not, so the
        // caret and selection are kept to be put back if the second search fails too.
        const QTextCursor kept = text_->textCursor();
        text_->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
        found = text_->find(wanted, flags);
        if (!found) {
            text_->setTextCursor(kept);
        }
    }
    state_->setText(found ? QString() : QStringLiteral("Not found"));
}

}  // namespace pondrix
