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

// Which steps make up the part: every add until an undo takes it back, and the density steps
// that the weighings of the adds left standing come from.
class CompositionFollower {
public:
    explicit CompositionFollower(std::size_t steps) : counts_(steps, false) {}

    // Follows the step at that place, from 0, just taken; the material box's text before it.
    void Follow(const PartsStep& step, std::size_t index, const Session& session, std::uint64_t snapshotsBefore,
                const std::string& materialBefore)
    {
        if (AddedSide(step)) {
            counts_[index] = true;
            if (session.State().Snapshots() != snapshotsBefore) undoable_ = index;
            if (session.View().error.empty())
                weighings_.push_back({index, *session.State().WeighedDensity(), entrySetter_});
        } else if (step.kind == StepKind::Undo) {
            // A second undo puts back the same snapshot, and takes back nothing more.
            if (undoable_) counts_[*undoable_] = false;
            undoable_.reset();
        } else if (step.kind == StepKind::Density ||
                   (step.kind == StepKind::Material && session.View().material != materialBefore)) {
            entrySetter_ = index;
        } else if (step.kind == StepKind::Reset) {
            for (std::size_t i = start_; i <= index; ++i) counts_[i] = false;
            start_ = index + 1;
            undoable_.reset();
            entrySetter_.reset();
            weighings_.clear();
        }
    }

    std::vector<std::size_t> Composition()
    {
        std::optional<float> weighedAt;
        for (const Weighed& weighed : weighings_) {
            if (!counts_[weighed.add]) continue;
            if (weighed.entrySetter && weighedAt != weighed.density) counts_[*weighed.entrySetter] = true;
            weighedAt = weighed.density;
        }
        std::vector<std::size_t> rows;
        for (std::size_t i = start_; i < counts_.size(); ++i)
            if (counts_[i]) rows.push_back(i);
        return rows;
    }

private:
    // An add that worked the weight out, with the density it read and the step that put that
    // density's text into the entry, if any did since the start.
    struct Weighed {
        std::size_t add;
        float density;
        std::optional<std::size_t> entrySetter;
    };

    std::vector<bool> counts_;
    std::size_t start_ = 0;                   // the first step after the last reset
    std::optional<std::size_t> undoable_;     // the add whose snapshot an undo would put back
    std::optional<std::size_t> entrySetter_;  // the step whose text the density entry holds
    std::vector<Weighed> weighings_;
};

}  // namespace

ListAccount AccountForList(const PartsList& steps, std::string_view decimalSeparator,
                           const MaterialCatalogue& materials)
{
    Session session{std::string(decimalSeparator)};
    session.SetMaterials(materials);
    UndoFollower follower;
    CompositionFollower composition(steps.size());
    ListAccount account;
    account.backBefore.reserve(steps.size());
    account.unitsAfter.reserve(steps.size());
    for (const PartsStep& step : steps) {
        const std::uint64_t snapshots = session.State().Snapshots();
        const std::string materialBefore = session.View().material;
        const std::size_t index = account.backBefore.size();
        session.Take(step);
        account.backBefore.push_back(follower.Follow(step, index + 1, session, snapshots));
        account.unitsAfter.push_back(session.View().units);
        composition.Follow(step, index, session, snapshots, materialBefore);
    }
    if (const auto density = session.State().WeighedDensity()) account.weighed = Weighing{follower.material, *density};
    account.belowZero = session.State().Volume() < 0;
    account.composition = composition.Composition();
    return account;
}

}  // namespace pondrix
