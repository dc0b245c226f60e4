// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/list_account.h"

#include "core/session.h"

#include <cstdint>
#include <string>

namespace pondrix {

namespace {

// What the state does not keep of its one-step undo: the step that took the snapshot, and the
// material box's text at the weighing the weight and the snapshot come from.
struct UndoFollower {
    std::size_t snapshotStep = 1;
    std::string material;
    std::string undoMaterial;

    // Follows a step just taken, counted from 1; gives an undo the step whose totals from
    // before it came back.
    std::size_t Follow(const PartsStep& step, std::size_t number, const Session& session, std::uint64_t snapshotsBefore)
    {
        if (AddedSide(step)) {
            if (session.State().Snapshots() != snapshotsBefore) {
                undoMaterial = material;
                snapshotStep = number;
            }
            if (session.View().error.empty()) material = session.View().material;
        } else if (step.kind == StepKind::Undo) {
            material = undoMaterial;
            return snapshotStep;
        } else if (step.kind == StepKind::Reset) {
            *this = UndoFollower{number + 1, {}, {}};
        }
        return 0;
    }
};

}  // namespace

ListAccount AccountForList(const PartsList& steps, std::string_view decimalSeparator)
{
    Session session{std::string(decimalSeparator)};
    UndoFollower follower;
    ListAccount account;
    account.backBefore.reserve(steps.size());
    account.unitsAfter.reserve(steps.size());
    for (const PartsStep& step : steps) {
        const std::uint64_t snapshots = session.State().Snapshots();
        session.Take(step);
        account.backBefore.push_back(follower.Follow(step, account.backBefore.size() + 1, session, snapshots));
        account.unitsAfter.push_back(session.View().units);
    }
    if (const auto density = session.State().WeighedDensity()) account.weighed = Weighing{follower.material, *density};
    account.belowZero = session.State().Volume() < 0;
    return account;
}

}  // namespace pondrix
