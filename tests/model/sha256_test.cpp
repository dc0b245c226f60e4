// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 against the standard's own examples (FIPS 180-2, appendix B, and the empty message).
#include "model/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace pondrix::model {
namespace {

struct TVector {
    const char* name;
    std::string message;
    const char* digest;
};

void PrintTo(const TVector& vector, std::ostream* out) { *out << vector.name; }

class Sha256Vectors : public ::testing::TestWithParam<TVector> {};

TEST_P(Sha256Vectors, WholeAndInPieces)
{
    const TVector& vector = GetParam();
    EXPECT_EQ(Sha256Hex(vector.message), vector.digest);
    // In pieces of every size up to a block and a half, so that pieces end on and across the
    // block's edge.
    for (std::size_t piece = 1; piece <= 96; ++piece) {
        TSha256 hash;
        for (std::size_t at = 0; at < vector.message.size(); at += piece)
            hash.Add(std::string_view(vector.message).substr(at, piece));
        ASSERT_EQ(hash.HexDigest(), vector.digest) << "pieces of " << piece;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fips, Sha256Vectors,
    ::testing::Values(
        TVector{"Empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        TVector{"OneBlock", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits in the message's own block.
        TVector{"TwoBlocks", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        TVector{
            "LongMessage",
            "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrst"
            "nopqrstu",
            "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        TVector{"MillionA", std::string(1'000'000, 'a'),
                "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sha256Text, OnlyWhatHexDigestWrites)
{
    EXPECT_TRUE(IsSha256Hex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_FALSE(IsSha256Hex("E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"));
    EXPECT_FALSE(IsSha256Hex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b85"));
    EXPECT_FALSE(IsSha256Hex("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b85g"));
    EXPECT_FALSE(IsSha256Hex(""));
}

}  // namespace
}  // namespace pondrix::model
