// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes CSV rows, quoting a field only where it must be quoted.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string_view>

namespace pondrix::batch {

// A field holding the separator, a double quote or a line break goes in double quotes, with
// its quotes doubled. Rows end in a line feed.
class TCsvWriter {
public:
    TCsvWriter(std::ostream& out, char separator) : out_(out), separator_(separator) {}

    void Write(std::initializer_list<std::string_view> fields);

private:
    void WriteField(std::string_view field);

    std::ostream& out_;
    char separator_;
};

}  // namespace pondrix::batch
