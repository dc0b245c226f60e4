// The floor with one line of text: the empty widget of the floor probe holding a label, so
// that the font database and one font are loaded as any window with text loads them.
#include "first_paint_probe.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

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
    auto* label = new QLabel(QStringLiteral("Volume"), &window);
    label->move(10, 10);
    if (const QScreen* screen = window.screen())
        window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen->geometry()));
    window.show();
    return app.exec();
}
