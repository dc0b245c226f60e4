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

void ShowMessageBox(const QString& text, const QString& caption, QMessageBox::Icon icon = QMessageBox::Critical)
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

void ShowError(std::string_view message) { ShowErrorBox(ErrorBoxText(message)); }

void ShowWarning(std::string_view message) { ShowWarningBox(ErrorBoxText(message)); }

void ShowWarningBox(std::string_view boxText)
{
    const QString text = QString::fromUtf8(boxText.data(), static_cast<qsizetype>(boxText.size()));
    const QString caption = ApplicationTitle(QCoreApplication::applicationFilePath());
    if (Sink())
        Sink()(text, caption);
    else
        ShowMessageBox(text, caption, QMessageBox::Warning);
}

void ShowErrorBox(std::string_view boxText)
{
    const QString text = QString::fromUtf8(boxText.data(), static_cast<qsizetype>(boxText.size()));
    const QString caption = ApplicationTitle(QCoreApplication::applicationFilePath());
    if (Sink())
        Sink()(text, caption);
    else
        ShowMessageBox(text, caption);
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
