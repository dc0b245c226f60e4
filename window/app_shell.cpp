// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_shell.h"
#include "app_shell_look.h"

#include "help_viewer.h"
#include "shape_pictures.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <exception>
#include <string>
#include <utility>

namespace pondrix {

namespace {

// Every failure or notice ends up here as UTF-8 box text, which is converted, given a caption made
// from the program's file name, and handed either to the shared sink or to a modal message box.
// RunGuarded covers handlers inside the event loop, while Run covers window creation and the loop
// itself. The sink is one function-local static, so setting it redirects errors and warnings
// alike.
ErrorSink& Sink()
{
    static ErrorSink sink;
    return sink;
}

void ShowErrorBox(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // The caption keeps the program file's lower-case name; a screen reader says the name as
    // the program's, with a capital.
    if (!caption.isEmpty())
        box.setAccessibleName(caption.first(1).toUpper() + caption.sliced(1));
    box.exec();
}

}  // namespace

QString ApplicationTitle(QStringView programPath)
{
    QString title = QFileInfo(programPath.toString()).completeBaseName();
    // "/opt/PonDRIX.bin" gives "PonDRIX", then "Pondrix". The empty check matters because first(1)
    // needs at least one character.
    if (!title.isEmpty())
        title = title.first(1) + title.sliced(1).toLower();
    return title;
}

namespace {

// Characters of a long quoted piece that the box shows: its start and end around an ellipsis.
constexpr std::size_t QUOTED_SHOWN = 60;

// Characters that show nothing or rearrange what follows: controls (NUL ends the text in a
// box), format marks such as the bidi overrides, line breaks and lone surrogates.
bool Unreadable(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// A pasted piece can be of any length; the box must still fit on the screen.
void ShortenQuotedPiece(std::u32string& text)
{
    const std::size_t open = text.find(U'\'');
    const std::size_t close = text.rfind(U'\'');
    if (open == std::u32string::npos || close <= open || close - open - 1 <= QUOTED_SHOWN)
        return;
    const std::size_t head = QUOTED_SHOWN / 2;
    const std::size_t tail = QUOTED_SHOWN - head - 1;
    text = text.substr(0, open + 1 + head) + U'\u2026' + text.substr(close - tail);
}

}  // namespace

QString ErrorText(std::string_view message)
{
    const QString original = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    std::u32string text = original.toStdU32String();
    for (char32_t& c : text) {
        if (Unreadable(c))
            c = U'\uFFFD';
    }
    ShortenQuotedPiece(text);
    QString shown = QString::fromStdU32String(text);
    if (!original.isEmpty() && original.back() > QLatin1Char('.'))
        shown += QLatin1Char('.');
    return shown;
}

void SetErrorSink(ErrorSink sink) { Sink() = std::move(sink); }

void ShowError(std::string_view message)
{
    const QString text = ErrorText(message);
    const QString caption = ApplicationTitle(QCoreApplication::applicationFilePath());
    if (Sink())
        Sink()(text, caption);
    else
        ShowErrorBox(text, caption);
}

void RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        ShowError(failure.what());
    }
}

THelpFile::THelpFile() = default;
THelpFile::~THelpFile() = default;

void THelpFile::ShowHelp()
{
    fileName_ = QString::fromLatin1(FILE_NAME);
    if (!viewer_) {
        viewer_ = std::make_unique<THelpViewer>();
        // The help window never keeps the program running once the main window has closed.
        viewer_->setAttribute(Qt::WA_QuitOnClose, false);
    }
    viewer_->OpenContents(fileName_);
}

void THelpFile::Close()
{
    if (!fileName_.isEmpty() && viewer_)
        viewer_->CloseFile();
}

TAppShell::TAppShell(int& argc, char** argv) : QApplication(argc, argv)
{
    // The window's font is the application's, so that only one face loads at start-up.
    setFont(WindowFont());
    setWindowIcon(ProgramIcon());
}

int TAppShell::Run(const WindowFactory& createWindow)
{
    try {
        const std::unique_ptr<QWidget> window = createWindow(help_);
        CentreOnScreen(window.get());
        window->show();
        const int code = exec();
        // Help is closed while the main window still exists; the window is destroyed when this
        // block is left.
        help_.Close();
        return code;
    } catch (const std::exception& failure) {
        ShowError(failure.what());
        return 1;
    }
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    // The size is kept and only the position changes: an 800x600 window on a 1920x1080 screen at
    // the origin lands at (560, 240).
    window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), screen->geometry()));
}

}  // namespace pondrix
