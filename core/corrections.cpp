// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/corrections.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace pondrix {

namespace {

// Turns edits of a parts list into corrections by place and replays the changed list to get a new
// session. The first functions only build a ListCorrection, which for an edit carries a changed
// copy of the whole step. Corrected applies it to a copy of the list, and RunAgain feeds the
// result step by step to a fresh session. ListCorrections ties these together: Correct stores the
// inverse before it replaces the session, and TakeBack replays the newest inverse. Inverses must
// be used last first, since their places count in the list as it stood right after their own
// correction.
PartsStep SolidAt(const PartsList& steps, std::size_t index)
{
    PartsStep step = steps[index];
    if (!SideOf(step.kind)) throw std::invalid_argument("only an object or an aperture has dimensions to correct");
    return step;
}

}  // namespace

ListCorrection EditedDimension(const PartsList& steps, std::size_t index, int dimension, std::string_view text)
{
    PartsStep step = SolidAt(steps, index);
    // The order of the pointers gives the numbers 0, 1 and 2 their meaning. The text is stored
    // unread, so nothing here tells whether it converts.
    std::string* const entries[] = {&step.solid.a, &step.solid.b, &step.solid.c};
    if (dimension < 0 || dimension > 2) throw std::invalid_argument("a solid has the dimensions a, b and c");
    *entries[dimension] = text;
    return {ListCorrection::Kind::Replace, index, 0, std::move(step)};
}

ListCorrection EditedQuantity(const PartsList& steps, std::size_t index, int quantity)
{
    // A model's count is its own; a solid's is the panel's.
    const bool model = steps[index].kind == StepKind::Model;
    // A model step has no side to check, so it bypasses SolidAt, which would throw for a step
    // without one.
    PartsStep step = model ? steps[index] : SolidAt(steps, index);
    if (quantity < MIN_QUANTITY || quantity > MAX_QUANTITY)
        throw std::invalid_argument(std::to_string(quantity) + " is not a quantity of the quantity boxes");
    (model ? step.model.quantity : step.solid.quantity) = quantity;
    return {ListCorrection::Kind::Replace, index, 0, std::move(step)};
}

ListCorrection RemovedStep(std::size_t index) { return {ListCorrection::Kind::Remove, index, 0, {}}; }

// The step goes next to its neighbour row, on the neighbour's far side; whatever stands
// between them stays in place. Either way it then stands at the neighbour's old place.
std::optional<ListCorrection> MovedRow(const std::vector<std::size_t>& composition, std::size_t row, int direction)
{
    if (row >= composition.size() || (direction < 0 && row == 0) || (direction > 0 && row + 1 >= composition.size()))
        return std::nullopt;
    // With the composition {0, 3, 5}, moving row 1 up gives a move from 3 to 0, and the steps at
    // 0, 1 and 2 each shift one place down the list.
    const std::size_t neighbour = composition[direction < 0 ? row - 1 : row + 1];
    return ListCorrection{ListCorrection::Kind::Move, composition[row], neighbour, {}};
}

// The index must be a place in the list; an insertion may also use the list's size, which appends.
PartsList Corrected(const PartsList& steps, const ListCorrection& correction)
{
    using Kind = ListCorrection::Kind;
    std::vector<PartsStep> order;
    // One place more than the list has, for an insertion.
    order.reserve(steps.size() + 1);
    for (const PartsStep& step : steps) order.push_back(step);
    switch (correction.kind) {
    case Kind::Replace:
        order.at(correction.index) = correction.step;
        break;
    case Kind::Remove:
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(correction.index));
        break;
    case Kind::Insert:
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(correction.index), correction.step);
        break;
    case Kind::Move: {
        PartsStep moved = std::move(order.at(correction.index));
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(correction.index));
        // The target counts in the list with the step already taken out. Moving 0 to 2 in A B C D
        // leaves B C D, then gives B C A D.
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(correction.to), std::move(moved));
        break;
    }
    }
    PartsList corrected;
    for (const PartsStep& step : order) corrected.push_back(step);
    return corrected;
}

// Needs the list before the correction, because a replaced or removed step can only be copied from
// there.
ListCorrection Inverse(const PartsList& steps, const ListCorrection& correction)
{
    using Kind = ListCorrection::Kind;
    switch (correction.kind) {
    case Kind::Replace:
        return {Kind::Replace, correction.index, 0, steps[correction.index]};
    case Kind::Remove:
        return {Kind::Insert, correction.index, 0, steps[correction.index]};
    case Kind::Insert:
        return {Kind::Remove, correction.index, 0, {}};
    case Kind::Move:
        // Swapping the places is enough, as both count alike: moving 2 to 0 in B C A D gives A B C
        // D again.
        return {Kind::Move, correction.to, correction.index, {}};
    }
    return correction;
}

Session RunAgain(const PartsList& steps, std::string decimalSeparator, const MaterialCatalogue& materials)
{
    Session session(std::move(decimalSeparator), Session::Keeping::PartsList);
    // The materials are set before the first step is taken, so that every step runs with them.
    session.SetMaterials(materials);
    for (const PartsStep& step : steps) session.Take(step);
    return session;
}

Session RunAgain(const PartsList& steps, const Session& replaced)
{
    Session session(replaced.DecimalSeparator(), Session::Keeping::PartsList);
    session.SetMaterials(replaced.Materials());
    session.SetCurrency(replaced.Currency());
    for (const PartsStep& step : steps) session.Take(step);
    return session;
}

std::optional<std::string> ListCorrections::Correct(Session& session, const ListCorrection& correction)
{
    const PartsList& steps = session.Steps();
    // The corrected list runs in a separate session, so a refused move, or an exception on the
    // way, leaves the window's session and the stored inverses as they were.
    Session corrected = RunAgain(Corrected(steps, correction), session);
    // Only a move is held to the old totals; the other corrections may change them.
    if (correction.kind == ListCorrection::Kind::Move &&
        (corrected.View().volume != session.View().volume || corrected.View().weight != session.View().weight))
        return std::string(MOVE_CHANGES_TOTALS);
    // Must come before the session is replaced, while steps is still the list from before the
    // correction.
    inverses_.push_back(Inverse(steps, correction));
    session = std::move(corrected);
    return std::nullopt;
}

bool ListCorrections::TakeBack(Session& session)
{
    if (inverses_.empty()) return false;
    const ListCorrection inverse = std::move(inverses_.back());
    inverses_.pop_back();
    // No inverse is stored for this run, so a correction taken back cannot be made again from
    // here.
    session = RunAgain(Corrected(session.Steps(), inverse), session);
    return true;
}

}  // namespace pondrix
