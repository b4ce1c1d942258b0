#include "paint/qt_drawing_surface.h"

#include "ui/text_codec.h"

#include <QFontMetricsF>

#include <cmath>

namespace velinor {

namespace {

constexpr int kDotsPerInch = 96;
constexpr double kInchesPerMetre = 39.37007874;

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
        m_painter.setFont(m_font);
    }
    return m_painter;
}

const QtDrawingSurface::MeasuredText& QtDrawingSurface::measured(const std::string& text) {
    auto found = m_size->texts.find(text);
    if (found == m_size->texts.end()) {
        QString qtext = fromWindows1252(text);
        const int width = m_size->metrics.horizontalAdvance(qtext);
        found = m_size->texts.emplace(text, MeasuredText{std::move(qtext), width}).first;
    }
    return found->second;
}

void QtDrawingSurface::textOut(int x, int y, const std::string& text) {
    const MeasuredText& cell = measured(text);
    QPainter& p = painter();
    // The text is opaque: its whole cell hides what was drawn under it.
    p.fillRect(QRect(x, y, cell.width, m_size->lineHeight), Qt::white);
    p.drawText(QPoint(x, y + m_size->cellAscent), cell.text);
}

int QtDrawingSurface::textWidth(const std::string& text) {
    return measured(text).width;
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
    m_points = points;
    m_font.setPixelSize(pixelsForPoints(points));
    m_size = nullptr;
    for (auto& size : m_sizes) {
        if (size.points == points) {
            m_size = &size;
        }
    }
    if (m_size == nullptr) {
        // Whole pixels above the baseline and below it, rounded the way the layout of the
        // formulas expects: Arial at 19 px gives a 22 px line.
        const QFontMetricsF exact(m_font, &m_image);
        const int ascent = static_cast<int>(std::ceil(exact.ascent()));
        m_sizes.push_back({points,
                           m_font,
                           QFontMetrics(m_font, &m_image),
                           ascent,
                           ascent + static_cast<int>(std::lround(exact.descent())),
                           {}});
        m_size = &m_sizes.back();
    }
    if (m_painter.isActive()) {
        m_painter.setFont(m_font);
    }
}

} // namespace velinor
