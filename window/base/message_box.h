// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one message box: failures and notices shown to the user, and handlers run so that what
// they throw is shown.
#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <string_view>

namespace pondrix {

// The program file's name without directory and extension, every character after the
// first lower-cased: the boxes' caption.
QString ApplicationTitle(QStringView programPath);

// Where the error display sends its box. Unset, it shows a modal critical message box with
// one OK button; tests set a sink that records the text and caption instead.
using ErrorSink = std::function<void(const QString& text, const QString& caption)>;
void SetErrorSink(ErrorSink sink);

// The one error display: shows a failure's message as the error box's text (ErrorBoxText).
void ShowError(std::string_view message);
// Shows a text already made by ErrorBoxText, as a failed step carries it.
void ShowErrorBox(std::string_view boxText);
// Shows a notice that something did not go as asked (no error): the same box with a warning
// icon. Tests see it through the error sink.
void ShowWarning(std::string_view message);
// The same for a notice of several lines already made as the box shows them (ErrorBoxText
// or ReadableText a line), so that the pieces of one line are not shortened as one.
void ShowWarningBox(std::string_view boxText);

// Runs a handler and shows what it throws; the event loop then carries on. Every handler
// runs inside it: a failure must not unwind through the toolkit's own frames.
void RunGuarded(const std::function<void()>& handler);

}  // namespace pondrix
