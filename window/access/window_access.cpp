// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/window_access.h"

#include "window/access/access_event_order.h"
#include "window/access/entry_access.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>

#include <array>

namespace pondrix {

namespace {

// Which accessible interface a control of the window takes; controls without it keep Qt's own.
constexpr const char* ACCESS_KIND = "pondrixAccessKind";
constexpr const char* SPOKEN_WITH_FIELD = "pondrixSpokenWithField";
const QString TYPE_BOX = QStringLiteral("typeBox");
const QString GROUP = QStringLiteral("group");
const QString NOTICE = QStringLiteral("notice");

// Qt names an editable combo box on this platform by its text, so "Choose Type" would be
// heard where "Object type" is meant. This one is named by its accessible name and carries
// its text as its value; its children are the list and the line edit, as Qt's own.
//
// It also reads out its line edit's text, without the selection, which belongs to the line
// edit. A screen reader keeps the caret's place of the last focused control that has text;
// a box without text left that place in the field before, and a choice from the list, which
// moves the caret, was then taken as that field's selection going: "Text unselected".
class TTypeBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TTypeBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && EditText())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override { return EditText()->text(startOffset, endOffset); }
    int characterCount() const override { return EditText()->characterCount(); }
    int cursorPosition() const override { return EditText()->cursorPosition(); }
    void setCursorPosition(int position) override { EditText()->setCursorPosition(position); }
    QRect characterRect(int offset) const override { return EditText()->characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return EditText()->offsetAtPoint(point); }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        EditText()->scrollToSubstring(startIndex, endIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        return EditText()->attributes(offset, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        return EditText()->textAtOffset(offset, boundary, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        return EditText()->textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        return EditText()->textAfterOffset(offset, boundary, startOffset, endOffset);
    }
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Box()->currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const auto children = Children();
        if (index < 0 || index >= static_cast<int>(children.size()) || !children[index])
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto children = Children();
        for (std::size_t i = 0; child && i < children.size(); ++i) {
            if (children[i] && child->object() == children[i])
                return static_cast<int>(i);
        }
        return -1;
    }

    // The box keeps the keyboard focus for its line edit, which is where the caret is.
    QAccessibleInterface* focusChild() const override
    {
        return Box()->hasFocus() && Box()->lineEdit() ? QAccessible::queryAccessibleInterface(Box()->lineEdit())
                                                      : nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Box()->view()->isVisible();
        state.collapsed = !state.expanded;
        state.editable = Box()->isEditable();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction()} << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction() || action == pressAction())
            Box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
    QAccessibleTextInterface* EditText() const
    {
        QAccessibleInterface* edit =
            Box()->lineEdit() ? QAccessible::queryAccessibleInterface(Box()->lineEdit()) : nullptr;
        return edit ? edit->textInterface() : nullptr;
    }
    std::array<QWidget*, 2> Children() const { return {Box()->view(), Box()->lineEdit()}; }
};

// The focus frame is a child of whichever group holds the focused control; it only draws the
// ring, so a screen reader has nothing to read there.
bool IsFocusFrame(const QWidget* widget) { return qobject_cast<const QFocusFrame*>(widget) != nullptr; }

// A group box listing its children without the unit labels marked as spoken with a field.
class TGroupAccessible : public QAccessibleWidget {
public:
    explicit TGroupAccessible(QWidget* group) : QAccessibleWidget(group, QAccessible::Grouping) {}

    int childCount() const override { return static_cast<int>(Listed().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> listed = Listed();
        return index >= 0 && index < listed.size() ? QAccessible::queryAccessibleInterface(listed[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? static_cast<int>(Listed().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> Listed() const
    {
        QList<QWidget*> listed;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->property(SPOKEN_WITH_FIELD).toBool() && !IsFocusFrame(child))
                listed << child;
        }
        return listed;
    }
};

// The line edits of spin boxes are read through their boxes; every other one is an entry.
bool IsEntry(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) && widget->objectName() != QLatin1String("qt_spinbox_lineedit");
}

QAccessibleInterface* WindowAccessibleFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (IsEntry(widget))
        return NewEntryAccessible(static_cast<QLineEdit*>(widget));
    const QString kind = widget->property(ACCESS_KIND).toString();
    if (kind == TYPE_BOX) {
        if (auto* box = qobject_cast<QComboBox*>(widget))
            return new TTypeBoxAccessible(box);
    }
    if (kind == GROUP)
        return new TGroupAccessible(widget);
    if (kind == NOTICE)
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

// Interfaces are made when first asked for, so a control's kind must be in place before
// anything asks.
void SetAccessKind(QWidget* widget, const QString& kind) { widget->setProperty(ACCESS_KIND, kind); }

}  // namespace

void InstallWindowAccess()
{
    QAccessible::installFactory(WindowAccessibleFactory);
    KeepFocusEventsFirst();
}

void NameByRole(QComboBox* box) { SetAccessKind(box, TYPE_BOX); }

void ListWithoutUnits(QGroupBox* group) { SetAccessKind(group, GROUP); }

void SpeakWithField(QLabel* unit) { unit->setProperty(SPOKEN_WITH_FIELD, true); }

void SpeakAsNotification(QWidget* notice) { SetAccessKind(notice, NOTICE); }

namespace {

// The name a result field is spoken by, without the word that says it is empty.
constexpr const char* RESULT_NAME = "pondrixResultName";

void NameResult(QLineEdit* result)
{
    const QString name = result->property(RESULT_NAME).toString();
    result->setAccessibleName(result->text().isEmpty() ? name + QLatin1String(", empty") : name);
}

}  // namespace

void SpeakEmptyAsSuch(QLineEdit* result)
{
    result->setProperty(RESULT_NAME, result->accessibleName());
    QObject::connect(result, &QLineEdit::textChanged, result, [result] { NameResult(result); });
    NameResult(result);
}

void SetSpokenName(QWidget* control, const QString& name)
{
    auto* result = qobject_cast<QLineEdit*>(control);
    if (!result || !result->property(RESULT_NAME).isValid()) {
        control->setAccessibleName(name);
        return;
    }
    result->setProperty(RESULT_NAME, name);
    NameResult(result);
}

void HelpOnF1(QWidget& window, QAbstractButton& help)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    QObject::connect(shortcut, &QShortcut::activated, &help, &QAbstractButton::click);
}

}  // namespace pondrix
