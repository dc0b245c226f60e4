// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/shell/display_platform.h"

#include "window/shell/command_line.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace pondrix {

namespace {

// The display platforms Qt is about to try, in order, without their ":options".
QList<QByteArray> RequestedPlatforms(const QStringList& arguments)
{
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
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        platforms == QList<QByteArray>{"xcb"}) {
        reasons << QStringLiteral("neither WAYLAND_DISPLAY nor DISPLAY is set");
    } else {
        for (const QByteArray& platform : platforms)
            reasons << Reason(platform);
    }
    if (reasons.isEmpty())
        reasons << QStringLiteral("no display platform could be started");
    return QStringLiteral("%1: cannot open a display: %2; run it in a desktop session or under xvfb-run\n")
        .arg(QLatin1String(PROGRAM), reasons.join(QStringLiteral("; ")));
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    TGuardState& state = GuardState();
    if (type == QtFatalMsg) {
        // The application object cannot go on without a display: end here, with one line,
        // rather than let the fatal message abort the program.
        PrintLocal(stderr, FailureLine());
        std::fflush(stdout);
        std::_Exit(START_FAILED);
    }
    const std::lock_guard<std::mutex> guard(state.lock);
    state.held.push_back({type, QByteArray(context.category ? context.category : ""), text});
}

}  // namespace

void ChooseDisplayPlatform(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !RequestedPlatforms(ArgumentList(argc, argv)).isEmpty())
        return;
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "wayland;xcb");
}

TDisplayGuard::TDisplayGuard(int argc, char** argv)
{
    GuardState().arguments = ArgumentList(argc, argv);
    GuardState().previous = qInstallMessageHandler(HoldMessage);
}

TDisplayGuard::~TDisplayGuard()
{
    TGuardState& state = GuardState();
    qInstallMessageHandler(state.previous);
    // The display opened: what Qt said on the way goes out as it would have.
    for (const THeldMessage& message : state.held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (state.previous)
            state.previous(message.type, context, message.text);
        else
            qt_message_output(message.type, context, message.text);
    }
    state.held.clear();
}

}  // namespace pondrix
