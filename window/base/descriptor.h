// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An open file descriptor, closed when it goes.
#pragma once

#include <unistd.h>

namespace pondrix {

class TDescriptor {
public:
    // A negative descriptor, as a failed open gives, is held and never closed.
    explicit TDescriptor(int fd) : fd_(fd) {}
    ~TDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace pondrix
