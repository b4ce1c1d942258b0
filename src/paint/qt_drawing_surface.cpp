#include "paint/qt_drawing_surface.h"

#include <QtMath>

namespace velinor {

namespace {

QImage pictureImage(int width, int height, qreal ratio) {
    QImage image = FormulaFont::imageAt96Dpi(qCeil(width * ratio), qCeil(height * ratio));
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

QtDrawingSurface::QtDrawingSurface(int width, int height, qreal devicePixelRatio)
    : m_image(pictureImage(width, height, devicePixelRatio)),
      m_strokeWidth(qMax(1, qRound(devicePixelRatio))),
      // A stroke of several device pixels is centred on its coordinate: moved this much,
      // it covers the device pixels of the picture pixel it stands for, as at 1x, and
      // stays under the text cells and rectangles that meet it.
      m_strokeOffset((m_strokeWidth - 1) / devicePixelRatio) {
    m_image.fill(Qt::white);
}

QtDrawingSurface::~QtDrawingSurface() {
    if (m_painter.isActive()) {
        m_painter.end();
    }
}

const QImage& QtDrawingSurface::image() const {
    if (m_painter.isActive()) {
        m_painter.end();
    }
    return m_image;
}

QPainter& QtDrawingSurface::painter() {
    if (!m_painter.isActive()) {
        m_painter.begin(&m_image);
        QPen pen(Qt::black, m_strokeWidth);
        // Above 1x the width is in device pixels, whatever the ratio scales; at 1x the pen
        // stays the one every picture has always been drawn with.
        pen.setCosmetic(m_image.devicePixelRatio() != 1.0);
        m_painter.setPen(pen);
        m_painter.setBrush(Qt::white);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setFont(m_font.font());
    }
    return m_painter;
}

void QtDrawingSurface::textOut(int x, int y, const std::string& text) {
    m_font.paintCell(painter(), x, y, text);
}

int QtDrawingSurface::textWidth(const std::string& text) {
    return m_font.width(text);
}

void QtDrawingSurface::segment(int x1, int y1, int x2, int y2) {
    if (m_strokeOffset == 0) {
        painter().drawLine(x1, y1, x2, y2);
        return;
    }
    painter().drawLine(QPointF(x1 + m_strokeOffset, y1 + m_strokeOffset),
                       QPointF(x2 + m_strokeOffset, y2 + m_strokeOffset));
}

void QtDrawingSurface::ellipse(int x1, int y1, int x2, int y2) {
    if (m_strokeOffset == 0) {
        painter().drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
        return;
    }
    painter().drawEllipse(
        QRectF(x1 + m_strokeOffset, y1 + m_strokeOffset, x2 - x1 - 1, y2 - y1 - 1));
}

void QtDrawingSurface::fillRect(int x1, int y1, int x2, int y2) {
    painter().fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Qt::white);
}

void QtDrawingSurface::setFontSize(int points) {
    m_font.setPoints(points);
    if (m_painter.isActive()) {
        m_painter.setFont(m_font.font());
    }
}

} // namespace velinor
