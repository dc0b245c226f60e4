// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/kernel/mesh_measure.h"

#include "model/kernel/model_fault.h"
#include "model/kernel/zero_volume.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace pondrix::model {

namespace {

std::uint64_t EdgeKey(int from, int to)
{
    return std::uint64_t{static_cast<std::uint32_t>(from)} << 32 | static_cast<std::uint32_t>(to);
}

std::string Edges(std::size_t count) { return std::to_string(count) + (count == 1 ? " edge" : " edges"); }

// Each edge as its triangles run along it, sorted, so that an edge's runs either way are found
// by search.
void CheckEdges(const TMesh& mesh)
{
    std::vector<std::uint64_t> runs;
    runs.reserve(mesh.triangles.size() * 3);
    for (const auto& triangle : mesh.triangles)
        for (std::size_t corner = 0; corner < 3; ++corner)
            runs.push_back(EdgeKey(triangle[corner], triangle[(corner + 1) % 3]));
    std::sort(runs.begin(), runs.end());
    std::size_t lone = 0;
    std::size_t sameWay = 0;
    for (auto first = runs.begin(); first != runs.end();) {
        const auto last = std::upper_bound(first, runs.end(), *first);
        const auto from = static_cast<int>(*first >> 32);
        const auto to = static_cast<int>(*first & 0xFFFFFFFFu);
        const auto back = std::equal_range(runs.begin(), runs.end(), EdgeKey(to, from));
        const auto forwards = static_cast<std::size_t>(last - first);
        const auto backwards = static_cast<std::size_t>(back.second - back.first);
        // Each edge is seen from both of its ends; count it from the lower one, or from its
        // only end where no triangle runs back along it.
        if (backwards == 0 || from < to) {
            if (forwards + backwards == 1)
                ++lone;
            else if (forwards != backwards)
                ++sameWay;
        }
        first = last;
    }
    if (lone > 0)
        throw TModelFault{"its mesh has holes: " + Edges(lone) + " belong to one triangle only"};
    if (sameWay > 0)
        throw TModelFault{"its mesh has flipped triangles: " + Edges(sameWay) +
                          " are run along the same way by two triangles"};
}

// The piece of mesh each node is part of, by the triangles that join nodes.
class TPieces {
public:
    explicit TPieces(std::size_t nodes) : parent_(nodes) { std::iota(parent_.begin(), parent_.end(), 0); }
    int Root(int node)
    {
        while (parent_[static_cast<std::size_t>(node)] != node) {
            int& parent = parent_[static_cast<std::size_t>(node)];
            parent = parent_[static_cast<std::size_t>(parent)];
            node = parent;
        }
        return node;
    }
    void Join(int a, int b) { parent_[static_cast<std::size_t>(Root(a))] = Root(b); }

private:
    std::vector<int> parent_;
};

}  // namespace

TMeshMeasure MeasureMesh(const TMesh& mesh)
{
    CheckEdges(mesh);
    TPieces pieces(mesh.nodes.size());
    for (const auto& triangle : mesh.triangles) {
        pieces.Join(triangle[0], triangle[1]);
        pieces.Join(triangle[0], triangle[2]);
    }
    // Each triangle spans a tetrahedron with a fixed point; their signed volumes add up to the
    // volume enclosed. The point is a node of the mesh, so that the products stay small.
    const auto& origin = mesh.nodes[static_cast<std::size_t>(mesh.triangles.front()[0])];
    std::vector<long double> pieceVolume(mesh.nodes.size(), 0);
    std::array<double, 3> low{}, high{};
    low.fill(std::numeric_limits<double>::infinity());
    high.fill(-std::numeric_limits<double>::infinity());
    for (const auto& triangle : mesh.triangles) {
        std::array<std::array<long double, 3>, 3> corner;
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& node = mesh.nodes[static_cast<std::size_t>(triangle[i])];
            for (std::size_t axis = 0; axis < 3; ++axis) {
                corner[i][axis] = static_cast<long double>(node[axis]) - origin[axis];
                low[axis] = std::min(low[axis], node[axis]);
                high[axis] = std::max(high[axis], node[axis]);
            }
        }
        const auto& [a, b, c] = corner;
        const long double triple = a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) +
                                   a[2] * (b[0] * c[1] - b[1] * c[0]);
        pieceVolume[static_cast<std::size_t>(pieces.Root(triangle[0]))] += triple / 6;
    }
    TMeshMeasure measure;
    long double volume = 0;
    for (const long double piece : pieceVolume) {
        volume += piece;
        if (piece > 0)
            ++measure.solids;
    }
    for (std::size_t axis = 0; axis < 3; ++axis)
        measure.size[axis] = high[axis] - low[axis];
    measure.volume = static_cast<double>(volume);
    CheckVolume(measure.volume, measure.size);
    return measure;
}

}  // namespace pondrix::model
