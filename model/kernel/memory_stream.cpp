// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kernel/memory_stream.h"

namespace pondrix::model {

// Lets an istream read and seek over bytes held elsewhere, without copying them. The constructor
// makes the whole view the get area, and both kinds of seek move only the read position inside it,
// so the bytes must outlive the stream.
TMemoryStream::TBuffer::TBuffer(std::string_view bytes)
{
    // The buffer is only read; the stream buffer's interface wants it writable.
    char* start = const_cast<char*>(bytes.data());
    setg(start, start, start + bytes.size());
}

TMemoryStream::TBuffer::pos_type TMemoryStream::TBuffer::seekoff(off_type offset, std::ios::seekdir direction,
                                                                 std::ios::openmode which)
{
    if (!(which & std::ios::in))
        return pos_type(off_type(-1));
    off_type base = 0;
    if (direction == std::ios::cur)
        base = gptr() - eback();
    else if (direction == std::ios::end)
        base = egptr() - eback();
    const off_type target = base + offset;
    // The end itself is a valid target: of 10 bytes, position 10 is allowed, while 11 or -1 fails
    // and leaves the read position where it was.
    if (target < 0 || target > egptr() - eback())
        return pos_type(off_type(-1));
    setg(eback(), eback() + target, egptr());
    return pos_type(target);
}

TMemoryStream::TBuffer::pos_type TMemoryStream::TBuffer::seekpos(pos_type position, std::ios::openmode which)
{
    return seekoff(off_type(position), std::ios::beg, which);
}

// The stream is given the buffer's address, so buffer_ must stay declared before stream_.
TMemoryStream::TMemoryStream(std::string_view bytes) : buffer_(bytes), stream_(&buffer_) {}

}  // namespace pondrix::model
