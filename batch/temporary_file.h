// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An unnamed temporary file, which no other program can reach or swap.
#pragma once

#include <string>

namespace pondrix::batch {

// The folder TMPDIR names, or /tmp when it is unset or empty.
std::string TemporaryFolder();

// A descriptor open for reading and writing on a new file in the folder that has no name:
// made with O_TMPFILE, or where the file system lacks it, made under a fresh name with
// O_EXCL and unlinked at once. The file is never opened by name again. -1 with errno set
// when no file can be made.
int OpenUnnamedFile(const std::string& folder);

}  // namespace pondrix::batch
