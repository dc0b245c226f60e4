// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a test (LD_PRELOAD), this library gives one folder the faults of file systems
// that no test can mount at will: writes taken in pieces, each call returning fewer bytes than
// it was given, and a final rename that the system refuses. Everything else passes through.
#include "file_faults_shim.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace {

std::mutex lock;
std::string folder;  // with a closing "/"; empty when no folder has faults
long long piece = 0;
bool renameRefused = false;
std::atomic<bool> active{false};

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool InFolder(const std::string& path) { return !folder.empty() && path.starts_with(folder); }

bool DescriptorInFolder(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = readlink(link, target, sizeof target - 1);
    return length > 0 && InFolder(std::string(target, std::size_t(length)));
}

// Where a rename would put the file, by its folder's real path: the file itself may not be
// there yet.
bool TargetInFolder(int dirfd, const char* path)
{
    std::string full = path;
    if (!full.starts_with('/')) {
        char base[PATH_MAX];
        if (dirfd == AT_FDCWD) {
            if (!getcwd(base, sizeof base))
                return false;
        } else {
            char link[64];
            std::snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
            const ssize_t length = readlink(link, base, sizeof base - 1);
            if (length <= 0)
                return false;
            base[length] = '\0';
        }
        full = std::string(base) + "/" + full;
    }
    const std::size_t slash = full.rfind('/');
    char real[PATH_MAX];
    if (!realpath(full.substr(0, slash).c_str(), real))
        return false;
    return InFolder(std::string(real) + full.substr(slash));
}

bool Refused(int dirfd, const char* target)
{
    if (!active)
        return false;
    const std::lock_guard<std::mutex> guard(lock);
    if (!renameRefused || !TargetInFolder(dirfd, target))
        return false;
    errno = EPERM;
    return true;
}

}  // namespace

extern "C" {

void pondrix_file_faults(const char* faultFolder, long long writePiece, int refuseRename)
{
    const std::lock_guard<std::mutex> guard(lock);
    char real[PATH_MAX];
    folder = faultFolder && realpath(faultFolder, real) ? std::string(real) + "/" : std::string();
    piece = writePiece;
    renameRefused = refuseRename != 0;
    active = faultFolder != nullptr;
}

ssize_t write(int fd, const void* data, size_t count)
{
    static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
    if (!active || count == 0)
        return next(fd, data, count);
    long long most = 0;
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (piece > 0 && DescriptorInFolder(fd))
            most = piece;
    }
    return next(fd, data, most > 0 && count > size_t(most) ? size_t(most) : count);
}

int rename(const char* from, const char* to)
{
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    return Refused(AT_FDCWD, to) ? -1 : next(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    return Refused(toDir, to) ? -1 : next(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    static const auto next = Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return Refused(toDir, to) ? -1 : next(fromDir, from, toDir, to, flags);
}

}  // extern "C"
