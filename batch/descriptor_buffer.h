// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A stream buffer over a file descriptor that keeps the reason of a failed read or write.
#pragma once

#include <ios>
#include <streambuf>
#include <string>
#include <vector>

namespace pondrix::batch {

// Reads and writes with read(2) and write(2), retrying interrupted calls and short writes.
// A failed write makes every later write fail too, so a stream over it turns bad and stays
// bad; a failed read throws, which a stream turns into its bad state. The descriptor is
// not closed here.
class TDescriptorBuffer : public std::streambuf {
public:
    explicit TDescriptorBuffer(int descriptor);
    ~TDescriptorBuffer() override;

    // The errno of the first failed call, 0 while none has failed.
    int Failure() const { return failure_; }

protected:
    int_type underflow() override;
    int_type overflow(int_type c) override;
    int sync() override;
    pos_type seekoff(off_type offset, std::ios::seekdir direction, std::ios::openmode which) override;
    pos_type seekpos(pos_type position, std::ios::openmode which) override;

private:
    bool Flush();

    int descriptor_;
    std::vector<char> buffer_;
    int failure_ = 0;
};

// ": " and the reason a stream over a TDescriptorBuffer failed; empty for any other stream.
std::string FailureReason(const std::ios& stream);

}  // namespace pondrix::batch
