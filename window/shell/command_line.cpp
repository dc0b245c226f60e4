// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/shell/command_line.h"

#include "pondrix_config.h"

#include <QCommandLineParser>

#include <cstdio>

namespace pondrix {

namespace {

// Turns the arguments into either an exit code or a file to open, with a parser that needs no
// application object. ReadCommandLine declares the program's two options plus Qt's own, so that
// Qt's are recognised instead of reported as errors, then parses the arguments as ArgumentList
// decodes them. Errors go to stderr with the short usage; the help and version texts go to stdout
// and end with code 0.
const char* const USAGE = "Usage: pondrix [--help] [--version] [FILE]\n";
const char* const HELP =
    "Usage: pondrix [options] [FILE]\n"
    "Works out the volume and the weight of a machined part, or of a batch of identical parts,\n"
    "from standard solids added and cut out and the density of its material. It opens one\n"
    "window.\n"
    "\n"
    "What is done in the window since it opened, or since the last Reset, is its parts list: a\n"
    "CSV file that Ctrl+S saves, Ctrl+O opens again and pondrix-batch runs. FILE, such a list,\n"
    "is opened at start as Ctrl+O opens it; a STEP (.step, .stp) or STL (.stl) model is read\n"
    "and measured at start, and its dialog adds it as an object or cuts it out as an aperture,\n"
    "as \"Add model\" (Ctrl+M) does. After every step the list is also kept in\n"
    "$XDG_STATE_HOME/pondrix (~/.local/state/pondrix), which keeps the ten lists worked on\n"
    "last; the window's context menu (Shift+F10) lists them under \"Recent work\".\n"
    "\n"
    "Options:\n"
    "  -h, --help     Show this help and exit.\n"
    "  -v, --version  Show the version and exit.\n"
    "Qt's own options, such as -style NAME and -platform NAME, are accepted too.\n"
    "\n"
    "Exit status: 0 when the window is closed; 2 after a wrong option or argument, or when\n"
    "no display can be opened.\n";

// The About text's licence line, after the version.
const char* const LICENCE =
    "Copyright 2026 The Pondrix developers. License GPL-3.0-or-later: GNU GPL version 3 or later.\n";

// Options the application object reads itself; they pass through untouched.
const char* const QT_FLAGS[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
// Each of these takes the next argument as its value, so in "-style fusion parts.csv" only
// parts.csv counts as a file. Declared as a flag, -style would leave "fusion" as a positional
// argument too, and the start would be refused for having two.
const char* const QT_VALUE_OPTIONS[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title",   "visual"};

// Qt's own options, hidden from the help text.
void AddQtOptions(QCommandLineParser& parser)
{
    for (const char* name : QT_FLAGS) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QT_VALUE_OPTIONS) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

}  // namespace

void PrintLocal(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

QStringList ArgumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

TCommandLine ReadCommandLine(int argc, char** argv)
{
    QCommandLineParser parser;
    // Reads "-style" as one long option. The parser's default would take it as the short options
    // s, t, y, l and e, none of which is declared here.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    AddQtOptions(parser);

    const QStringList arguments = ArgumentList(argc, argv);
    QString error;
    // Errors are settled before --help and --version are looked at, so "--help a.csv b.csv" gives
    // START_FAILED and no help text. The positional arguments leave out the program name, so at(1)
    // is the second file.
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (parser.positionalArguments().size() > 1)
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().at(1));
    if (!error.isEmpty()) {
        // Both values go in with one arg() call, so a "%1" typed by the user and quoted in the
        // error text stays as it is.
        PrintLocal(stderr, QStringLiteral("%1: %2\n").arg(QLatin1String(PROGRAM), error));
        std::fputs(USAGE, stderr);
        return {START_FAILED, {}};
    }
    if (parser.isSet(help)) {
        std::fputs(HELP, stdout);
        return {0, {}};
    }
    if (parser.isSet(version)) {
        PrintLocal(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(PROGRAM), QStringLiteral(PONDRIX_VERSION)));
        std::fputs(LICENCE, stdout);
        return {0, {}};
    }
    // No exit code means the start goes on; value(0) gives an empty string when no file was named,
    // where at(0) would need one to exist.
    return {std::nullopt, parser.positionalArguments().value(0)};
}

}  // namespace pondrix
