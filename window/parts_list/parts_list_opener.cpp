// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts_list/parts_list_opener.h"

#include "window/base/message_box.h"
#include "window/parts_list/parts_list_window.h"

#include <QAction>
#include <QWidget>

namespace pondrix {

// Offers an action that opens the parts list window, and makes that window at the first call of
// Open; later calls bring the same one forward. The opener, the action and the window are children
// of the main window, which owns them.
TPartsListOpener::TPartsListOpener(TWork& work, QWidget& mainWindow)
    : QObject(&mainWindow), work_(work), mainWindow_(mainWindow), action_(new QAction(&mainWindow))
{
    action_->setText(QStringLiteral("Parts &list"));
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    action_->setShortcutVisibleInContextMenu(true);
    mainWindow_.addAction(action_);
    connect(action_, &QAction::triggered, this, [this] { RunGuarded([this] { Open(); }); });
}

void TPartsListOpener::Open()
{
    // Runs once, so the new window gets the actions the main window has at this moment, without
    // this one and those that have no text.
    if (!window_) {
        window_ = new TPartsListWindow(work_, mainWindow_);
        // Save, Open and Print work from here too, on the same work.
        for (QAction* action : mainWindow_.actions())
            if (action != action_ && !action->text().isEmpty())
                window_->addAction(action);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace pondrix
