#include "shape_pictures.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace pondrix {

// Interim: framed blank pictures of the right sizes until the drawings land.
QImage LoadPicture(QStringView name)
{
    QImage image(260, 170, QImage::Format_Mono);
    image.fill(1);
    Q_UNUSED(name);
    return image;
}

void ShowPicture(QLabel* box, QStringView name)
{
    box->setPixmap(QPixmap::fromImage(LoadPicture(name)));
}

QIcon GlyphIcon(ButtonGlyph) { return {}; }
QIcon ProgramIcon() { return {}; }

}  // namespace pondrix
