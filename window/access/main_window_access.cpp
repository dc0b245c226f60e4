// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/main_window_access.h"

#include "core/shapes.h"
#include "window/access/access_event_order.h"
#include "window/access/entry_access.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>

#include <array>
#include <functional>
#include <string_view>

namespace pondrix {

namespace {

// Which accessible interface a control of the window takes; controls without it keep Qt's own.
constexpr const char* ACCESS_KIND = "pondrixAccessKind";
constexpr const char* SPOKEN_WITH_FIELD = "pondrixSpokenWithField";
const QString TYPE_BOX = QStringLiteral("typeBox");
const QString GROUP = QStringLiteral("group");
const QString NOTICE = QStringLiteral("notice");

QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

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

// Interfaces are made when first asked for, so the factory and a control's kind must both be
// in place before anything asks.
void SetAccessKind(QWidget* widget, const QString& kind)
{
    static const bool installed = (QAccessible::installFactory(WindowAccessibleFactory), true);
    Q_UNUSED(installed);
    KeepFocusEventsFirst();
    widget->setProperty(ACCESS_KIND, kind);
}

QString SolidName(const ShapeInfo& info) { return ToQString(info.listText).toLower(); }

std::string_view Meaning(const ShapeInfo& info, int index)
{
    const std::array meanings{info.meaningA, info.meaningB, info.meaningC};
    return meanings.at(static_cast<std::size_t>(index));
}

QChar Letter(int index) { return QChar(u'a' + index); }

// A meaning that does not already say what it belongs to is said to be the solid's own:
// "diameter" becomes "diameter of the cylinder", "height of the cap" stays as it is.
QString Phrase(const ShapeInfo& info, int index)
{
    QString phrase = ToQString(Meaning(info, index));
    if (!phrase.contains(QLatin1String(" of ")))
        phrase += QLatin1String(" of the ") + SolidName(info);
    return phrase;
}

}  // namespace

QString DimensionLabelName(const ShapeInfo& info, int index)
{
    return QString(Letter(index)) + QLatin1String(", ") + Phrase(info, index) + QLatin1String(", in millimetres");
}

QString DimensionEntryName(const ShapeInfo& info, int index) { return DimensionLabelName(info, index); }

QString DimensionEntryDescription(const ShapeInfo& info, ShapeSide side)
{
    return (side == ShapeSide::Objects ? QLatin1String("Object: ") : QLatin1String("Aperture: ")) + SolidName(info);
}

QString DrawingName(const ShapeInfo& info)
{
    const std::array used{true, info.usesB, info.usesC};
    QStringList parts;
    for (int index = 0; index < 3; ++index) {
        if (used[static_cast<std::size_t>(index)])
            parts << QString(Letter(index)) + QLatin1String(" is the ") + ToQString(Meaning(info, index));
    }
    return QLatin1String("Drawing of the ") + SolidName(info) + QLatin1String(": ") + parts.join(QLatin1String(", "));
}

QString UnknownSolidName(const QString& typeText)
{
    return QLatin1String("No solid is named '") + typeText + QLatin1String("'; the drawing is blank");
}

void NameByRole(QComboBox* box) { SetAccessKind(box, TYPE_BOX); }

void ListWithoutUnits(QGroupBox* group) { SetAccessKind(group, GROUP); }

void SpeakWithField(QLabel* unit) { unit->setProperty(SPOKEN_WITH_FIELD, true); }

void SpeakEmptyAsSuch(QLineEdit* result)
{
    const QString name = result->accessibleName();
    const auto rename = [result, name](const QString& text) {
        result->setAccessibleName(text.isEmpty() ? name + QLatin1String(", empty") : name);
    };
    QObject::connect(result, &QLineEdit::textChanged, result, rename);
    rename(result->text());
}

void HelpOnF1(QWidget& window, QAbstractButton& help)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    QObject::connect(shortcut, &QShortcut::activated, &help, &QAbstractButton::click);
}

QString SpokenNumber(const QString& shown)
{
    // The decimal separator is whatever stands between digits last; a sign is no separator.
    qsizetype point = shown.size() - 1;
    while (point >= 0 && shown[point].isDigit())
        --point;
    if (point <= 0 || point == shown.size() - 1 || !shown[point - 1].isDigit())
        return shown;
    QString spoken = shown;
    while (spoken.endsWith(QLatin1Char('0')))
        spoken.chop(1);
    if (spoken.size() - 1 == point)
        spoken.chop(1);
    return spoken;
}

namespace {

// Calls back each time its window becomes active, or a modal dialog over it closes.
class TOnActivation : public QObject {
public:
    TOnActivation(QWidget* window, std::function<void()> then) : QObject(window), then_(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowUnblocked)
            then_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
};

}  // namespace

TAnnouncer::TAnnouncer(QWidget* window) : window_(window), notice_(new QWidget(window))
{
    notice_->setObjectName(QStringLiteral("Notice"));
    SetAccessKind(notice_, NOTICE);
    notice_->setGeometry(0, 0, 0, 0);
    notice_->hide();
}

void TAnnouncer::AnnounceTotals(const QString& weight, const QString& volume)
{
    Announce(
        QStringLiteral("Weight %1 kilograms, volume %2 cubic metres").arg(SpokenNumber(weight), SpokenNumber(volume)));
}

void TAnnouncer::AnnounceUndo(const QString& weight, const QString& volume)
{
    Announce(QStringLiteral("Undone: weight %1 kilograms, volume %2 cubic metres")
                 .arg(SpokenNumber(weight), SpokenNumber(volume)));
}

void TAnnouncer::AnnounceNothingAdded(const QString& typeText, const QString& weight, const QString& volume)
{
    Announce(QStringLiteral("Nothing added: no solid is named '%1'. Worked out again: weight %2 kilograms, "
                            "volume %3 cubic metres")
                 .arg(typeText, SpokenNumber(weight), SpokenNumber(volume)));
}

void TAnnouncer::AnnounceReset() { Announce(QStringLiteral("Reset: everything cleared")); }

void TAnnouncer::AnnounceDensity(const QComboBox& material, const QString& density, bool reweighPending)
{
    if (material.findText(material.currentText(), Qt::MatchExactly) < 0)
        return;
    QString text = QStringLiteral("Density %1 kilograms per cubic metre").arg(SpokenNumber(density));
    if (reweighPending)
        text += QStringLiteral(", weight not yet worked out again");
    Announce(text);
}

void TAnnouncer::Announce(const QString& text)
{
    if (pending_.isEmpty())
        QTimer::singleShot(0, notice_, [this] { SayWhenActive(); });
    pending_ = text;
}

void TAnnouncer::SayWhenActive()
{
    if (pending_.isEmpty())
        return;
    if (window_->isActiveWindow() && !QApplication::activeModalWidget()) {
        ShowNotice();
        return;
    }
    // After the activation, the window gives the focus back to its control; the notice follows
    // that, so that it is not cut off by the control's name. A message box that is opening
    // blocks the window before the window manager has moved the focus.
    if (!activation_)
        activation_ =
            new TOnActivation(window_, [this] { QTimer::singleShot(0, notice_, [this] { SayWhenActive(); }); });
}

// A notification is announced when it appears, so each new text hides and shows it again.
void TAnnouncer::ShowNotice()
{
    notice_->setAccessibleName(pending_);
    pending_.clear();
    notice_->hide();
    notice_->show();
}

}  // namespace pondrix
