// SPDX-FileCopyrightText: 2026 The Pondrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor: an empty widget of the main window's size, centred and shown the way
// the program shows its window. Built a second time with FLOOR_WITH_TEXT, it holds one label,
// so that the font database and one font load as in any window with text.
#include "first_paint_probe.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

// The main window's client size, so both back buffers are alike.
constexpr int WIDTH = 571;
constexpr int HEIGHT = 459;

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    pondrix::bench::TFirstPaintProbe probe;
    app.installEventFilter(&probe);
    QWidget window;
    window.resize(WIDTH, HEIGHT);
#ifdef FLOOR_WITH_TEXT
    auto* label = new QLabel(QStringLiteral("Volume"), &window);
    label->move(10, 10);
#endif
    if (const QScreen* screen = window.screen())
        window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen->geometry()));
    window.show();
    return app.exec();
}
