// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sha256.h"

#include <algorithm>
#include <bit>

namespace pondrix::model {

namespace {

// One word for each round of Compress, taken by index; a change to any of them changes the
// digests, and recorded ones would no longer match.
constexpr std::array<std::uint32_t, 64> ROUND_CONSTANTS{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::array<std::uint32_t, 8> INITIAL_STATE{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

std::uint32_t BigEndianWord(const unsigned char* bytes)
{
    // Each byte is widened to an unsigned 32-bit word before the shift, as a promoted int would
    // overflow for a first byte of 0x80 or more. The bytes 01 02 03 04 give 0x01020304 on any
    // machine.
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 |
           std::uint32_t{bytes[3]};
}

}  // namespace

TSha256::TSha256() : state_(INITIAL_STATE) {}

// Mixes one block into the state. The pointer must have 64 readable bytes behind it; Add calls
// this with a whole block of its input or with the full buffer.
void TSha256::Compress(const unsigned char* block)
{
    std::array<std::uint32_t, 64> schedule;
    for (std::size_t i = 0; i < 16; ++i)
        schedule[i] = BigEndianWord(block + 4 * i);
    // Each word is built from words up to 16 places back, so they must be filled in rising order.
    // The sums wrap modulo 2^32, as the algorithm wants.
    for (std::size_t i = 16; i < 64; ++i) {
        const std::uint32_t s0 =
            std::rotr(schedule[i - 15], 7) ^ std::rotr(schedule[i - 15], 18) ^ (schedule[i - 15] >> 3);
        const std::uint32_t s1 =
            std::rotr(schedule[i - 2], 17) ^ std::rotr(schedule[i - 2], 19) ^ (schedule[i - 2] >> 10);
        schedule[i] = schedule[i - 16] + s0 + schedule[i - 7] + s1;
    }
    // Copies, not references: state_ must keep its old value until the rounds are done.
    auto [a, b, c, d, e, f, g, h] = state_;
    for (std::size_t i = 0; i < 64; ++i) {
        const std::uint32_t s1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
        // Takes the bit of f where e has a one, and that of g where it has a zero.
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t first = h + s1 + choice + ROUND_CONSTANTS[i] + schedule[i];
        const std::uint32_t s0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t second = s0 + majority;
        // The shift runs from h back to a so that each variable takes its neighbour's old value;
        // in the other order one value would spread through them all.
        h = g;
        g = f;
        f = e;
        e = d + first;
        d = c;
        c = b;
        b = a;
        a = first + second;
    }
    const std::array<std::uint32_t, 8> worked{a, b, c, d, e, f, g, h};
    // Adding to the old state, not replacing it, chains this block to those before it.
    for (std::size_t i = 0; i < 8; ++i)
        state_[i] += worked[i];
}

void TSha256::Add(std::string_view bytes)
{
    // Counts the padding too when HexDigest adds it, which is why HexDigest works out the bit
    // length beforehand.
    length_ += bytes.size();
    const auto* next = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    while (left > 0) {
        // Whole blocks are compressed straight from the input, but only while the buffer is empty;
        // otherwise they would overtake the bytes waiting in it.
        if (blockFill_ == 0 && left >= block_.size()) {
            Compress(next);
            next += block_.size();
            left -= block_.size();
            continue;
        }
        // With 10 bytes waiting and 100 given, 54 complete the block and the other 46 wait in the
        // buffer.
        const std::size_t taken = std::min(left, block_.size() - blockFill_);
        std::copy_n(next, taken, block_.begin() + static_cast<std::ptrdiff_t>(blockFill_));
        blockFill_ += taken;
        next += taken;
        left -= taken;
        // Emptied as soon as it is full, so blockFill_ is below 64 between calls; the padding sum
        // in HexDigest relies on this.
        if (blockFill_ == block_.size()) {
            Compress(block_.data());
            blockFill_ = 0;
        }
    }
}

std::string TSha256::HexDigest()
{
    // The message, a one bit, zeros, and the length in bits as a 64-bit big-endian number.
    const std::uint64_t bits = length_ * 8;
    // Leaves 8 bytes for the length at the end of a block. With 3 bytes waiting the padding is 53,
    // and 3 + 53 + 8 = 64; with 56 waiting it is 64, which runs into a second block, 128 in all.
    // It is at least 1, so the marker byte always has room.
    const std::size_t padding = (blockFill_ < 56 ? 56 : 120) - blockFill_;
    std::array<char, 128> tail{};
    tail[0] = static_cast<char>(0x80);
    for (std::size_t i = 0; i < 8; ++i)
        tail[padding + i] = static_cast<char>(bits >> (56 - 8 * i));
    // Ends exactly on a block boundary, so everything has been compressed and state_ is final. A
    // second call would hash this tail as well and give another digest.
    Add(std::string_view(tail.data(), padding + 8));

    constexpr std::string_view HEX = "0123456789abcdef";
    std::string digest;
    digest.reserve(64);
    // Each word gives eight digits, the highest four bits first, so leading zeros are kept and the
    // length is always 64.
    for (const std::uint32_t word : state_)
        for (int shift = 28; shift >= 0; shift -= 4)
            digest.push_back(HEX[(word >> shift) & 0xF]);
    return digest;
}

std::string Sha256Hex(std::string_view bytes)
{
    TSha256 hash;
    hash.Add(bytes);
    return hash.HexDigest();
}

// Capital letters are refused, as digests are compared as plain text and "AB" would never equal
// "ab".
bool IsSha256Hex(std::string_view text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace pondrix::model
