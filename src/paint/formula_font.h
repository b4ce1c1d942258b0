#pragma once

#include "core/drawing/drawing_surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QString>

#include <deque>
#include <string>
#include <unordered_map>

class QPainter;

namespace velinor {

// Arial as the formulas are written, measured at 96 dots per inch whatever device they
// are painted on, so that a worksheet lays a formula out as the drill's picture does.
// Each size keeps its metrics and the widths of the texts it measured: a formula
// measures the same few texts again and again.
class FormulaFont {
public:
    FormulaFont();

    void setPoints(int points);
    int points() const { return m_points; }
    const QFont& font() const { return m_font; }
    // The height of a text cell: whole pixels above the baseline and below it.
    int lineHeight() const { return m_size->lineHeight; }
    int width(const std::string& text) { return measured(text).width; }

    // Paints `text` (Windows-1252) in its cell from (x, y), opaque: the whole cell hides
    // what was painted under it. The painter's font must be this one.
    void paintCell(QPainter& painter, int x, int y, const std::string& text);

    // Character height in pixels of a size in points at 96 dots per inch.
    static int pixelsForPoints(int points);
    // An image that measures and paints at 96 dots per inch.
    static QImage imageAt96Dpi(int width, int height);

private:
    struct MeasuredText {
        QString text;
        int width;
    };
    struct Size {
        int points;
        QFontMetrics metrics;
        int cellAscent;
        int lineHeight;
        std::unordered_map<std::string, MeasuredText> texts;
    };

    const MeasuredText& measured(const std::string& text);

    // Only its resolution is used: the device the widths are measured for.
    QImage m_measure;
    QFont m_font;
    int m_points = kFormulaFontPoints;
    // A deque: a size keeps its place while others are added.
    std::deque<Size> m_sizes;
    Size* m_size = nullptr;
};

} // namespace velinor
