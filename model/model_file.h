// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A model file as the program reads it: its kind by its name, and its bytes, read without ever
// waiting on the file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pondrix::model {

enum class ModelFormat { Step, Stl };

// ".step", ".stp" or ".stl" at the end of the name, in any case; none for any other name.
std::optional<ModelFormat> FormatOfName(std::string_view path);

struct TModelBytes {
    std::string bytes;
    // Why the file was not read, e.g. "it is not a regular file"; empty if it was.
    std::string fault;
};

// The bytes of a regular file (a link is followed, and must end at one) of at most
// MAX_MODEL_BYTES. A FIFO, a device, a folder or a larger file is refused before any byte is
// read, and a file that grows while it is read is refused too.
TModelBytes ReadModelFile(const std::string& path);

}  // namespace pondrix::model
