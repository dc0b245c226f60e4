// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 (FIPS 180-4) of a file's bytes, which a list records beside a model's volume.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pondrix::model {

// Takes bytes in pieces of any size; the digest is that of all the pieces one after another.
class TSha256 {
public:
    TSha256();
    void Add(std::string_view bytes);
    // The digest as 64 lowercase hexadecimal digits. The object is spent afterwards.
    std::string HexDigest();

private:
    void Compress(const unsigned char* block);

    std::array<std::uint32_t, 8> state_;
    std::array<unsigned char, 64> block_{};
    std::size_t blockFill_ = 0;
    std::uint64_t length_ = 0;  // bytes taken
};

std::string Sha256Hex(std::string_view bytes);

// Whether the text is a digest as HexDigest writes it.
bool IsSha256Hex(std::string_view text);

}  // namespace pondrix::model
