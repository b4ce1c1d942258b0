#pragma once

#include "core/drawing/drawing_surface.h"
#include "paint/formula_font.h"

class QPainter;

namespace velinor {

// A formula drawn through a painter the caller owns, on any paint device: texts stay
// texts and bonds lines, so a PDF keeps them as vectors. Coordinates are the picture's
// pixels, whatever transform the painter applies; widths are measured at 96 dots per
// inch, as on the drill's picture, so that the layout is the same.
class PainterSurface : public DrawingSurface {
public:
    explicit PainterSurface(QPainter& painter);

    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    void segment(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void setFontSize(int points) override;

private:
    void prepare();

    QPainter& m_painter;
    FormulaFont m_font;
};

} // namespace velinor
