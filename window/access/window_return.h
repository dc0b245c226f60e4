// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the window comes back from a dialog, a message box or a menu, and says what came of it.
//
// Every dialog and menu of the program, those still to come included, relies on this and
// needs no code of its own for the return: once it has closed, the window is active again
// with a control focused, and a screen reader has been told of that control. What came of it
// is told with one call, never with a notice, box or timer of its own:
//
//     TellOutcome(window, QStringLiteral("2 own materials kept"));
//
// The words wait until no dialog is open, the window is active and, after a dialog or menu,
// the reader has been told of the focused control: a reader drops what a window without the
// focus says, and cuts off what comes before the control's name. From a dialog or menu closing
// until the user's next key or click the window is quiet (SetQuiet): a step that fills every
// field, as opening a list does, would flood the reader's queue, and the reader would drop the
// outcome with the rest.
#pragma once

#include <QObject>
#include <QString>

class QEvent;
class QWidget;

namespace pondrix {

// Tells a screen reader the outcome in words, whatever has the focus. Of what is told in one
// turn of the event loop only the last word is heard. window is any widget of the window.
void TellOutcome(QWidget& window, const QString& text);

// Watches one window's return and tells what is told for it through its notice, an unseen
// notification that a screen reader announces whatever has the focus. The window's announcer
// (TAnnouncer) makes it.
class TWindowReturn : public QObject {
    Q_OBJECT
public:
    TWindowReturn(QWidget& window, QWidget& notice);

    void Tell(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CheckSoon();
    void Check();
    void TakeActivationBack();
    bool ReaderIsBack();
    void ShowNotice(const QString& text);

    QWidget& window_;
    QWidget& notice_;
    QString pending_;
    bool returning_ = false;  // a dialog or menu closed; the reader has not taken the focus back yet
    bool checkQueued_ = false;
};

}  // namespace pondrix
