// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kernel/longest_chain.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace pondrix::model {

// Walks the graph depth first from each node not yet seen, keeping its own stack so that depth
// costs heap memory, not call frames. A node is OPEN while it is on the stack and DONE once its
// successors are, when its depth becomes one more than the deepest of theirs. Successors outside
// the range of nodes are skipped.
TChains LongestChain(const std::vector<std::vector<int>>& successors, std::size_t stopAbove)
{
    enum : std::uint8_t { UNSEEN, OPEN, DONE };
    const std::size_t count = successors.size();
    std::vector<std::uint8_t> state(count, UNSEEN);
    std::vector<std::size_t> depth(count, 0);        // the nodes on the longest chain from each node
    std::vector<std::pair<int, std::size_t>> stack;  // a node and the next successor to visit
    TChains chains;
    for (std::size_t start = 0; start < count; ++start) {
        if (state[start] != UNSEEN)
            continue;
        stack.emplace_back(static_cast<int>(start), 0);
        state[start] = OPEN;
        while (!stack.empty()) {
            auto& [node, next] = stack.back();
            const std::vector<int>& after = successors[static_cast<std::size_t>(node)];
            if (next < after.size()) {
                const int successor = after[next++];
                if (successor < 0 || static_cast<std::size_t>(successor) >= count)
                    continue;
                const auto index = static_cast<std::size_t>(successor);
                // An OPEN successor lies on the path being followed, so this step closes a circle;
                // a node that lists itself ends here too.
                if (state[index] == OPEN) {
                    chains.circular = true;
                    return chains;
                }
                if (state[index] == UNSEEN) {
                    state[index] = OPEN;
                    // This may move the stack's storage, so node and next must not be used
                    // afterwards.
                    stack.emplace_back(successor, 0);
                    // The open nodes form a chain of their own.
                    if (stack.size() > stopAbove) {
                        chains.longest = stack.size();
                        return chains;
                    }
                }
                continue;
            }
            std::size_t longest = 0;
            for (const int successor : after)
                if (successor >= 0 && static_cast<std::size_t>(successor) < count)
                    longest = std::max(longest, depth[static_cast<std::size_t>(successor)]);
            const auto index = static_cast<std::size_t>(node);
            // With 0 leading to 1 and 1 to 2, node 2 gets 1, node 1 gets 2 and node 0 gets 3.
            depth[index] = longest + 1;
            state[index] = DONE;
            chains.longest = std::max(chains.longest, depth[index]);
            stack.pop_back();
            // A short stack can still complete a long chain, by leading into nodes that are
            // already DONE.
            if (chains.longest > stopAbove)
                return chains;
        }
    }
    return chains;
}

}  // namespace pondrix::model
