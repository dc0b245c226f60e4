// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, read before the application object is made.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace pondrix {

// The program's name in its messages.
inline constexpr const char* PROGRAM = "pondrix";

// The exit code of a start that cannot go on: a usage error or no usable display.
inline constexpr int START_FAILED = 2;

struct TCommandLine {
    std::optional<int> exitCode;  // set when the program ends at once with that code
    QString file;                 // the parts list to open at start; empty for none
};

// Reads the command line. --help and --version print their text and give exit code 0; any
// other option of ours, or a second file, prints a short usage and gives START_FAILED. Qt's
// own options (-style, -platform, ...) are left for the application object.
TCommandLine ReadCommandLine(int argc, char** argv);

// Writes a text in the locale's encoding, as the terminal shows it.
void PrintLocal(std::FILE* stream, const QString& text);

// The arguments as Qt reads them, in the locale's encoding.
QStringList ArgumentList(int argc, char** argv);

}  // namespace pondrix
