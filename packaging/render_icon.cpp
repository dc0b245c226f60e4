// Writes the program icon as a PNG of the given size, for the icon theme.
#include "shape_pictures.h"

#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_icon SIZE OUT.png\n");
        return 2;
    }
    const int size = QString(argv[1]).toInt();
    return pondrix::ProgramIcon().pixmap(size, size).save(argv[2], "PNG") ? 0 : 1;
}
