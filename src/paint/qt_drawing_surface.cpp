#include "paint/qt_drawing_surface.h"

namespace velinor {

QtDrawingSurface::QtDrawingSurface(int width, int height)
    : m_image(FormulaFont::imageAt96Dpi(width, height)) {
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
        m_painter.setPen(QPen(Qt::black, 1));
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
    painter().drawLine(x1, y1, x2, y2);
}

void QtDrawingSurface::ellipse(int x1, int y1, int x2, int y2) {
    painter().drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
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
