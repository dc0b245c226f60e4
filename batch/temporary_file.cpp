// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/temporary_file.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace pondrix::batch {

std::string TemporaryFolder()
{
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

int OpenUnnamedFile(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // These say the file system or the kernel has no O_TMPFILE; anything else is a real fault.
    if (descriptor >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return descriptor;
    std::string path = folder + "/pondrix-batch-XXXXXX";
    const int named = mkostemp(path.data(), O_CLOEXEC);
    if (named < 0) return -1;
    if (unlink(path.c_str()) != 0) {
        const int error = errno;
        close(named);
        errno = error;
        return -1;
    }
    return named;
}

}  // namespace pondrix::batch
