// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The control of the file-faults library that a test may have preloaded.
#pragma once

extern "C" {
// From now on, in the folder: every write takes at most piece bytes (0 for all it is given),
// as a network file system or a signal makes it, and then carries on; with refuseRename, a
// rename onto a file in it fails with "Operation not permitted", as over another user's file
// in a sticky folder. A null folder ends both.
void pondrix_file_faults(const char* folder, long long piece, int refuseRename);
}
