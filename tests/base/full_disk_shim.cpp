// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a test (LD_PRELOAD), this library makes one folder behave as a nearly full
// disk: writes to the files in it take only the bytes left, then fail with ENOSPC, as the
// kernel does; a flush to the disk may fail as well. Where no small file system can be
// mounted, the tests of writing whole files run against it.
#include "full_disk_shim.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

std::mutex lock;
std::string folder;  // with a closing "/"; empty when no folder is full
long long bytesLeft = 0;
bool syncFails = false;
std::atomic<bool> active{false};

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool InFullFolder(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return false;
    return std::string_view(target, std::size_t(length)).starts_with(folder);
}

}  // namespace

extern "C" {

void pondrix_full_disk(const char* fullFolder, long long freeBytes, int failSync)
{
    const std::lock_guard<std::mutex> guard(lock);
    // Descriptors name their files by the real path.
    char real[PATH_MAX];
    folder = fullFolder && realpath(fullFolder, real) ? std::string(real) + "/" : std::string();
    bytesLeft = freeBytes;
    syncFails = failSync != 0;
    active = fullFolder != nullptr;
}

ssize_t write(int fd, const void* data, size_t count)
{
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (!active || count == 0)
        return next(fd, data, count);
    const std::lock_guard<std::mutex> guard(lock);
    if (!InFullFolder(fd))
        return next(fd, data, count);
    if (bytesLeft <= 0) {
        errno = ENOSPC;
        return -1;
    }
    const size_t fits = count < size_t(bytesLeft) ? count : size_t(bytesLeft);
    const ssize_t written = next(fd, data, fits);
    if (written > 0)
        bytesLeft -= written;
    return written;
}

int fdatasync(int fd)
{
    static const auto next = Next<int (*)(int)>("fdatasync");
    if (active) {
        const std::lock_guard<std::mutex> guard(lock);
        if (syncFails && InFullFolder(fd)) {
            errno = ENOSPC;
            return -1;
        }
    }
    return next(fd);
}

int fsync(int fd)
{
    static const auto next = Next<int (*)(int)>("fsync");
    if (active) {
        const std::lock_guard<std::mutex> guard(lock);
        if (syncFails && InFullFolder(fd)) {
            errno = ENOSPC;
            return -1;
        }
    }
    return next(fd);
}

}  // extern "C"
