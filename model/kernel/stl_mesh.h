// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An STL file's triangles, read by the kernel's STL reader, text or binary. Points at the same
// place become one node.
#pragma once

#include "model/kernel/kernel_progress.h"
#include "model/kernel/mesh.h"

#include <optional>
#include <string>
#include <string_view>

namespace pondrix::model {

// Why the bytes cannot be an STL file the reader may take, before it reads them: neither text
// nor binary, a binary file that claims more triangles than it holds, or more than
// MAX_MODEL_TRIANGLES.
std::optional<std::string> StlBytesFault(std::string_view bytes);

// The file's numbers are multiplied by millimetresPerUnit. Throws TModelFault for bytes that
// are neither STL text nor binary STL, a binary file that claims more triangles than it holds,
// more triangles than MAX_MODEL_TRIANGLES, text the reader refuses and a file without
// triangles; TModelCancelled when progress says so.
TMesh ReadStlMesh(std::string_view bytes, double millimetresPerUnit, const Message_ProgressRange& range,
                  TKernelProgress& progress);

}  // namespace pondrix::model
