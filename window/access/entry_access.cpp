// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/entry_access.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace pondrix {

namespace {

// A table cell's editor, which has no name of its own, is named by the column of the cell it
// edits, as its header says it to a screen reader: "Material".
QString CellColumnName(const QLineEdit* entry)
{
    // An item view makes its cell editors children of its viewport, so the view is two parents up.
    // An entry elsewhere fails the cast or the viewport test below and gets no column name.
    const QWidget* viewport = entry->parentWidget();
    const auto* view = qobject_cast<const QAbstractItemView*>(viewport ? viewport->parentWidget() : nullptr);
    // The view's current cell is taken to be the one being edited; with no current cell there is
    // no column to name.
    if (!view || view->viewport() != viewport || !view->model() || !view->currentIndex().isValid())
        return {};
    const int column = view->currentIndex().column();
    const QVariant spoken = view->model()->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole);
    // A model with no accessible text for the column gives an invalid variant, and the header's
    // displayed text is used instead.
    return spoken.isValid() ? spoken.toString() : view->model()->headerData(column, Qt::Horizontal).toString();
}

// Keeps no state of its own: each answer is read from the line edit at the moment of asking. Qt
// reaches the two text interfaces through interface_cast, and text is given out only while the
// echo mode is Normal.
class TEntryAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit TEntryAccessible(QLineEdit* entry) : QAccessibleWidget(entry, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as a void pointer, and each base sits at its own address within the
        // object, so the cast to the exact base must come before the return.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value && Readable())
            return Entry()->text();
        const QString text = QAccessibleWidget::text(kind);
        // A name the base class finds wins; the column is only the fallback.
        if (kind == QAccessible::Name && text.isEmpty())
            return CellColumnName(Entry());
        return text;
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        // A validator takes its text by reference and may alter it, so it works on a copy, and
        // that copy is what the entry receives. Intermediate input is refused just as Invalid is,
        // leaving the old text.
        QString typed = text;
        int position = 0;
        if (Entry()->validator() && Entry()->validator()->validate(typed, position) != QValidator::Acceptable)
            return;
        Entry()->setText(typed);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Entry()->isReadOnly();
        state.editable = !Entry()->isReadOnly();
        // Every echo mode but Normal counts as a password here, NoEcho included.
        state.passwordEdit = !Readable();
        state.selectableText = true;
        return state;
    }

    // The entry has no formatting: its whole text is one run.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset || !Readable())
            return {};
        // Offsets are half-open while mid takes a length: in "7874", 1 to 3 becomes mid(1, 2),
        // "87".
        return Entry()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return static_cast<int>(Entry()->text().size()); }

    int cursorPosition() const override { return Entry()->cursorPosition(); }
    void setCursorPosition(int position) override { Entry()->setCursorPosition(position); }

    int selectionCount() const override { return Entry()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !Entry()->hasSelectedText())
            return;
        *startOffset = Entry()->selectionStart();
        *endOffset = Entry()->selectionEnd();
    }

    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            Entry()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // The line edit wants a start and a length. An end before the start gives a negative
        // length, which selects leftwards.
        if (selectionIndex == 0)
            Entry()->setSelection(startOffset, endOffset - startOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        if (!Readable())
            return Nothing(startOffset, endOffset);
        // The base class finds the boundaries in the text this class returns, but does not know
        // -2, so Offset turns it into the caret's place first; -1 passes through unchanged.
        return QAccessibleTextInterface::textBeforeOffset(Offset(offset), boundary, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        if (!Readable())
            return Nothing(startOffset, endOffset);
        return QAccessibleTextInterface::textAfterOffset(Offset(offset), boundary, startOffset, endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        if (!Readable())
            return Nothing(startOffset, endOffset);
        return QAccessibleTextInterface::textAtOffset(Offset(offset), boundary, startOffset, endOffset);
    }

    // The caret's place is public, the other characters' are not: they are measured from it.
    QRect characterRect(int offset) const override
    {
        // Empty at the end of the text or when the entry is not readable, and then there is no
        // rectangle.
        const QString character = text(offset, offset + 1);
        if (character.isEmpty())
            return {};
        const QFontMetrics metrics(Entry()->font());
        const QString shown = Entry()->text();
        const QRect caret = Entry()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Where the text would start, even when scrolled out of sight. With the caret at x 40 and
        // 24 pixels of text before it, the origin is 16; a character with 8 pixels before it then
        // starts at 24.
        const int origin = caret.center().x() - metrics.horizontalAdvance(shown.left(Entry()->cursorPosition()));
        const QRect rect(origin + metrics.horizontalAdvance(shown.left(offset)), caret.top(),
                         metrics.horizontalAdvance(character), metrics.height());
        // Accessibility rectangles are in screen coordinates; only the corner needs mapping.
        return QRect(Entry()->mapToGlobal(rect.topLeft()), rect.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        return Entry()->cursorPositionAt(Entry()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Scrolling is done by moving the caret, so it ends at startIndex and a selection is
        // dropped.
        Entry()->setCursorPosition(endIndex);
        Entry()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        // The edit is made on a copy and set back whole: "78.74" without 2 to 3 becomes "7874".
        // Setting the text also moves the caret to the end and clears the undo history.
        Entry()->setText(Entry()->text().remove(startOffset, endOffset - startOffset));
    }

    void insertText(int offset, const QString& text) override
    {
        Entry()->setText(Entry()->text().insert(offset, text));
    }

    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        Entry()->setText(Entry()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast holds because the constructor accepts nothing but a QLineEdit.
    QLineEdit* Entry() const { return static_cast<QLineEdit*>(widget()); }
    bool Readable() const { return Entry()->echoMode() == QLineEdit::Normal; }
    // -2 asks about the caret's place.
    int Offset(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    static QString Nothing(int* startOffset, int* endOffset)
    {
        *startOffset = *endOffset = -1;
        // Offsets of -1 with an empty string say that there is no such text.
        return {};
    }
};

}  // namespace

// The caller takes ownership; WindowAccessibleFactory hands the interface on to Qt, which keeps
// and deletes it.
QAccessibleInterface* NewEntryAccessible(QLineEdit* entry) { return new TEntryAccessible(entry); }

}  // namespace pondrix
