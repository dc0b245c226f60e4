// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up before the application object: the command line and the display.
#include "app_shell_start.h"

#include "pondrix_config.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QList>
#include <QSocketNotifier>
#include <QStringList>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace pondrix {

namespace {

// Start-up is settled in steps around the creation of the application object. The command line is
// checked first and may end the run; a platform list is then put in the environment unless the
// user named one. While a display guard lives, Qt's messages are held in shared state: a fatal one
// becomes a single line naming the reason for each platform tried, and otherwise the guard's
// destructor replays them. Once a window exists, termination signals are turned into an ordinary
// close through a socket pair.
constexpr const char* PROGRAM = "pondrix";
const char* const USAGE = "Usage: pondrix [--help] [--version]\n";
const char* const HELP =
    "Usage: pondrix [options]\n"
    "Works out the volume and the weight of a machined part, or of a batch of identical parts,\n"
    "from standard solids added and cut out and the density of its material. It opens one\n"
    "window, takes no files and saves nothing.\n"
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
// These are declared as taking a value so that the parser consumes the word after them; otherwise
// "xcb" in "-platform xcb" would be refused as an unexpected argument.
const char* const QT_VALUE_OPTIONS[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                        "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                        "display", "geometry", "style", "stylesheet", "name", "title", "visual"};

QStringList Arguments(int argc, char** argv)
{
    // The program name stays at index 0, where QCommandLineParser::parse expects it and skips it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void Print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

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

// The display platforms Qt is about to try, in order, without their ":options".
QList<QByteArray> RequestedPlatforms(const QStringList& arguments)
{
    // The environment is only the starting value: an option on the command line replaces it, and
    // the last of several wins. A final "-platform" with nothing after it is ignored.
    QByteArray names = qgetenv("QT_QPA_PLATFORM");
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Qt takes the name from the next argument only, after one dash or two.
        if ((argument == QLatin1String("-platform") || argument == QLatin1String("--platform")) &&
            i + 1 < arguments.size())
            names = arguments.at(i + 1).toLocal8Bit();
    }
    QList<QByteArray> platforms;
    for (const QByteArray& entry : names.split(';')) {
        // "wayland:a=1; xcb;" yields "wayland" and "xcb": options after the colon are cut, blanks
        // trimmed and the empty last entry dropped.
        const QByteArray name = entry.split(':').constFirst().trimmed();
        if (!name.isEmpty())
            platforms << name;
    }
    return platforms;
}

// What held back Qt messages say about the platform plugins.
struct THeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// A Qt message handler is a plain function without a context pointer, so what the guard and the
// handler share has to live outside the guard object.
struct TGuardState {
    QtMessageHandler previous = nullptr;
    QStringList arguments;
    std::vector<THeldMessage> held;
    std::mutex lock;
};

TGuardState& GuardState()
{
    static TGuardState state;
    return state;
}

bool PluginMissing(const QByteArray& platform)
{
    // Qt's plugin loader says this, with the name quoted, when no plugin of that name exists.
    const QString missing =
        QStringLiteral("Could not find the Qt platform plugin \"%1\"").arg(QString::fromLocal8Bit(platform));
    for (const THeldMessage& message : GuardState().held) {
        if (message.text.contains(missing))
            return true;
    }
    return false;
}

QString Quoted(const QByteArray& text) { return QLatin1Char('"') + QString::fromLocal8Bit(text) + QLatin1Char('"'); }

// Why one platform did not start, in the words of its own settings.
QString Reason(const QByteArray& platform)
{
    // The missing plugin is tested first, because the display variables explain nothing when the
    // platform's code could not be loaded at all.
    if (PluginMissing(platform))
        return QStringLiteral("the %1 display platform is not installed").arg(Quoted(platform));
    if (platform == "xcb") {
        const QByteArray display = qgetenv("DISPLAY");
        if (display.isEmpty())
            return QStringLiteral("DISPLAY is not set");
        return QStringLiteral("X display %1 cannot be opened").arg(Quoted(display));
    }
    if (platform == "wayland") {
        QByteArray socket = qgetenv("WAYLAND_DISPLAY");
        // Wayland clients fall back to this socket name when the variable is unset, so the message
        // names the one that was tried.
        if (socket.isEmpty())
            socket = "wayland-0";
        return QStringLiteral("Wayland display %1 cannot be opened").arg(Quoted(socket));
    }
    return QStringLiteral("the %1 display platform did not start").arg(Quoted(platform));
}

QString FailureLine()
{
    const QList<QByteArray> platforms = RequestedPlatforms(GuardState().arguments);
    QStringList reasons;
    // With xcb alone and both variables empty, one reason covers both. For "wayland;xcb" with
    // WAYLAND_DISPLAY=wayland-1 and DISPLAY unset, the loop instead gives: Wayland display
    // "wayland-1" cannot be opened; DISPLAY is not set.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        platforms == QList<QByteArray>{"xcb"}) {
        reasons << QStringLiteral("neither WAYLAND_DISPLAY nor DISPLAY is set");
    } else {
        for (const QByteArray& platform : platforms)
            reasons << Reason(platform);
    }
    if (reasons.isEmpty())
        reasons << QStringLiteral("no display platform could be started");
    // Both values go into one arg call, so a "%1" inside a reason is not taken for a placeholder.
    return QStringLiteral("%1: cannot open a display: %2; run it in a desktop session or under xvfb-run\n")
        .arg(QLatin1String(PROGRAM), reasons.join(QStringLiteral("; ")));
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    TGuardState& state = GuardState();
    if (type == QtFatalMsg) {
        // The application object cannot go on without a display: end here, with one line,
        // rather than let the fatal message abort the program.
        Print(stderr, FailureLine());
        std::fflush(stdout);
        // _Exit runs no destructors or exit handlers and need not flush streams, hence the
        // explicit flush of stdout before it.
        std::_Exit(START_FAILED);
    }
    const std::lock_guard<std::mutex> guard(state.lock);
    // The category is copied because the context's pointer is only lent for this call, while the
    // message is kept until the guard ends.
    state.held.push_back({type, QByteArray(context.category ? context.category : ""), text});
}

// The signal handler only writes a byte here; the event loop reads it at the other end.
int terminationSockets[2] = {-1, -1};

void OnTerminationSignal(int)
{
    // A signal can interrupt any code, so only async-signal-safe calls such as write are allowed
    // here. The socket does not block, so a full buffer cannot stall the interrupted thread.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationSockets[1], &byte, 1);
}

}  // namespace

void CloseOnTerminationSignal(QWidget& window)
{
    // The sockets are made once per process, so the first window passed in stays the one that
    // signals close.
    if (terminationSockets[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, terminationSockets) != 0)
        return;
    // The window owns the notifier, so it goes when the window does and the lambda's reference is
    // not used afterwards.
    auto* notifier = new QSocketNotifier(terminationSockets[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char byte = 0;
        // The byte must be taken out, or the notifier would fire again for the same signal.
        [[maybe_unused]] const ssize_t read = ::read(terminationSockets[0], &byte, 1);
        window.close();
    });
    struct sigaction action = {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // The handlers go in last, when the sockets they write to exist. If socketpair failed, the
    // signals keep their previous action.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

std::optional<int> ReadCommandLine(int argc, char** argv)
{
    QCommandLineParser parser;
    // Qt's options are words after one dash; by default the parser would split "-style" into the
    // single letters s, t, y, l and e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    AddQtOptions(parser);

    const QStringList arguments = Arguments(argc, argv);
    QString error;
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    // Errors are dealt with before the two information options, so "--help extra" prints the error
    // and usage, not the help.
    if (!error.isEmpty()) {
        Print(stderr, QStringLiteral("%1: %2\n").arg(QLatin1String(PROGRAM), error));
        std::fputs(USAGE, stderr);
        return START_FAILED;
    }
    if (parser.isSet(help)) {
        std::fputs(HELP, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("%1 %2\n").arg(QLatin1String(PROGRAM), QStringLiteral(PONDRIX_VERSION)));
        std::fputs(LICENCE, stdout);
        return 0;
    }
    // An empty result means start-up goes on; a number is the exit status to end with.
    return std::nullopt;
}

void ChooseDisplayPlatform(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !RequestedPlatforms(Arguments(argc, argv)).isEmpty())
        return;
    // Qt reads this when the application object is built, so it must be set before then. The list
    // is tried in order, which makes xcb the fallback when Wayland does not start.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "wayland;xcb");
}

TDisplayGuard::TDisplayGuard(int argc, char** argv)
{
    // The arguments are stored before the handler is installed, since a fatal message may need
    // them at once.
    GuardState().arguments = Arguments(argc, argv);
    GuardState().previous = qInstallMessageHandler(HoldMessage);
}

TDisplayGuard::~TDisplayGuard()
{
    TGuardState& state = GuardState();
    // The earlier handler is restored before the replay; otherwise each message would be held
    // again, growing the vector while it is being walked.
    qInstallMessageHandler(state.previous);
    // The display opened: what Qt said on the way goes out as it would have.
    for (const THeldMessage& message : state.held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (state.previous)
            state.previous(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
    // The state outlives the guard, so it is emptied to keep a later guard from replaying these
    // messages.
    state.held.clear();
}

}  // namespace pondrix
