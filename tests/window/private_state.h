// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A state folder of the test's own: the window keeps its lists after every step, and no test
// may keep them in the real home. Temporary files with short paths, whatever TMPDIR is.
#pragma once

#include <QFile>
#include <QTemporaryDir>

namespace pondrix::testing {

// Puts the test's temporary folders in /tmp, whatever TMPDIR the suite runs with: the window's
// messages quote a path longer than 60 characters shortened, and the tests compare those
// messages with the whole path. Called first, before any temporary folder is made.
inline void KeepTemporaryPathsShort() { qputenv("TMPDIR", "/tmp"); }

// Points XDG_STATE_HOME at a temporary folder for as long as it lives.
class TPrivateStateFolder {
public:
    TPrivateStateFolder() { qputenv("XDG_STATE_HOME", QFile::encodeName(folder_.path())); }
    ~TPrivateStateFolder() { qunsetenv("XDG_STATE_HOME"); }
    TPrivateStateFolder(const TPrivateStateFolder&) = delete;
    TPrivateStateFolder& operator=(const TPrivateStateFolder&) = delete;

    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

}  // namespace pondrix::testing
