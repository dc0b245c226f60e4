// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A parts list run as it is read, as pondrix-batch runs a list and as the window opens one:
// each row's step is taken by the session as soon as the row is read.
#pragma once

#include "core/session.h"
#include "format/parts_list_file.h"
#include "format/step_reader.h"

#include <utility>

namespace pondrix::format {

// Reads the rows one by one and has the session take each step as it comes: take(session,
// listed) takes it and gives what the window then shows (a program that measures models
// takes their steps so). After each step, taken(listed, shown) is given the row and what the
// window then shows, and returns whether the run goes on. Faults of the list's form throw
// InputError, as the reader finds them.
template <typename Taken, typename Take>
void RunPartsList(TPartsListReader& reader, Session& session, Taken&& taken, Take&& take)
{
    TListedStep listed;
    while (reader.Next(listed)) {
        if (!taken(std::as_const(listed), take(session, listed))) return;
    }
}

// Each step taken by the session itself.
template <typename Taken>
void RunPartsList(TPartsListReader& reader, Session& session, Taken&& taken)
{
    RunPartsList(reader, session, std::forward<Taken>(taken),
                 [](Session& runner, TListedStep& listed) -> const SessionView& { return runner.Take(listed.step); });
}

}  // namespace pondrix::format
