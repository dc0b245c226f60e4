// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An input stream over bytes already read, so that the kernel's readers never open the file
// themselves: the file checked is the file read.
#pragma once

#include <istream>
#include <streambuf>
#include <string_view>

namespace pondrix::model {

class TMemoryStream {
public:
    explicit TMemoryStream(std::string_view bytes);
    TMemoryStream(const TMemoryStream&) = delete;
    TMemoryStream& operator=(const TMemoryStream&) = delete;
    std::istream& Stream() { return stream_; }

private:
    class TBuffer : public std::streambuf {
    public:
        explicit TBuffer(std::string_view bytes);

    protected:
        pos_type seekoff(off_type offset, std::ios::seekdir direction, std::ios::openmode which) override;
        pos_type seekpos(pos_type position, std::ios::openmode which) override;
    };

    TBuffer buffer_;
    std::istream stream_;
};

}  // namespace pondrix::model
