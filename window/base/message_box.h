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

// Where the box goes. Unset, it is a modal message box with one OK button; tests set a sink
// that records the text and caption instead.
using ErrorSink = std::function<void(const QString& text, const QString& caption)>;
void SetErrorSink(ErrorSink sink);

// The one box: a text already made as the box shows it (by ErrorBoxText, as a failed step
// carries it, or by ReadableText a line, so that the pieces of one line are not shortened as
// one), with the icon of an error or of a notice that something did not go as asked.
enum class BoxKind { Error, Warning };
void ShowBox(BoxKind kind, std::string_view boxText);
// A failure's message as the error box's text (ErrorBoxText).
void ShowError(std::string_view message);
// A notice's message, likewise, in the warning box.
void ShowWarning(std::string_view message);

// Runs a handler and shows what it throws; the event loop then carries on. Every handler
// runs inside it: a failure must not unwind through the toolkit's own frames.
void RunGuarded(const std::function<void()>& handler);

}  // namespace pondrix
