// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the chains of a graph are, without recursion: a hostile file's references may chain
// a million deep, which a recursive walk would follow off the end of its stack.
#pragma once

#include <cstddef>
#include <vector>

namespace pondrix::model {

struct TChains {
    bool circular = false;    // some node leads back to itself
    std::size_t longest = 0;  // the nodes on the longest chain, as far as it was followed
};

// successors[i] lists the nodes that node i leads to. The walk stops as soon as a chain of more
// than stopAbove nodes or a circle is found.
TChains LongestChain(const std::vector<std::vector<int>>& successors, std::size_t stopAbove);

}  // namespace pondrix::model
