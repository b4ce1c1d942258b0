#include "ui/pictures.h"

#include "core/drawing/formula_renderer.h"
#include "paint/qt_drawing_surface.h"
#include "ui/window_fonts.h"

#include <QPainter>

namespace velinor {

QImage decorativePicture() {
    // A benzene ring with a carboxylic acid, drawn by the formula renderer itself. The
    // surface goes before the title is painted, so that the picture is never copied.
    QImage picture;
    {
        QtDrawingSurface surface(240, 180);
        FormulaRenderer renderer(surface);
        renderer.setCode("P_a");
        surface.fillRect(0, 0, 240, 180);
        renderer.setChainPos({80, 80});
        renderer.rad();
        picture = surface.image();
    }
    QPainter painter(&picture);
    painter.setPen(QColor(0, 128, 0));
    // The family list and hint of the windows' Arial, whose fallbacks are looked up once.
    painter.setFont(arialFont(22, true));
    painter.drawText(QRect(0, 140, 240, 36), Qt::AlignCenter, QStringLiteral("Velinor"));
    painter.drawRect(0, 0, 239, 179);
    return picture;
}

QPixmap programIconPicture() {
    QPixmap picture(32, 32);
    picture.fill(QColor(0, 128, 0));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    const QPointF hexagon[6] = {{28, 16}, {22, 26}, {10, 26}, {4, 16}, {10, 6}, {22, 6}};
    painter.drawPolygon(hexagon, 6);
    painter.drawEllipse(QPointF(16, 16), 6, 6);
    return picture;
}

QIcon programIcon() { return QIcon(programIconPicture()); }

QPixmap quitButtonPicture() {
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(128, 0, 0), 2));
    painter.drawRect(3, 2, 10, 16);
    painter.drawLine(9, 10, 18, 10);
    painter.drawLine(15, 7, 18, 10);
    painter.drawLine(15, 13, 18, 10);
    return picture;
}

QPixmap browseButtonPicture() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(0, 0, 128), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(2, 1, 11, 14);
    for (int y = 4; y <= 12; y += 3) {
        painter.drawLine(4, y, 11, y);
    }
    return picture;
}

} // namespace velinor
