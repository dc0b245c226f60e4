// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A folder on a nearly full disk, made one of two ways: a 64 KiB tmpfs mounted by the test
// (which needs root), or an ordinary folder that the preloaded full-disk library makes full
// (where nothing can be mounted). Either way the kernel's own answers come back: a short
// write, then ENOSPC.
#pragma once

#include "full_disk_shim.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace pondrix::testing {

enum class FullDiskMeans { Tmpfs, Shim };

inline const char* MeansName(FullDiskMeans means) { return means == FullDiskMeans::Tmpfs ? "Tmpfs" : "Shim"; }
inline void PrintTo(FullDiskMeans means, std::ostream* out) { *out << MeansName(means); }

class TFullFolder {
public:
    // Makes the folder (which must not exist yet) ready for files; Unavailable() says why it
    // cannot be, and then the test is skipped.
    TFullFolder(FullDiskMeans means, std::string folder) : means_(means), folder_(std::move(folder))
    {
        ::mkdir(folder_.c_str(), 0700);
        if (means_ == FullDiskMeans::Shim) {
            control_ = reinterpret_cast<Control>(dlsym(RTLD_DEFAULT, "pondrix_full_disk"));
            if (!control_)
                unavailable_ = "the full-disk library is not preloaded (its own test run does that)";
            return;
        }
        if (geteuid() != 0) {
            unavailable_ = "mounting a 64 KiB tmpfs needs root";
            return;
        }
        if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=64k") != 0) {
            unavailable_ = std::string("no tmpfs can be mounted here: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~TFullFolder()
    {
        if (control_)
            control_(nullptr, 0, 0);
        if (mounted_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    TFullFolder(const TFullFolder&) = delete;
    TFullFolder& operator=(const TFullFolder&) = delete;

    const std::string& Unavailable() const { return unavailable_; }
    const std::string& Path() const { return folder_; }
    // A flush to the disk can fail only through the library: tmpfs keeps no disk.
    bool CanFailSync() const { return means_ == FullDiskMeans::Shim; }

    // Fills the disk so that freeBytes are left (on tmpfs, whole pages of 4 KiB), and makes
    // flushes fail if asked. Files written before stay as they are. False if it could not.
    bool Fill(long long freeBytes, bool syncFails = false)
    {
        if (control_) {
            control_(folder_.c_str(), freeBytes, syncFails ? 1 : 0);
            return true;
        }
        const std::string filler = folder_ + "/filler";
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const std::vector<char> block(4096, 'x');
        long long size = 0;
        for (ssize_t n; (n = ::write(fd, block.data(), block.size())) > 0;)
            size += n;
        const bool full = errno == ENOSPC && ::ftruncate(fd, size > freeBytes ? size - freeBytes : 0) == 0;
        ::close(fd);
        return full;
    }

    // Names in the folder other than the filler: what a failed write left behind.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        if (DIR* dir = ::opendir(folder_.c_str())) {
            while (const dirent* entry = ::readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != ".." && name != "filler")
                    names.push_back(name);
            }
            ::closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    using Control = void (*)(const char*, long long, int);

    FullDiskMeans means_;
    std::string folder_;
    std::string unavailable_;
    Control control_ = nullptr;
    bool mounted_ = false;
};

}  // namespace pondrix::testing
