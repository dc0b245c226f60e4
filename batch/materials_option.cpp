// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/materials_option.h"

#include "core/utf8_text.h"
#include "format/materials_file.h"
#include "format/materials_path.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pondrix::batch {

namespace {

// Closes the descriptor on every way out.
class TOpenFile {
public:
    // Takes over the descriptor. A negative one from a failed open is accepted, and the destructor
    // then closes nothing.
    explicit TOpenFile(int descriptor) : descriptor_(descriptor) {}
    ~TOpenFile()
    {
        if (descriptor_ >= 0) close(descriptor_);
    }
    // A copy would close the same number twice, and by the second time it might belong to another
    // file.
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;
    int Descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// Holds the reason without the path, which ReadRunMaterials puts in front.
struct TFileFault {
    std::string reason;
};

std::string Reason(int error) { return std::strerror(error); }

// At most one byte over the limit, so that a larger file is known to be larger.
std::string ReadUpToLimit(int descriptor)
{
    std::string bytes;
    std::array<char, 64 * 1024> chunk;
    // A file of exactly the limit gets one more read, which finds its end; a longer one leaves the
    // loop with more bytes than the limit. The last read may add a whole chunk, so the text can
    // exceed the limit by up to 65,536 bytes.
    while (bytes.size() <= format::MAX_MATERIALS_FILE_BYTES) {
        const ssize_t got = read(descriptor, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw TFileFault{"cannot be read: " + Reason(errno)};
        if (got == 0) break;
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return bytes;
}

// The file's bytes; nothing for a user's file that does not exist.
std::optional<std::string> ReadFile(const std::string& path, bool named)
{
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait before the check for a
    // regular file could refuse it. A named file is opened to wait, so that a pipe can be read.
    const TOpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC | (named ? 0 : O_NONBLOCK)));
    if (file.Descriptor() < 0) {
        // Any other error, such as a missing permission, is a fault for the user's own file too.
        if (!named && errno == ENOENT) return std::nullopt;
        throw TFileFault{"cannot be opened: " + Reason(errno)};
    }
    struct stat status {};
    if (fstat(file.Descriptor(), &status) != 0) throw TFileFault{"cannot be read: " + Reason(errno)};
    if (S_ISDIR(status.st_mode)) throw TFileFault{"is a directory, not a file"};
    if (!named && !S_ISREG(status.st_mode)) throw TFileFault{"is not a regular file"};
    return ReadUpToLimit(file.Descriptor());
}

}  // namespace

// An empty optional means that a fault was reported and the run must stop; an empty catalogue
// means that there are no own materials and the run goes on.
std::optional<MaterialCatalogue> ReadRunMaterials(const std::optional<std::string>& named, std::ostream& err)
{
    const std::string path =
        named ? *named : format::UserMaterialsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (path.empty()) return MaterialCatalogue();
    std::optional<std::string> bytes;
    try {
        bytes = ReadFile(path, named.has_value());
    } catch (const TFileFault& fault) {
        err << VisibleText(path + ": " + fault.reason) << '\n';
        return std::nullopt;
    }
    if (!bytes) return MaterialCatalogue();
    const format::TMaterialsFile file = format::ReadMaterialsFile(*bytes);
    // One fault refuses the whole file, and the first is the one reported, which keeps the message
    // to one line.
    if (!file.faults.empty()) {
        err << VisibleText(format::DescribeMaterialsFault(path, file.faults.front())) << '\n';
        return std::nullopt;
    }
    return MaterialCatalogue(file.materials);
}

}  // namespace pondrix::batch
