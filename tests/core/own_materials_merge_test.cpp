// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An edit of the own materials applied to the file as another window left it: each side's
// changes stay, and a name both changed is named, with both versions side by side.
#include "core/own_materials_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pondrix {
namespace {

struct MergeCase {
    const char* name;
    OwnMaterials base;     // the file when the edit began
    OwnMaterials edited;   // the edit at OK
    OwnMaterials current;  // the file at OK
    OwnMaterials merged;
    std::vector<OwnMaterialConflict> conflicts;
};

const OwnMaterial A{"A", 1}, B{"B", 2}, C{"C", 3}, D{"D", 4};

const MergeCase MERGE_CASES[] = {
    {"nothing_changed_there", {A, B}, {A, B, C}, {A, B}, {A, B, C}, {}},
    {"nothing_changed_here", {A, B}, {A, B}, {A, C}, {A, C}, {}},
    // Window B read one material; window A added three meanwhile; B adds one.
    {"each_added_its_own", {A}, {A, D}, {A, B, C}, {A, B, C, D}, {}},
    {"added_here_before_a_material", {A, B}, {D, A, B}, {A, B, C}, {D, A, B, C}, {}},
    {"removed_here_added_there", {A, B}, {A}, {A, B, C}, {A, C}, {}},
    {"changed_here_added_there", {A, B}, {A, {"B", 2.5f}}, {A, B, C}, {A, {"B", 2.5f}, C}, {}},
    {"moved_here_added_there", {A, B, C}, {C, A, B}, {A, B, C, D}, {C, A, B, D}, {}},
    {"moved_there_changed_here", {A, B}, {A, {"B", 5}}, {B, A}, {{"B", 5}, A}, {}},
    {"the_same_change_on_both_sides", {A, B}, {A, {"B", 5}, C}, {{"B", 5}, A, C}, {{"B", 5}, A, C}, {}},
    {"removed_on_both_sides", {A, B}, {A}, {B}, {}, {}},
    {"changed_on_both_sides", {A, B}, {A, {"B", 5}}, {A, {"B", 6}}, {A, {"B", 5}, {"B", 6}}, {{"B", 5, 6}}},
    {"removed_here_changed_there", {A, B}, {A}, {A, {"B", 6}}, {A, {"B", 6}}, {{"B", std::nullopt, 6}}},
    {"changed_here_removed_there", {A, B}, {A, {"B", 5}}, {A}, {A, {"B", 5}}, {{"B", 5, std::nullopt}}},
    {"added_on_both_sides_apart", {A}, {A, {"D", 4}}, {A, {"D", 5}}, {A, {"D", 4}, {"D", 5}}, {{"D", 4, 5}}},
    // A price is changed, and kept, as a density is.
    {"priced_here_added_there", {A, B}, {A, {"B", 2, 2.1f}}, {A, B, C}, {A, {"B", 2, 2.1f}, C}, {}},
    {"priced_on_both_sides",
     {A, B},
     {A, {"B", 2, 2.1f}},
     {A, {"B", 2, 2.3f}},
     {A, {"B", 2, 2.1f}, {"B", 2, 2.3f}},
     {{"B", 2, 2, 2.1f, 2.3f}}},
};

void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

class OwnMaterialsMergeTest : public testing::TestWithParam<MergeCase> {};

TEST_P(OwnMaterialsMergeTest, AppliesTheEditToTheFileAsItIs)
{
    const MergeCase& c = GetParam();
    const OwnMaterialsMerge merge = MergeOwnMaterials(c.base, c.edited, c.current);
    EXPECT_EQ(merge.materials, c.merged);
    EXPECT_EQ(merge.conflicts, c.conflicts);
}

INSTANTIATE_TEST_SUITE_P(Edits, OwnMaterialsMergeTest, testing::ValuesIn(MERGE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pondrix
