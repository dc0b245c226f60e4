// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/help/help_viewer_owner.h"

#include "window/help/help_viewer.h"

namespace pondrix {

THelpViewerOwner::THelpViewerOwner() = default;
THelpViewerOwner::~THelpViewerOwner() = default;

void THelpViewerOwner::ShowHelp()
{
    fileName_ = QString::fromLatin1(FILE_NAME);
    if (!viewer_) {
        viewer_ = std::make_unique<THelpViewer>();
        // The help window never keeps the program running once the main window has closed.
        viewer_->setAttribute(Qt::WA_QuitOnClose, false);
    }
    viewer_->OpenContents(fileName_);
}

void THelpViewerOwner::Close()
{
    if (!fileName_.isEmpty() && viewer_)
        viewer_->CloseFile();
}

}  // namespace pondrix
