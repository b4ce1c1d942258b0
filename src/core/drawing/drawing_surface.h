#pragma once

#include <string>

namespace velinor {

// The picture a formula is drawn on. Coordinates are integer pixels from the top-left
// corner, x to the right and y downwards; whatever falls outside is clipped, so no
// operation fails on a point off the picture. Texts are Windows-1252 bytes.
//
// Drawing state: font Arial at 14 points unless changed by setFontSize, pen black and
// one pixel wide, brush white.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // Writes `text` with the top-left corner of its cell at (x, y); the cell (as wide as
    // textWidth and as tall as a line of the font) is first filled with the brush.
    virtual void textOut(int x, int y, const std::string& text) = 0;
    virtual int textWidth(const std::string& text) = 0;
    virtual void segment(int x1, int y1, int x2, int y2) = 0;
    // The ellipse inscribed in the rectangle (x1, y1)-(x2, y2), filled with the brush.
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;
    // Fills from (x1, y1) included to (x2, y2) excluded with the brush.
    virtual void fillRect(int x1, int y1, int x2, int y2) = 0;
    virtual void setFontSize(int points) = 0;
};

inline constexpr int kPictureWidth = 391;
inline constexpr int kPictureHeight = 235;
inline constexpr int kFormulaFontPoints = 14;
inline constexpr int kSubscriptFontPoints = 8;

} // namespace velinor
