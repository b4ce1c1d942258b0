#pragma once

#include "core/drawing_surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <deque>
#include <string>
#include <unordered_map>

namespace velinor {

// The formula picture as a raster image: Arial at 96 dots per inch, pen black one pixel
// wide, brush white; drawing outside the image is clipped by the painter.
//
// One painter stays open from the first operation until the image is read, and each font
// size keeps its metrics and measured texts: a formula is many small operations.
class QtDrawingSurface : public DrawingSurface {
public:
    explicit QtDrawingSurface(int width = kPictureWidth, int height = kPictureHeight);
    ~QtDrawingSurface() override;
    QtDrawingSurface(const QtDrawingSurface&) = delete;
    QtDrawingSurface& operator=(const QtDrawingSurface&) = delete;

    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    void segment(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void setFontSize(int points) override;

    // The picture as drawn so far; the painter is closed first.
    const QImage& image() const;
    int fontSize() const { return m_points; }
    const QFont& font() const { return m_font; }
    // The height of a text cell in the current font.
    int lineHeight() const { return m_size->lineHeight; }

    // Character height in pixels of a size in points at 96 dots per inch.
    static int pixelsForPoints(int points);

private:
    struct MeasuredText {
        QString text;
        int width;
    };
    struct FontSize {
        int points;
        QFont font;
        QFontMetrics metrics;
        int cellAscent;
        int lineHeight;
        std::unordered_map<std::string, MeasuredText> texts;
    };

    QPainter& painter();
    const MeasuredText& measured(const std::string& text);

    QImage m_image;
    QFont m_font;
    int m_points = kFormulaFontPoints;
    // A deque: a size keeps its place while others are added.
    std::deque<FontSize> m_sizes;
    FontSize* m_size = nullptr;
    mutable QPainter m_painter;
};

} // namespace velinor
