#pragma once

#include "core/drawing_surface.h"
#include "paint/formula_font.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <string>

namespace velinor {

// The formula picture as a raster image: Arial at 96 dots per inch, pen black one pixel
// wide, brush white; drawing outside the image is clipped by the painter.
//
// One painter stays open from the first operation until the image is read: a formula is
// many small operations.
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
    int fontSize() const { return m_font.points(); }
    const QFont& font() const { return m_font.font(); }
    // The height of a text cell in the current font.
    int lineHeight() const { return m_font.lineHeight(); }

private:
    QPainter& painter();

    QImage m_image;
    FormulaFont m_font;
    mutable QPainter m_painter;
};

} // namespace velinor
