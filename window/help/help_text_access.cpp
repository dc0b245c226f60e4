// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help/help_text_access.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace pondrix {

namespace {

// Presents a marked text pane to assistive tools as read-only text with a caret. ReadAsDocument
// sets a property on the pane, and the factory that InstallHelpTextAccess registers builds the
// accessible object only for panes carrying it. That object keeps no copy of the text: each answer
// is computed from the pane's current document, cursor and layout. Offsets are document positions
// throughout, and the line queries all rest on LineAround.
constexpr const char* READ_AS_DOCUMENT = "pondrixReadAsDocument";

// A document's own marks for paragraph, line, frame and table-cell breaks are read as line
// breaks, one character for one, so that offsets stay those of the document.
QString Readable(QString text)
{
    for (QChar& c : text) {
        const char16_t code = c.unicode();
        if (code == QChar::ParagraphSeparator || code == QChar::LineSeparator || code == 0xFDD0 || code == 0xFDD1)
            c = QLatin1Char('\n');
    }
    return text;
}

class THelpTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit THelpTextAccessible(QTextEdit* pane) : QAccessibleWidget(pane, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast comes before the conversion to void*, because the text interface is a second
        // base and its address differs from that of the widget base.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The role given to the constructor is that of editable text, so these flags are what mark
        // the pane as read-only.
        state.readOnly = true;
        state.editable = false;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset >= endOffset)
            return {};
        QTextCursor cursor(Document());
        // Offsets are clamped because QTextCursor refuses a position outside the document and
        // stays where it was.
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        // selectedText marks a paragraph break with U+2029, so paragraphs "ab" and "cd" come back
        // as "ab", a line feed and "cd", still five characters.
        return Readable(cursor.selectedText());
    }

    // QTextDocument also counts the separator that ends the last paragraph, so "abc" counts 4
    // there and 3 here, and an empty document gives 0.
    int characterCount() const override { return Document()->characterCount() - 1; }

    int cursorPosition() const override { return Pane()->textCursor().position(); }

    void setCursorPosition(int position) override
    {
        QTextCursor cursor = Pane()->textCursor();
        cursor.setPosition(Clamped(position));
        Pane()->setTextCursor(cursor);
    }

    int selectionCount() const override { return Pane()->textCursor().hasSelection() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = Pane()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }

    // A QTextEdit has one selection, so adding one replaces what was selected.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = Pane()->textCursor();
        cursor.clearSelection();
        Pane()->setTextCursor(cursor);
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor(Document());
        cursor.setPosition(Clamped(startOffset));
        // The anchor stays at the start offset and the caret ends up at the end offset.
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        Pane()->setTextCursor(cursor);
    }

    // Lines are the lines on the screen, so Down and the line read move together.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        // Other boundaries go to Qt's own implementation, with -2 already turned into a real
        // offset.
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(Offset(offset), boundary, startOffset, endOffset);
        LineAround(Offset(offset), startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(Offset(offset), boundary, startOffset, endOffset);
        int lineStart = 0;
        int lineEnd = 0;
        LineAround(Offset(offset), &lineStart, &lineEnd);
        if (lineStart == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        // The character just before this line belongs to the previous one. With paragraphs "abc"
        // and "def", offset 5 lies in the line starting at 4, so position 3 finds the range 0 to
        // 4.
        LineAround(lineStart - 1, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(Offset(offset), boundary, startOffset, endOffset);
        int lineStart = 0;
        int lineEnd = 0;
        LineAround(Offset(offset), &lineStart, &lineEnd);
        if (lineEnd >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        // A line's end offset is already the first character of the next line.
        LineAround(lineEnd, startOffset, endOffset);
        return text(*startOffset, *endOffset);
    }

    QRect characterRect(int offset) const override
    {
        // The end position is a valid caret place but holds no character; refusing it also keeps
        // offset + 1 inside the document.
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextCursor cursor(Document());
        cursor.setPosition(offset);
        const QRect left = Pane()->cursorRect(cursor);
        cursor.setPosition(offset + 1);
        const QRect right = Pane()->cursorRect(cursor);
        // When the next position is on another screen line, the two left edges can't be
        // subtracted, so half the line height stands in for the width.
        const int width = right.top() == left.top() ? right.left() - left.left() : left.height() / 2;
        const QRect rect(left.topLeft(), QSize(qMax(width, 1), left.height()));
        // cursorRect answers in viewport coordinates, while accessibility clients expect screen
        // coordinates.
        return QRect(Pane()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        return Pane()->cursorForPosition(Pane()->viewport()->mapFromGlobal(point)).position();
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        setSelection(0, startIndex, endIndex);
        Pane()->ensureCursorVisible();
    }

    // The pane's text is one run: what a screen reader asks of it is only where runs end.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // The cast holds because the factory creates this object only for a QTextEdit.
    QTextEdit* Pane() const { return static_cast<QTextEdit*>(widget()); }
    QTextDocument* Document() const { return Pane()->document(); }
    int Clamped(int offset) const { return qBound(0, offset, characterCount()); }
    // -2 asks about the caret's place.
    int Offset(int offset) const { return offset == -2 ? cursorPosition() : Clamped(offset); }

    // The screen line holding offset: from its first character to the next line's first.
    void LineAround(int offset, int* startOffset, int* endOffset) const
    {
        const int count = characterCount();
        // The end of the text counts as part of the last line: with 7 characters, offset 7 looks
        // up position 6. Empty text gives 0.
        const int at = qMin(offset, qMax(count - 1, 0));
        const QTextBlock block = Document()->findBlock(at);
        const QTextLayout* layout = block.layout();
        const int inBlock = at - block.position();
        const QTextLine line = layout ? layout->lineForTextPosition(inBlock) : QTextLine();
        // Without a laid-out line here, the whole paragraph serves as the line.
        if (!line.isValid()) {
            *startOffset = block.position();
            *endOffset = qMin(block.position() + block.length(), count);
            return;
        }
        *startOffset = block.position() + line.textStart();
        // A paragraph's last line also takes in its separator, which textLength leaves out. For
        // "abc" followed by "def" the first line ends at 4, where the next begins; the cap at
        // count drops the final separator.
        const bool lastInBlock = line.lineNumber() == layout->lineCount() - 1;
        *endOffset = qMin(lastInBlock ? block.position() + block.length() : *startOffset + line.textLength(), count);
    }
};

QAccessibleInterface* HelpTextFactory(const QString&, QObject* object)
{
    auto* pane = qobject_cast<QTextEdit*>(object);
    // An unset property reads as false, and returning null lets Qt fall back to its usual
    // interface for other widgets.
    return pane && pane->property(READ_AS_DOCUMENT).toBool() ? new THelpTextAccessible(pane) : nullptr;
}

}  // namespace

void InstallHelpTextAccess() { QAccessible::installFactory(HelpTextFactory); }

void ReadAsDocument(QTextEdit* pane) { pane->setProperty(READ_AS_DOCUMENT, true); }

}  // namespace pondrix
