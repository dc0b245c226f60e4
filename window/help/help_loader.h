// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads and lays out help files away from the window's thread, so a large file never holds
// up the program.
#pragma once

#include "window/help/help_page.h"

#include <QObject>

namespace pondrix {

class THelpLoader : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Waits for a load still running: its thread must end before the program does.
    ~THelpLoader() override;

    // Starts reading the file at path, laid out in font and styleSheet. Only the newest
    // load's page is delivered; one started before is dropped.
    void Start(const QString& path, const QFont& font, const QString& styleSheet);
    // Drops the load running, if any: its page is never delivered.
    void Drop();

signals:
    // On the thread that started the load; the receiver may take the page's document.
    void Loaded(pondrix::THelpPage* page);

private:
    int generation_ = 0;
};

}  // namespace pondrix
