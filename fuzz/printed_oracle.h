// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the oracle targets compare: the singles an input stands for, each text held against the
// printed reference with every separator the program meets, and a count of the values compared,
// printed when the run ends.
#pragma once

#include "core/number_text.h"
#include "reference/printed_number_text.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace pondrix {

inline constexpr const char* ORACLE_SEPARATORS[] = {".", ",", "\u066B"};

// Counts the values compared and prints the count at the end of the run.
class TComparedValues {
public:
    explicit TComparedValues(const char* what) : what_(what) {}
    ~TComparedValues() { std::fprintf(stderr, "%s: %llu values compared\n", what_, count_); }
    void Add() { ++count_; }

private:
    const char* what_;
    unsigned long long count_ = 0;
};

// Each whole four bytes of the input as a single's bits, and the input as a typed text where
// the reader takes it: a value the user can type is the one that matters most.
template <typename Check>
void ForEachValue(const std::uint8_t* data, std::size_t size, Check check)
{
    for (std::size_t at = 0; at + 4 <= size; at += 4) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, data + at, 4);
        check(std::bit_cast<float>(bits));
    }
    if (const auto typed = reference::ReadNumber(std::string_view(reinterpret_cast<const char*>(data), size)))
        check(*typed);
}

inline void Same(const std::string& ours, const std::string& reference)
{
    if (ours != reference) {
        std::fprintf(stderr, "'%s' where the reference gives '%s'\n", ours.c_str(), reference.c_str());
        std::abort();
    }
}

}  // namespace pondrix
