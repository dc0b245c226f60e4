// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/descriptor_buffer.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <unistd.h>

namespace pondrix::batch {

namespace {

// Moves bytes between a stream and a descriptor through one buffer shared by reading and writing.
// Flush writes pending output before a read, a seek or destruction, and failure_ keeps the errno
// that FailureReason later turns into text. To read back what was written, a caller seeks first,
// which empties both areas.
constexpr std::size_t BUFFER_BYTES = 64 * 1024;

}  // namespace

TDescriptorBuffer::TDescriptorBuffer(int descriptor) : descriptor_(descriptor), buffer_(BUFFER_BYTES) {}

// A failure here reaches no caller, so whoever must know that the last bytes were written flushes
// the stream before this.
TDescriptorBuffer::~TDescriptorBuffer() { Flush(); }

TDescriptorBuffer::int_type TDescriptorBuffer::underflow()
{
    if (!Flush()) throw std::system_error(failure_, std::generic_category());
    ssize_t count = 0;
    do count = read(descriptor_, buffer_.data(), buffer_.size());
    while (count < 0 && errno == EINTR);
    if (count < 0) {
        failure_ = errno;
        throw std::system_error(failure_, std::generic_category());
    }
    // At the end of the file count is 0 and the read area is left empty, so a later read asks the
    // descriptor again.
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return count == 0 ? traits_type::eof() : traits_type::to_int_type(buffer_[0]);
}

TDescriptorBuffer::int_type TDescriptorBuffer::overflow(int_type c)
{
    if (!Flush()) return traits_type::eof();
    setg(nullptr, nullptr, nullptr);
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int TDescriptorBuffer::sync() { return Flush() ? 0 : -1; }

bool TDescriptorBuffer::Flush()
{
    // A failed read sets failure_ as well, so it stops later writes too.
    if (failure_ != 0) return false;
    const char* next = pbase();
    while (next < pptr()) {
        // A call may take less than it is given: of 65,536 pending bytes it may write 4,096, and
        // the next round then offers the other 61,440.
        const ssize_t written = write(descriptor_, next, static_cast<std::size_t>(pptr() - next));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            failure_ = errno;
            setp(nullptr, nullptr);
            return false;
        }
        next += written;
    }
    setp(pbase(), epptr());
    return true;
}

TDescriptorBuffer::pos_type TDescriptorBuffer::seekoff(off_type offset, std::ios::seekdir direction, std::ios::openmode)
{
    if (!Flush()) return pos_type(off_type(-1));
    // What is buffered but not yet read is still to come: a relative seek starts before it.
    if (direction == std::ios::cur) offset -= egptr() - gptr();
    const int whence = direction == std::ios::beg ? SEEK_SET : direction == std::ios::cur ? SEEK_CUR : SEEK_END;
    // With 65,536 bytes read and 100 of them used, a relative seek by 0 has become one by -65,436
    // and lands on 100, where the reader stands.
    const off_t position = lseek(descriptor_, offset, whence);
    if (position < 0) return pos_type(off_type(-1));
    // Both areas belong to the old position. Emptied, they send the next read through underflow
    // and the next write through overflow.
    setg(nullptr, nullptr, nullptr);
    setp(nullptr, nullptr);
    return pos_type(position);
}

TDescriptorBuffer::pos_type TDescriptorBuffer::seekpos(pos_type position, std::ios::openmode which)
{
    return seekoff(off_type(position), std::ios::beg, which);
}

std::string FailureReason(const std::ios& stream)
{
    const auto* buffer = dynamic_cast<const TDescriptorBuffer*>(stream.rdbuf());
    if (buffer == nullptr || buffer->Failure() == 0) return "";
    return std::string(": ") + std::strerror(buffer->Failure());
}

}  // namespace pondrix::batch
