// The application: starts the window, shows failures from handlers, opens the help file.
#pragma once

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class QStyle;
class QWidget;

namespace pondrix {

class THelpViewer;

// The program file's name without directory and extension, every character after the
// first lower-cased.
QString ApplicationTitle(QStringView programPath);

// The text an error box shows: a full stop is added unless the message is empty or its
// last character sorts at or before ".". Characters that would hide or reorder the rest of
// the text show as U+FFFD, and a very long quoted piece as its start and end around "…".
QString ErrorText(std::string_view message);

// Where the error display sends its box. Unset, it shows a modal critical message box with
// one OK button; tests set a sink that records the text and caption instead.
using ErrorSink = std::function<void(const QString& text, const QString& caption)>;
void SetErrorSink(ErrorSink sink);

// The one error display: shows a failure that escaped a handler.
void ShowError(std::string_view message);

// Runs a handler and shows what it throws; the event loop then carries on. Every handler
// runs inside it: a failure must not unwind through the toolkit's own frames.
void RunGuarded(const std::function<void()>& handler);

// The help file: named at the first request, opened in one viewer that later requests reuse,
// and closed when the program ends.
class THelpFile {
public:
    static constexpr const char* FILE_NAME = "Tolvane.hlp";

    THelpFile();
    ~THelpFile();
    THelpFile(const THelpFile&) = delete;
    THelpFile& operator=(const THelpFile&) = delete;

    void ShowHelp();
    // Closes the file if one was named during the run.
    void Close();

    const QString& FileName() const { return fileName_; }
    THelpViewer* Viewer() const { return viewer_.get(); }

private:
    QString fileName_;
    std::unique_ptr<THelpViewer> viewer_;
};

class TAppShell : public QApplication {
    Q_OBJECT
public:
    TAppShell(int& argc, char** argv);

    THelpFile& Help() { return help_; }

    // Creates the main window, shows it centred and runs the event loop until it closes.
    // A failure while starting is shown and ends the run with a non-zero code.
    using WindowFactory = std::function<std::unique_ptr<QWidget>(THelpFile&)>;
    int Run(const WindowFactory& createWindow);

private:
    THelpFile help_;
};

// Places a top-level widget so that it sits in the middle of its screen.
void CentreOnScreen(QWidget* window);

// Look and feel of the main window. The window is drawn as its layout gives it whatever the
// desktop's style, palette or theme; other windows (the help viewer, message boxes) follow
// the desktop.

// The nearest sans-serif font at the window's pixel height, whichever is installed.
QFont WindowFont();

// Every colour the window and its controls use, in all three colour groups.
QPalette WindowPalette();

// A new instance of the one style the window's controls are drawn with; the caller owns it.
QStyle* NewWindowStyle();

// Gives the window and its controls the window palette and style, and a focus frame in the
// highlight colour that follows the keyboard focus. Controls that already carry a style of
// their own keep it.
void ApplyWindowLook(QWidget& window);

// A termination request (SIGTERM, SIGINT, SIGHUP, as a desktop session sends at log-out)
// closes the window as its close box does, so the run ends the usual way, with exit code 0.
void CloseOnTerminationSignal(QWidget& window);

// Start-up, before the application object exists.

// The exit code of a start that cannot go on: a usage error or no usable display.
inline constexpr int START_FAILED = 2;

// Reads the command line. --help and --version print their text and give exit code 0; any
// other option or argument of ours prints a short usage and gives START_FAILED. Qt's own
// options (-style, -platform, ...) are left for the application object. Empty: run.
std::optional<int> ReadCommandLine(int argc, char** argv);

// Where neither the environment nor the command line names a display platform: Wayland,
// falling back to X11, when a Wayland display is named; X11 otherwise.
void ChooseDisplayPlatform(int argc, char** argv);

// While it lives, a display that cannot be opened ends the program with one line on
// standard error and exit code START_FAILED instead of an abort; Qt's own messages from
// that time are held back and passed on only if the display opens.
class TDisplayGuard {
public:
    TDisplayGuard(int argc, char** argv);
    ~TDisplayGuard();
    TDisplayGuard(const TDisplayGuard&) = delete;
    TDisplayGuard& operator=(const TDisplayGuard&) = delete;
};

}  // namespace pondrix
