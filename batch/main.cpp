// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// pondrix-batch: runs a parts list from a CSV file through the calculation core, one output
// row per step, with the texts the window would show.
#include "batch/batch_job.h"
#include "batch/decimal_separator.h"
#include "batch/descriptor_buffer.h"
#include "batch/materials_option.h"
#include "batch/temporary_file.h"
#include "core/calc_state.h"
#include "core/cost.h"
#include "core/own_materials.h"
#include "core/part_label.h"
#include "core/pieces.h"
#include "core/session.h"
#include "core/utf8_text.h"
#include "format/csv_reader.h"
#include "format/list_limits.h"
#include "format/step_reader.h"
#include "format/list_words.h"
#include "model/model_limits.h"
#include "pondrix_config.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pondrix;
using namespace pondrix::batch;
using pondrix::format::MAX_ROW_BYTES;
using pondrix::format::NameCheck;

namespace {

// Turns the command line into one batch run and its outcome into an exit status. main first fills
// any closed standard descriptor, then parses the arguments into a TCommandLine, and either writes
// a text (help or version) or hands the line to RunList. RunList gathers what RunBatch needs,
// namely materials, input, spool and options, and stops at the first one it cannot get. Faults go
// to standard error through UsageError or FileError, which return the status their callers pass
// on. Standard output is closed last, because a failed close still has to change the status.
constexpr std::string_view PROGRAM = "pondrix-batch";

// The names in braces are marks that HelpText replaces with the program's own limits and texts. A
// new mark here needs an entry in its table, or it is printed as it stands.
constexpr std::string_view HELP =
    R"HELP(Usage: pondrix-batch [--decimal-comma] [--as-typed] [--materials FILE] [--pieces N]
                     [--price P] [--stl-inches] [--] FILE
       pondrix-batch --units in [other options] [--] FILE
Runs a parts list, one step a row, with the calculation of the Pondrix window, and writes
the volume and weight texts the window would show after each step. FILE - reads standard
input; pipes and FIFOs are read as files are.

Input: CSV as spreadsheets write it (UTF-8, byte-order mark allowed, "," or ";" between
fields, double quotes around fields that hold separators, quotes or line breaks). The first
row names the columns, in any order, whatever their case and surrounding blanks, from:
  step      material, density, object, aperture, undo, reset, units, model, pieces,
            price, part or note
  material  a material box item, e.g. "Iron ( Fe )" or "Other" (material steps); as in
            the box, naming the text the box already holds changes nothing. For a
            part step, the part's name or number, of at most {PART_CHARACTERS}
            characters; for a note step, the note, of at most {NOTE_CHARACTERS}
  density   the density entry's text in kg per cubic metre, in inches in lb per cubic
            inch (density steps); for a material step, the density it put into the
            entry, as a list saved from the window records it (may be empty). For a
            price step, the price per kg, in inches per lb, of zero or more; empty for
            no price
  type      a type box item, e.g. "Parallelepiped" (object and aperture steps); mm or
            in (units steps); for a price step, its currency symbol (at most
            {CURRENCY_CHARACTERS} characters, may be empty)
  a, b, c   the dimension entries in mm, or in inches, where a fraction may stand:
            "3/8", "1 1/2", "1-1/2"; b and c only where the solid uses them
  quantity  a whole number from {QUANTITY_RANGE}; 1 when empty or not named. For a
            pieces step, how many identical parts the steps describe, from
            {PIECES_RANGE}; the steps describe one part, so a quantity counts the
            solids of one part. A list starts with 1 piece, as a reset does again.
  side      for a model step: object (added; also when empty or not named) or aperture
            (cut out)
  file      for a model step: the model's STEP (.step, .stp) or STL (.stl) file, its path
            relative to the list's folder (the current folder for standard input)
  model volume
            for a model step: the model's volume in cubic millimetres, as a list saved
            from the window records it; when empty or not named, the file is measured
  sha256    for a model step: the SHA-256 of the file's bytes, as a saved list records it
            (may be empty); where the file is there with other bytes, standard error says
            so once and the recorded volume is used
  volume, weight, error
            what the window showed after the step, as a list saved from the window
            holds them (the volume and weight as digits and a power of ten, which a
            spreadsheet reads in any language); read past, as the results are always
            worked out again
Numbers are read as the window reads them: "2.5" and "2,5" both mean two and a half.
A list starts in millimetres, cubic metres and kilograms, or with --units in in inches,
cubic inches and pounds. A units step switches to the units its type names, as the
window's Units menu does: the volume, the weight and the density become the single nearest
to their value times the factor, and the rows after it read and show the new units.
Blank rows are skipped; every other row has as many fields as the header.
A row holds at most {MAX_ROW_BYTES} bytes, its line end not counted; a list saved from the
window keeps to this, with its result columns. A list may be of any length (the window
opens at most {MAX_LIST_STEPS} steps, {MAX_LIST_MB} MB once saved). One apostrophe
before "=", "+", "-", "@", a tab or a carriage return is dropped: a saved list writes it
so that a spreadsheet runs no formula.
In a list written by hand, a material or type that is neither an item of its box nor the
box's first text ("{MATERIAL_START}", "{TYPE_START}") is a fault of the list, named with the
closest items. A list with the columns volume, weight and error is one the window saved, its
record of what it ran: it runs such a text as the window ran it, which names no material or
solid, and so does any list with --as-typed. A material step with a recorded density may name
no item, or an own material whose density has changed since: it then takes that density, the
one the list was weighed with, so that a list runs the same on a machine without the
material, and one line on standard error names each own material whose density changed. A
built-in material, which never changes, with another recorded density is a fault of the
list.

Models: a model's volume is measured by the model module, which the program loads the
first time it measures one: the volumes of the file's solids, summed, each placement of a
part counted; STEP in the file's own length unit, STL (which has none) in millimetres, or
inches with --stl-inches. The volume is that of the solid itself: a cylinder of diameter
10 and length 1000 measures 78539.81 mm3 (25 000 pi), where the Cylinder solid, whose rule
takes 0.7853975 for pi/4, gives 78539.75. A file that cannot be read, a shell that is not
closed, a mesh with holes or flipped triangles, a file with no solid, a volume of zero or
less, a file larger than {MAX_MODEL_MB} MB and a module that does not load each make the
step a failed one, with the reason in the error column.

Own materials: the material box's items include the user's own materials, from
$XDG_CONFIG_HOME/pondrix/materials.csv (~/.config/pondrix/materials.csv where
XDG_CONFIG_HOME is not set), read only when it is a regular file. It is CSV as above,
with the header material,density and one material a row, the density in kg per cubic
metre; a third column, price, may give a material's price per kg, or be empty. The
window's material box puts that price into the price entry, and a list saved from the
window records it in a price step. --materials FILE reads FILE instead, and
--materials /dev/null reads none, for runs that must not depend on the user's file.

Output: CSV on standard output with the columns row, step, volume, weight, error, cost,
currency: the input row number (the header is row 1), the step, the volume (cubic metres)
and weight (kg) fields as the window shows them after the step, and for a failed step the
text of the window's error box, the core's message with its closing full stop. Then two
rows with an empty row field give the totals at the end: step "per piece", the volume and
weight of one piece, as the last step left them; and
step "N pieces" ("1 piece", "50 pieces"), those of all N pieces: one piece's stored totals
times N, worked out in extended precision and rounded once, in the same form. N is the
count of the list's last pieces step, or --pieces N. Before the first add and after a
reset the four totals are empty. Where the net volume is below zero, the error field of
both rows says "{CUT_OUT_MORE}". Where a price is given (the list's last
price step, or --price P), the cost field of both rows gives the cost of one piece and of
all N pieces: the price times one piece's stored weight, times N, worked out exactly and
rounded once to cents, halves away from zero, "243.72"; the currency field gives the
currency symbol of the list's price step. Without a price both are empty, as they are in
every step's row. Numbers use the decimal separator of the locale's numeric category
(LC_ALL, LC_NUMERIC, LANG), or "," with
--decimal-comma; with a "," separator the fields are separated by ";". The output is kept in
an unnamed temporary file in TMPDIR (or /tmp) until the list has been checked whole.
In inches the volume is in cubic inches and the weight in pounds.

Exit status: 0 when every step ran, 1 when a step failed (the run goes on with the state
the window would keep), 2 for a usage or file error, a fault of the materials file or
output that cannot be written, reported on standard error as one line (naming the file,
row and column for a fault of the list, the file and row for one of the materials file),
with nothing written to standard output.

Options:
  --decimal-comma  write numbers with a decimal comma
  --as-typed       run materials and types that are no box item as the window does,
                   in a list written by hand too
  --units UNITS    start the list in mm (the default) or in (inches and pounds)
  --materials FILE the own materials from FILE instead of the user's materials file
  --pieces N       give the totals at the end for N pieces ({PIECES_RANGE}), whatever
                   the list's pieces steps say
  --price P        give the costs at the end for the price P per kg (per lb in inches),
                   read as the density entry reads a number; whatever the list's price
                   steps say. An empty P gives no costs
  --stl-inches     STL files' numbers are inches, not millimetres
  --               end of options: a later argument is the file, even if it starts with -
  -h, --help       show this text
  --version        show the version
)HELP";

// The help with the limits and texts that the program itself uses.
std::string HelpText()
{
    // Each pair is a mark as spelled in HELP, braces included, and the text that takes its place.
    // The byte limits are divided by 1'000'000 in whole numbers, so the help gives decimal
    // megabytes rounded down: 2'500'000 bytes would read as 2.
    const std::pair<std::string_view, std::string> facts[] = {
        {"{QUANTITY_RANGE}", std::to_string(pondrix::MIN_QUANTITY) + " to " + std::to_string(pondrix::MAX_QUANTITY)},
        {"{MAX_ROW_BYTES}", std::to_string(MAX_ROW_BYTES)},
        {"{MAX_LIST_STEPS}", std::to_string(pondrix::format::MAX_LIST_STEPS)},
        {"{MAX_LIST_MB}", std::to_string(pondrix::format::MAX_LIST_BYTES / 1'000'000)},
        {"{MATERIAL_START}", std::string(pondrix::Session::MATERIAL_START)},
        {"{TYPE_START}", std::string(pondrix::Session::TYPE_START)},
        {"{PIECES_RANGE}", std::to_string(pondrix::MIN_PIECES) + " to " + std::to_string(pondrix::MAX_PIECES)},
        {"{CUT_OUT_MORE}", std::string(pondrix::CUT_OUT_MORE)},
        {"{PART_CHARACTERS}", std::to_string(pondrix::PART_CHARACTERS)},
        {"{NOTE_CHARACTERS}", std::to_string(pondrix::NOTE_CHARACTERS)},
        {"{CURRENCY_CHARACTERS}", std::to_string(pondrix::CURRENCY_CHARACTERS)},
        {"{MAX_MODEL_MB}", std::to_string(pondrix::model::MAX_MODEL_BYTES / 1'000'000)},
    };
    std::string text(HELP);
    for (const auto& [mark, fact] : facts) {
        // A mark may occur more than once, as {PIECES_RANGE} does, so the search goes on until
        // none is left. It resumes behind the inserted text, so a fact that held its own mark
        // could not make the loop run forever.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + fact.size()))
            text.replace(at, mark.size(), fact);
    }
    return text;
}

// Returns the status as well as printing, so that a caller can report and leave in one return
// statement.
int UsageError(const std::string& message)
{
    // The whole line goes through VisibleText, since the message may quote an argument just as it
    // was typed.
    std::cerr << VisibleText(std::string(PROGRAM) + ": " + message + " (see " + std::string(PROGRAM) + " --help)")
              << '\n';
    return EXIT_BAD_INPUT;
}

// For faults of a file or stream rather than of the usage: the line starts with the file's name
// instead of the program's, and does not point to the help.
int FileError(const std::string& name, const std::string& message)
{
    std::cerr << VisibleText(name + ": " + message) << '\n';
    return EXIT_BAD_INPUT;
}

// Takes the error number as an argument, so callers read errno before FileError writes anything
// that could change it. The text is copied into a string because a later strerror call may
// overwrite its buffer.
std::string Reason(int error) { return std::strerror(error); }

// Records which descriptors were open at the start. Once /dev/null holds a closed one, the
// descriptor itself no longer shows the difference. Standard error has no field, as its loss could
// not be reported anywhere.
struct TOpenStandardDescriptors {
    bool input = true;
    bool output = true;
};

// A standard descriptor the program was started without would be taken by the next file it
// opens, and its reads or writes would go to that file. Each closed one is held by /dev/null
// instead, and reported where it is used.
TOpenStandardDescriptors HoldClosedStandardDescriptors()
{
    TOpenStandardDescriptors open;
    // The order must be ascending: open gives the lowest free number, so the lower descriptors
    // have to be filled first. With 0 and 2 closed, the first open gets 0 and the second gets 2.
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        // F_GETFD only queries the descriptor. EBADF alone means that it is closed; after any
        // other failure it is left as it is. errno is read only when fcntl has failed, as it means
        // nothing otherwise.
        if (fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF) continue;
        if (descriptor == STDIN_FILENO) open.input = false;
        if (descriptor == STDOUT_FILENO) open.output = false;
        // Opened for both reading and writing, so the same call suits standard input and the two
        // outputs.
        const int held = ::open("/dev/null", O_RDWR);
        if (held >= 0 && held != descriptor) close(held);  // unreachable: open takes the lowest free number
    }
    return open;
}

// Standard output written, flushed and closed, each step checked.
int FinishOutput(int status)
{
    // Some file systems report a failed write only at close, so output is not taken as written
    // until this succeeds. A failure replaces the status given, be it 0 or 1, with EXIT_BAD_INPUT.
    if (close(STDOUT_FILENO) != 0) return FileError("standard output", "cannot be written: " + Reason(errno));
    return status;
}

int WriteText(std::string_view text)
{
    // Used in place of std::cout because this buffer keeps the errno of the failed write, which
    // the message below gives as the reason.
    TDescriptorBuffer buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    // The flush belongs to the check: text that fits the buffer may not reach the descriptor
    // before it, so a full disk might show up only here.
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size())).flush())
        return FileError("standard output", "cannot be written: " + Reason(buffer.Failure()));
    return FinishOutput(EXIT_ALL_RAN);
}

// What the arguments said, before anything is opened or looked up. options holds only what the
// arguments settle by themselves; RunList adds the materials, the model folder and the decimal
// separator.
struct TCommandLine {
    bool help = false;
    bool version = false;
    TBatchOptions options;
    // Kept apart from options.decimalSeparator because without it the separator comes from the
    // environment, which RunList asks.
    bool decimalComma = false;
    // Empty when --materials was not given, which ReadRunMaterials must be able to tell from a
    // file that was named.
    std::optional<std::string> materials;
    // The name as typed, where "-" stands for standard input. main makes sure that it is set
    // before RunList dereferences it.
    std::optional<std::string> file;
};

// Thrown by ReadCommandLine and caught in main, which prints the message through UsageError.
struct TUsageFault {
    std::string message;
};

// The options and the one file; throws TUsageFault for anything else.
TCommandLine ReadCommandLine(int argc, char** argv)
{
    TCommandLine line;
    // Set by the first "--". From then on no argument counts as an option, so "-- -list.csv" names
    // the file "-list.csv".
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A lone "-" is too short to be an option and falls through to the file branch. The size
        // test also has to come before front(), which must not be called on an empty argument.
        const bool option = !optionsEnded && arg.size() > 1 && arg.front() == '-';
        if (option && arg == "--") {
            optionsEnded = true;
        } else if (option && (arg == "-h" || arg == "--help")) {
            // Parsing goes on after --help and --version, so a fault in a later argument is still
            // reported instead of the text.
            line.help = true;
        } else if (option && arg == "--version") {
            line.version = true;
        } else if (option && arg == "--decimal-comma") {
            line.decimalComma = true;
        } else if (option && arg == "--as-typed") {
            line.options.names = NameCheck::AsTyped;
        } else if (option && arg == "--units") {
            // Makes sure that a value follows before ++i steps onto it; argv[argc] is a null
            // pointer. The next argument is taken whatever it looks like, even with a leading "-".
            // The other options with a value do the same.
            if (i + 1 == argc) throw TUsageFault{"--units needs mm or in"};
            const std::string_view units = argv[++i];
            const auto named = pondrix::format::UnitsNamed(units);
            if (!named) throw TUsageFault{"--units takes mm or in, not '" + std::string(units) + "'"};
            line.options.units = *named;
        } else if (option && arg == "--stl-inches") {
            line.options.stlUnit = pondrix::model::StlUnit::Inches;
        } else if (option && arg == "--materials") {
            if (i + 1 == argc) throw TUsageFault{"--materials needs a FILE"};
            line.materials = argv[++i];
        } else if (option && arg == "--pieces") {
            if (i + 1 == argc) throw TUsageFault{"--pieces needs a number N"};
            // Must not be left empty after a bad number: RunInto takes an empty count to mean that
            // the list's own pieces steps decide.
            line.options.pieces = pondrix::format::ReadPiecesCount(argv[++i]);
            // i already stands on the value here, so argv[i] is the text that could not be read.
            if (!line.options.pieces) throw TUsageFault{"--pieces: " + pondrix::PiecesFault(ShortenedPiece(argv[i]))};
        } else if (option && arg == "--price") {
            if (i + 1 == argc) throw TUsageFault{"--price needs a price P"};
            const std::string_view price = argv[++i];
            // The price is read here only to find a fault before any file is opened; the number
            // itself is dropped.
            if (!pondrix::ReadOwnPrice(price).fault.empty())
                throw TUsageFault{"--price: " + pondrix::PriceFault(price)};
            // The text is kept, not the number, because RunInto gives SetPrice the text. Even an
            // empty text sets the optional, so it still overrides the list's price.
            line.options.price = std::string(price);
        } else if (option) {
            // Options are compared as whole arguments, so "--units=in" ends up here too.
            throw TUsageFault{"unknown option '" + std::string(arg) + "'"};
        } else if (line.file) {
            // Refused rather than letting the last one win, as happens with a repeated option.
            throw TUsageFault{"one input file only, but '" + std::string(arg) + "' is a second"};
        } else {
            line.file = arg;
        }
    }
    return line;
}

// The input's descriptor, or -1 after reporting why there is none.
int OpenInput(const std::string& file, const std::string& name)
{
    int descriptor = STDIN_FILENO;
    // O_CLOEXEC keeps the descriptor from being inherited by a program this process might execute.
    if (file != "-") descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        FileError(name, "cannot be opened: " + Reason(errno));
        return -1;
    }
    struct stat status {};
    // A directory can be opened for reading and would fail only at the first read, so it is
    // refused here with a clearer message. Pipes and devices pass. If fstat itself fails, the
    // descriptor is let through and reading it shows what is wrong.
    if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        FileError(name, "is a directory, not a file");
        return -1;
    }
    return descriptor;
}

// Needs line.file to be set. Materials, input and spool are obtained in this order, before a row
// of the list is read, and a failure of any of them ends with EXIT_BAD_INPUT.
int RunList(const TCommandLine& line)
{
    // Given std::cerr for its messages, so an empty result needs only the status here and no
    // second line.
    const std::optional<MaterialCatalogue> materials = ReadRunMaterials(line.materials, std::cerr);
    if (!materials) return EXIT_BAD_INPUT;
    const std::string name = *line.file == "-" ? "standard input" : *line.file;
    const int input = OpenInput(*line.file, name);
    if (input < 0) return EXIT_BAD_INPUT;
    // The folder is kept by name as well, since it stands for the unnamed spool file in messages.
    const std::string folder = TemporaryFolder();
    const int spoolDescriptor = OpenUnnamedFile(folder);
    if (spoolDescriptor < 0)
        return FileError(folder, "no temporary file for the output can be made there: " + Reason(errno));

    // A copy, because the parsed line is const and the run's own values are filled in below.
    TBatchOptions options = line.options;
    options.materials = *materials;
    // A model's file is named from the list's folder.
    options.modelFolder = *line.file == "-" ? "." : std::filesystem::path(*line.file).parent_path().string();
    // A bare name has no parent path: "lists/a.csv" gives "lists", but "a.csv" gives an empty
    // path, which means the current folder.
    if (options.modelFolder.empty()) options.modelFolder = ".";
    // --decimal-comma wins over the locale. The choice also sets the field separator, which
    // RunBatch derives from it.
    options.decimalSeparator = line.decimalComma ? "," : EnvironmentDecimalSeparator();
    int status = EXIT_BAD_INPUT;
    {  // the buffers go before the descriptors they use are closed
        TDescriptorBuffer inBuffer(input), spoolBuffer(spoolDescriptor), outBuffer(STDOUT_FILENO);
        std::istream in(&inBuffer);
        std::iostream spool(&spoolBuffer);
        std::ostream out(&outBuffer);
        // The order must match the fields of TBatchStreams; name and folder are both strings, so
        // swapping them would still compile. The struct holds references to the streams, which
        // therefore have to outlive the call.
        status = RunBatch({in, name, spool, folder, out, std::cerr}, options);
    }
    close(spoolDescriptor);
    // After EXIT_BAD_INPUT the fault has already been reported, and a failed close would add a
    // second line to the one that is promised. EXIT_STEP_FAILED still goes through FinishOutput,
    // as its output was written.
    return status == EXIT_BAD_INPUT ? status : FinishOutput(status);
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before the first use of a standard stream; later its effect is not defined by
    // the standard.
    std::ios::sync_with_stdio(false);
    // Has to run before anything opens a file, or that file could take the number of a closed
    // standard descriptor.
    const TOpenStandardDescriptors standard = HoldClosedStandardDescriptors();
    TCommandLine line;
    try {
        line = ReadCommandLine(argc, argv);
    } catch (const TUsageFault& fault) {
        return UsageError(fault.message);
    }
    // Help and version need no input file, so its absence is a fault only without them.
    if (!line.help && !line.version && !line.file)
        return UsageError("no input file; give FILE, or - for standard input");
    // Comes after the usage checks, which write only to standard error and so work without
    // standard output. Without this test the output would vanish into /dev/null and the run would
    // seem to succeed.
    if (!standard.output) return FileError("standard output", "is closed");
    // Tested before the version, so help wins when both are given.
    if (line.help) return WriteText(HelpText());
    if (line.version) return WriteText(std::string(PROGRAM) + ' ' + PONDRIX_VERSION + '\n');
    // Matters only when the list comes from standard input; a named file runs without it. The
    // /dev/null held in its place would otherwise be read as an empty list.
    if (*line.file == "-" && !standard.input) return FileError("standard input", "is closed");
    return RunList(line);
}
