// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// pondrix-batch: runs a parts list from a CSV file through the calculation core, one output
// row per step, with the texts the window would show.
#include "batch_job.h"
#include "decimal_separator.h"
#include "pondrix_config.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <unistd.h>

using namespace pondrix::batch;

namespace {

constexpr std::string_view PROGRAM = "pondrix-batch";

constexpr std::string_view HELP = R"HELP(Usage: pondrix-batch [--decimal-comma] FILE
Runs a parts list, one step a row, with the calculation of the Pondrix window, and writes
the volume and weight texts the window would show after each step. FILE - reads standard input.

Input: CSV as spreadsheets write it (UTF-8, byte-order mark allowed, "," or ";" between
fields, double quotes around fields that hold separators, quotes or line breaks). The first
row names the columns, in any order, from:
  step      material, density, object, aperture, undo or reset
  material  a material box text, e.g. "Iron ( Fe )" or "Other" (material steps); as in
            the box, naming the text the box already holds changes nothing
  density   the density entry's text in kg per cubic metre (density steps)
  type      the type box text, e.g. "Parallelepiped" (object and aperture steps)
  a, b, c   the dimension entries in mm; b and c only where the solid uses them
  quantity  a whole number from 1 to 1000; 1 when empty or not named
Numbers are read as the window reads them: "2.5" and "2,5" both mean two and a half.
Blank rows are skipped.

Output: CSV on standard output with the columns row, step, volume, weight, error: the
input row number (the header is row 1), the step, the volume (cubic metres) and weight (kg)
fields as the window shows them after the step, and for a failed step the text of the
window's error box, the core's message with its closing full stop. Numbers use the decimal
separator of the locale (LC_ALL, LC_NUMERIC, LANG), or "," with --decimal-comma; with a ","
separator the fields are separated by ";".

Exit status: 0 when every step ran, 1 when a step failed (the run goes on with the state
the window would keep), 2 for a usage or file error, reported on standard error as one line
naming the file, row and column, before any output is written.

Options:
  --decimal-comma  write numbers with a decimal comma
  -h, --help       show this text
  --version        show the version
)HELP";

int UsageError(const std::string& message)
{
    std::cerr << PROGRAM << ": " << message << " (see " << PROGRAM << " --help)\n";
    return EXIT_BAD_INPUT;
}

int FileError(const std::string& name, const std::string& message)
{
    std::cerr << name << ": " << message << '\n';
    return EXIT_BAD_INPUT;
}

// Standard input is copied to an unnamed temporary file, since a list is read twice.
std::unique_ptr<std::iostream> SpoolStandardInput()
{
    const char* directory = std::getenv("TMPDIR");
    std::string path = std::string(directory && *directory ? directory : "/tmp") + "/pondrix-batch-XXXXXX";
    const int descriptor = mkstemp(path.data());
    if (descriptor < 0) return nullptr;
    close(descriptor);
    auto spool = std::make_unique<std::fstream>(path, std::ios::in | std::ios::out | std::ios::binary |
                                                          std::ios::trunc);
    std::filesystem::remove(path);  // the open stream keeps the file until it closes
    if (!*spool) return nullptr;
    if (std::cin.peek() != std::char_traits<char>::eof()) *spool << std::cin.rdbuf();
    if (std::cin.bad() || !*spool) return nullptr;
    spool->seekg(0);
    return spool;
}

}  // namespace

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    bool decimalComma = false;
    std::optional<std::string> file;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::cout << HELP;
            return EXIT_ALL_RAN;
        }
        if (arg == "--version") {
            std::cout << PROGRAM << ' ' << PONDRIX_VERSION << '\n';
            return EXIT_ALL_RAN;
        }
        if (arg == "--decimal-comma")
            decimalComma = true;
        else if (arg.size() > 1 && arg.front() == '-')
            return UsageError("unknown option '" + std::string(arg) + "'");
        else if (file)
            return UsageError("one input file only, but '" + std::string(arg) + "' is a second");
        else
            file = arg;
    }
    if (!file) return UsageError("no input file; give FILE, or - for standard input");

    const std::string separator = decimalComma ? "," : EnvironmentDecimalSeparator();
    if (*file == "-") {
        const std::string name = "standard input";
        const auto spool = SpoolStandardInput();
        if (!spool) return FileError(name, "cannot be copied to a temporary file");
        return RunBatch(*spool, name, std::cout, std::cerr, separator);
    }
    std::error_code error;
    if (std::filesystem::is_directory(*file, error)) return FileError(*file, "is a directory, not a file");
    std::ifstream in(*file, std::ios::binary);
    if (!in) return FileError(*file, std::string("cannot be opened: ") + std::strerror(errno));
    return RunBatch(in, *file, std::cout, std::cerr, separator);
}
