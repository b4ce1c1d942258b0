#pragma once

#include "core/drawing/drawing_surface.h"
#include "paint/formula_font.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <string>

namespace velinor {

// The formula picture as a raster image: Arial at 96 dots per inch, pen black one pixel
// wide, brush white; drawing outside the image is clipped by the painter.
//
// On a screen of device pixel ratio 1.5 or 2 the same operations, in the same picture
// coordinates, paint an image of that many more pixels, so that letters are drawn at the
// screen's resolution instead of a 1x bitmap being stretched; strokes keep one width in
// whole device pixels, the nearest to one picture pixel, so that no bond is blurred or
// thicker than another.
//
// One painter stays open from the first operation until the image is read: a formula is
// many small operations.
class QtDrawingSurface : public DrawingSurface {
public:
    explicit QtDrawingSurface(int width = kPictureWidth, int height = kPictureHeight,
                              qreal devicePixelRatio = 1.0);
    ~QtDrawingSurface() override;
    QtDrawingSurface(const QtDrawingSurface&) = delete;
    QtDrawingSurface& operator=(const QtDrawingSurface&) = delete;

    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    void segment(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void setFontSize(int points) override;

    // The picture as drawn so far, its device pixel ratio set; the painter is closed first.
    const QImage& image() const;
    int fontSize() const { return m_font.points(); }
    const QFont& font() const { return m_font.font(); }
    // The height of a text cell in the current font.
    int lineHeight() const { return m_font.lineHeight(); }

private:
    QPainter& painter();

    QImage m_image;
    int m_strokeWidth;    // in device pixels
    qreal m_strokeOffset; // in picture pixels
    FormulaFont m_font;
    mutable QPainter m_painter;
};

} // namespace velinor
