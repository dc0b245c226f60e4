// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help/help_loader.h"

#include <QThread>

#include <memory>

namespace pondrix {

THelpLoader::~THelpLoader()
{
    // A running load holds no pointer to this object, only to its own page.
    for (QThread* load : findChildren<QThread*>(Qt::FindDirectChildrenOnly)) {
        load->wait();
    }
}

void THelpLoader::Start(const QString& path, const QFont& font, const QString& styleSheet)
{
    const int generation = ++generation_;
    auto page = std::make_shared<THelpPage>();
    QThread* const home = thread();
    QThread* load = QThread::create([page, path, home, font, styleSheet] {
        *page = LoadHelpPage(path, font, styleSheet);
        if (page->document) {
            page->document->moveToThread(home);
        }
    });
    load->setParent(this);
    connect(load, &QThread::finished, load, &QObject::deleteLater);
    connect(load, &QThread::finished, this, [this, page, generation] {
        if (generation == generation_) {
            emit Loaded(page.get());
        }
    });
    load->start();
}

void THelpLoader::Drop() { ++generation_; }

}  // namespace pondrix
