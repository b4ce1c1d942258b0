#include "paint/qt_drawing_surface.h"

#include "ui/text_codec.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace velinor {

namespace {

constexpr int kDotsPerInch = 96;
constexpr double kInchesPerMetre = 39.37007874;

void preparePainter(QPainter& painter, const QFont& font) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace

int QtDrawingSurface::pixelsForPoints(int points) {
    return static_cast<int>(std::lround(points * kDotsPerInch / 72.0));
}

QtDrawingSurface::QtDrawingSurface(int width, int height)
    : m_image(width, height, QImage::Format_RGB32), m_font(QStringLiteral("Arial")) {
    const int dotsPerMetre = static_cast<int>(std::lround(kDotsPerInch * kInchesPerMetre));
    m_image.setDotsPerMeterX(dotsPerMetre);
    m_image.setDotsPerMeterY(dotsPerMetre);
    m_image.fill(Qt::white);
    m_font.setStyleHint(QFont::SansSerif);
    setFontSize(kFormulaFontPoints);
}

void QtDrawingSurface::textOut(int x, int y, const std::string& text) {
    const QString qtext = fromWindows1252(text);
    const QFontMetrics metrics(m_font, &m_image);
    QPainter painter(&m_image);
    preparePainter(painter, m_font);
    // The text is opaque: its whole cell hides what was drawn under it.
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(qtext), lineHeight()), Qt::white);
    painter.drawText(QPoint(x, y + cellAscent()), qtext);
}

// Whole pixels above the baseline and below it, rounded the way the layout of the
// formulas expects: Arial at 19 px gives a 22 px line.
int QtDrawingSurface::cellAscent() const {
    return static_cast<int>(std::ceil(QFontMetricsF(m_font, &m_image).ascent()));
}

int QtDrawingSurface::lineHeight() const {
    return cellAscent() + static_cast<int>(std::lround(QFontMetricsF(m_font, &m_image).descent()));
}

int QtDrawingSurface::textWidth(const std::string& text) {
    return QFontMetrics(m_font, &m_image).horizontalAdvance(fromWindows1252(text));
}

void QtDrawingSurface::segment(int x1, int y1, int x2, int y2) {
    QPainter painter(&m_image);
    preparePainter(painter, m_font);
    painter.drawLine(x1, y1, x2, y2);
}

void QtDrawingSurface::ellipse(int x1, int y1, int x2, int y2) {
    QPainter painter(&m_image);
    preparePainter(painter, m_font);
    painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void QtDrawingSurface::fillRect(int x1, int y1, int x2, int y2) {
    QPainter painter(&m_image);
    painter.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), Qt::white);
}

void QtDrawingSurface::setFontSize(int points) {
    m_points = points;
    m_font.setPixelSize(pixelsForPoints(points));
}

} // namespace velinor
