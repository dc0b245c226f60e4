// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Owns the help viewer for the program's run.
#pragma once

#include <QString>

#include <memory>

namespace pondrix {

class THelpViewer;

// The help file: named at the first request, opened in one viewer that later requests reuse,
// and closed when the program ends.
class THelpViewerOwner {
public:
    // The build names the file once, for the program and for the install layout.
    static constexpr const char* FILE_NAME = PONDRIX_HELP_FILE_NAME;

    THelpViewerOwner();
    ~THelpViewerOwner();
    THelpViewerOwner(const THelpViewerOwner&) = delete;
    THelpViewerOwner& operator=(const THelpViewerOwner&) = delete;

    void ShowHelp();
    // Closes the file if one was named during the run.
    void Close();

    const QString& FileName() const { return fileName_; }
    THelpViewer* Viewer() const { return viewer_.get(); }

private:
    QString fileName_;
    std::unique_ptr<THelpViewer> viewer_;
};

}  // namespace pondrix
