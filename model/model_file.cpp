// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/model_file.h"

#include "model/model_limits.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace pondrix::model {

namespace {

// Closes the descriptor on every way out.
class TOpenFile {
public:
    // Takes over the descriptor. A negative one, from a failed open, is allowed, so the caller can
    // construct first and test Descriptor() afterwards.
    explicit TOpenFile(int descriptor) : descriptor_(descriptor) {}
    ~TOpenFile()
    {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    // A copy would close the same number twice, and by the second close that number could belong
    // to another open file.
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;
    int Descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// The system's text goes in parentheses inside a sentence, so "No such file" becomes "no such
// file".
std::string Reason(int error)
{
    std::string reason = std::strerror(error);
    if (!reason.empty())
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

std::string LargerThanLimit() { return "it is larger than " + std::to_string(MAX_MODEL_BYTES / 1'000'000) + " MB"; }

// Folds the text alone, so the ending must be given in lower case: "PART.STL" ends with ".stl",
// but an ending of ".STL" would match nothing.
bool EndsWithFolded(std::string_view text, std::string_view ending)
{
    // Without this the start iterator below would lie before the text's beginning.
    if (text.size() < ending.size())
        return false;
    // The cast matters for names with bytes above 127: std::tolower is undefined for a negative
    // char.
    return std::equal(ending.begin(), ending.end(), text.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

std::optional<ModelFormat> FormatOfName(std::string_view path)
{
    if (EndsWithFolded(path, ".step") || EndsWithFolded(path, ".stp"))
        return ModelFormat::Step;
    if (EndsWithFolded(path, ".stl"))
        return ModelFormat::Stl;
    return std::nullopt;
}

TModelBytes ReadModelFile(const std::string& path)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const TOpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Descriptor() < 0)
        return {{}, "it cannot be opened (" + Reason(errno) + ")"};
    struct stat status {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the name is pointed elsewhere meanwhile.
    if (::fstat(file.Descriptor(), &status) != 0)
        return {{}, "it cannot be read (" + Reason(errno) + ")"};
    if (S_ISDIR(status.st_mode))
        return {{}, "it is a folder, not a file"};
    if (!S_ISREG(status.st_mode))
        return {{}, "it is not a regular file"};
    if (status.st_size < 0 || static_cast<std::size_t>(status.st_size) > MAX_MODEL_BYTES)
        return {{}, LargerThanLimit()};

    TModelBytes read;
    // The size is no more than a hint for the allocation; the loop below reads until the end of
    // the file, whatever its length has become.
    read.bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, 64 * 1024> chunk;
    // At most one chunk past the limit, so that a file that grew is known to be larger.
    while (read.bytes.size() <= MAX_MODEL_BYTES) {
        // A read may give fewer bytes than asked for, so a short chunk is not the end; zero is.
        const ssize_t got = ::read(file.Descriptor(), chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {{}, "it cannot be read (" + Reason(errno) + ")"};
        if (got == 0)
            break;
        read.bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    // Reached at the end of the file or past the limit. With full chunks the 977th brings the
    // total to 64'028'672 bytes and ends the loop, and the bytes are dropped.
    if (read.bytes.size() > MAX_MODEL_BYTES)
        return {{}, LargerThanLimit()};
    return read;
}

}  // namespace pondrix::model
