// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the parts list window, which is made the first time it is asked for, never at start:
// by the action "Parts list" (Ctrl+L) of the main window's menu, and by its button.
#pragma once

#include <QObject>

class QAction;
class QWidget;

namespace pondrix {

class TPartsListWindow;
class TWork;

class TPartsListOpener : public QObject {
    Q_OBJECT
public:
    TPartsListOpener(TWork& work, QWidget& mainWindow);

    // "Parts list", with its shortcut, reached from anywhere in the main window.
    QAction* Action() const { return action_; }
    // Shows the window, made now if it was not yet, and gives it the focus.
    void Open();
    // The window once it has been made; none before.
    TPartsListWindow* Window() const { return window_; }

private:
    TWork& work_;
    QWidget& mainWindow_;
    QAction* action_;
    TPartsListWindow* window_ = nullptr;
};

}  // namespace pondrix
