// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The control of the full-disk library that a test may have preloaded.
#pragma once

extern "C" {
// Makes the folder full but for freeBytes, counted over every write to a file in it from now
// on; with failSync, flushing such a file to the disk fails too. A null folder ends it.
void pondrix_full_disk(const char* fullFolder, long long freeBytes, int failSync);
}
