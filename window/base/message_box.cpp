// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/base/message_box.h"

#include "core/error_text.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <exception>
#include <utility>

namespace pondrix {

namespace {

ErrorSink& Sink()
{
    static ErrorSink sink;
    return sink;
}

void ShowMessageBox(const QString& text, const QString& caption, QMessageBox::Icon icon)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    // The text quotes files and entries: shown as it is, never as markup, pictures or links.
    box.setTextFormat(Qt::PlainText);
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
    if (!title.isEmpty())
        title = title.first(1) + title.sliced(1).toLower();
    return title;
}

void SetErrorSink(ErrorSink sink) { Sink() = std::move(sink); }

void ShowError(std::string_view message) { ShowBox(BoxKind::Error, ErrorBoxText(message)); }

void ShowWarning(std::string_view message) { ShowBox(BoxKind::Warning, ErrorBoxText(message)); }

void ShowBox(BoxKind kind, std::string_view boxText)
{
    const QString text = QString::fromUtf8(boxText);
    const QString caption = ApplicationTitle(QCoreApplication::applicationFilePath());
    if (Sink())
        Sink()(text, caption);
    else
        ShowMessageBox(text, caption, kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::Warning);
}

void RunGuarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& failure) {
        ShowError(failure.what());
    }
}

}  // namespace pondrix
