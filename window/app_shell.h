// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application: starts the window, shows failures from handlers, opens the help file.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <string_view>

class QWidget;

namespace pondrix {

class THelpViewer;

// The program file's name without directory and extension, every character after the
// first lower-cased.
QString ApplicationTitle(QStringView programPath);

// Where the error display sends its box. Unset, it shows a modal critical message box with
// one OK button; tests set a sink that records the text and caption instead.
using ErrorSink = std::function<void(const QString& text, const QString& caption)>;
void SetErrorSink(ErrorSink sink);

// The one error display: shows a failure's message as the error box's text (ErrorBoxText).
void ShowError(std::string_view message);
// Shows a text already made by ErrorBoxText, as a failed step carries it.
void ShowErrorBox(std::string_view boxText);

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

}  // namespace pondrix
