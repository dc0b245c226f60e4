// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/access/window_return.h"

#include "window/access/access_event_order.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace pondrix {

namespace {

// The user's own step begins: what it changes is heard as it comes.
bool IsUserInput(QEvent::Type type)
{
    return type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
}

// A window of the program that held the keyboard over the window watched: a dialog, a box, a
// menu or another popup. Tooltips come and go without it.
bool HeldTheKeyboard(const QObject* object, const QWidget& window)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && widget->isWindow() && widget != &window && widget->windowType() != Qt::ToolTip &&
           widget->windowType() != Qt::SplashScreen;
}

// The control last focused in the window if it can take the focus still, else the first of the
// keyboard order that can.
QWidget* FocusableControl(QWidget& window)
{
    const auto focusable = [&window](const QWidget* control) {
        return control && control != &window && control->isVisible() && control->isEnabled() &&
               (control->focusPolicy() & Qt::TabFocus);
    };
    if (focusable(window.focusWidget()))
        return window.focusWidget();
    for (QWidget* control = window.nextInFocusChain(); control && control != &window;
         control = control->nextInFocusChain()) {
        if (focusable(control) && control->window() == &window)
            return control;
    }
    return nullptr;
}

}  // namespace

void TellOutcome(QWidget& window, const QString& text)
{
    if (auto* watch = window.window()->findChild<TWindowReturn*>(QString(), Qt::FindDirectChildrenOnly))
        watch->Tell(text);
}

TWindowReturn::TWindowReturn(QWidget& window, QWidget& notice) : QObject(&window), window_(window), notice_(notice)
{
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TWindowReturn::CheckSoon);
    WhenFocusTold(this, [this] { CheckSoon(); });
}

void TWindowReturn::Tell(const QString& text)
{
    pending_ = text;
    CheckSoon();
}

bool TWindowReturn::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (IsUserInput(type)) {
        SetQuiet(window_, false);
    } else if (type == QEvent::Hide && window_.isVisible() && HeldTheKeyboard(watched, window_)) {
        returning_ = true;
        SetQuiet(window_, true);
        CheckSoon();
    } else if ((type == QEvent::WindowActivate || type == QEvent::WindowUnblocked) && watched == &window_) {
        CheckSoon();
    }
    return QObject::eventFilter(watched, event);
}

// Once the events of this turn are out: the focus told, the fields written.
void TWindowReturn::CheckSoon()
{
    if (checkQueued_)
        return;
    checkQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        checkQueued_ = false;
        Check();
    });
}

void TWindowReturn::Check()
{
    if (!window_.isVisible() || QApplication::activeModalWidget())
        return;
    // A menu still open over the window keeps the keyboard; its own closing is a return too.
    const bool popupOpen = QApplication::activePopupWidget() != nullptr;
    if (returning_ && popupOpen)
        return;
    if (!popupOpen)
        TakeActivationBack();
    if (!window_.isActiveWindow())
        return;
    if (returning_) {
        if (!ReaderIsBack())
            return;
        returning_ = false;
    }
    if (!pending_.isEmpty())
        ShowNotice(std::exchange(pending_, QString()));
}

// Qt takes no note of the window getting the focus back while a popup of the dialog that closed
// is still open (a file name's completion list, as Return accepts the dialog), and then leaves
// no window active although the window has the focus. Where popups take the activation (the
// offscreen platform), a closed popup can keep it, hidden. A focus that went to another program
// stays there.
void TWindowReturn::TakeActivationBack()
{
    const QWidget* active = QApplication::activeWindow();
    if (active == &window_ || (active && active->isVisible()))
        return;
    const QWindow* focus = QGuiApplication::focusWindow();
    if (focus && focus == window_.windowHandle()) {
        QApplication::setActiveWindow(&window_);
    } else if (focus && !focus->isVisible()) {
        QApplication::setActiveWindow(&window_);
        window_.activateWindow();
    }
}

// With a control focused and a screen reader told of it. A return that moved no focus in the
// window tells the reader of the focus itself; with no reader listening, nobody needs telling.
bool TWindowReturn::ReaderIsBack()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &window_) {
        if (QWidget* control = FocusableControl(window_))
            control->setFocus(Qt::ActiveWindowFocusReason);
        focus = QApplication::focusWidget();
        if (!focus || focus->window() != &window_)
            return false;
    }
    if (!QAccessible::isActive() || ReaderToldFocusOf(focus))
        return true;
    QAccessibleEvent told(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&told);
    return ReaderToldFocusOf(focus);
}

// A notification is announced when it appears, so each new text hides and shows it again.
void TWindowReturn::ShowNotice(const QString& text)
{
    notice_.setAccessibleName(text);
    notice_.hide();
    notice_.show();
}

}  // namespace pondrix
