#pragma once

#include "core/drawing_surface.h"

#include <QFont>
#include <QImage>

namespace velinor {

// The formula picture as a raster image: Arial at 96 dots per inch, pen black one pixel
// wide, brush white; drawing outside the image is clipped by the painter.
class QtDrawingSurface : public DrawingSurface {
public:
    explicit QtDrawingSurface(int width = kPictureWidth, int height = kPictureHeight);

    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    void segment(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void setFontSize(int points) override;

    const QImage& image() const { return m_image; }
    int fontSize() const { return m_points; }
    const QFont& font() const { return m_font; }
    // The height of a text cell in the current font.
    int lineHeight() const;

    // Character height in pixels of a size in points at 96 dots per inch.
    static int pixelsForPoints(int points);

private:
    int cellAscent() const;

    QImage m_image;
    QFont m_font;
    int m_points = kFormulaFontPoints;
};

} // namespace velinor
