#include "paint/painter_surface.h"

#include <QPainter>

namespace velinor {

PainterSurface::PainterSurface(QPainter& painter) : m_painter(painter) {}

void PainterSurface::prepare() {
    m_painter.setPen(QPen(Qt::black, 1));
    m_painter.setBrush(Qt::white);
    m_painter.setFont(m_font.font());
}

void PainterSurface::textOut(int x, int y, const std::string& text) {
    prepare();
    m_font.paintCell(m_painter, x, y, text);
}

int PainterSurface::textWidth(const std::string& text) {
    return m_font.width(text);
}

void PainterSurface::segment(int x1, int y1, int x2, int y2) {
    prepare();
    m_painter.drawLine(x1, y1, x2, y2);
}

void PainterSurface::ellipse(int x1, int y1, int x2, int y2) {
    prepare();
    m_painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void PainterSurface::fillRect(int x1, int y1, int x2, int y2) {
    m_painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Qt::white);
}

void PainterSurface::setFontSize(int points) {
    m_font.setPoints(points);
}

} // namespace velinor
