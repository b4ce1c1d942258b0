#pragma once

#include "core/drawing/recording_surface.h"

#include <string>

namespace velinor {

// A rectangle of the picture, in its pixels (y down).
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    // Strictly inside: a point on an edge is not.
    bool contains(double x, double y) const {
        return x > left && x < right && y > top && y < bottom;
    }
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    Box grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
};

// The heights of the opaque cell a text paints, at the formula's size and at the
// subscripts' size: the letters with the line's leading above and its descent below.
inline constexpr int kFormulaLineHeight = 22;
inline constexpr int kSubscriptLineHeight = 13;

// The cell a text of the picture paints over what was drawn before it, with the drill's
// own font widths.
Box textCell(const DrawOp& text);

// Where the letters of a text actually lie inside its cell; neighbours may share the rest.
Box textInk(const DrawOp& text);

// Blanks move the chain on and paint nothing a pupil sees.
bool isBlankText(const std::string& text);

} // namespace velinor
