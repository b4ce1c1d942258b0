#include "paint/painter_surface.h"

#include "paint/qt_drawing_surface.h"
#include "ui/text_codec.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace velinor {

PainterSurface::PainterSurface(QPainter& painter)
    : m_painter(painter), m_measure(QtDrawingSurface(1, 1).image()),
      m_font(QStringLiteral("Arial")) {
    m_font.setStyleHint(QFont::SansSerif);
    setFontSize(kFormulaFontPoints);
}

void PainterSurface::prepare() {
    m_painter.setPen(QPen(Qt::black, 1));
    m_painter.setBrush(Qt::white);
    m_painter.setFont(m_font);
}

void PainterSurface::textOut(int x, int y, const std::string& text) {
    const QString qtext = fromWindows1252(text);
    prepare();
    // The text is opaque: its whole cell hides what was drawn under it.
    m_painter.fillRect(
        QRect(x, y, QFontMetrics(m_font, &m_measure).horizontalAdvance(qtext), lineHeight()),
        Qt::white);
    m_painter.drawText(QPoint(x, y + cellAscent()), qtext);
}

int PainterSurface::cellAscent() const {
    return static_cast<int>(std::ceil(QFontMetricsF(m_font, &m_measure).ascent()));
}

int PainterSurface::lineHeight() const {
    return cellAscent() +
           static_cast<int>(std::lround(QFontMetricsF(m_font, &m_measure).descent()));
}

int PainterSurface::textWidth(const std::string& text) {
    return QFontMetrics(m_font, &m_measure).horizontalAdvance(fromWindows1252(text));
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
    m_font.setPixelSize(QtDrawingSurface::pixelsForPoints(points));
}

} // namespace velinor
