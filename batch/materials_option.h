// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The own materials a run uses: those of the file --materials names, else the user's own.
#pragma once

#include "core/material_catalogue.h"

#include <optional>
#include <ostream>
#include <string>

namespace pondrix::batch {

// The materials of the named file, read as a list is read (a pipe or a FIFO too; /dev/null
// holds none). Without a name, the user's own file if there is one, read only when it is a
// regular file, so that a FIFO in its place cannot hold up the run. A file that cannot be read
// or has a fault is reported on err as one line naming the file and, for a fault of a row,
// the row; then there are no materials.
std::optional<MaterialCatalogue> ReadRunMaterials(const std::optional<std::string>& named, std::ostream& err);

}  // namespace pondrix::batch
