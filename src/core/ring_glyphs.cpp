#include "core/drawing_surface.h"
#include "core/formula_renderer.h"
#include "core/glyph_dimensions.h"

#include <cmath>

namespace velinor {

namespace {

// The hexagon is laid out with 3.14, not pi: six steps stop just short of a full turn,
// and the truncated corners still close on the same pixel.
constexpr double kAngleStep = 3.14 / 3.0;

} // namespace

void FormulaRenderer::phenyl(int mode) {
    const bool inBranch = mode == 2;
    const Point at = inBranch ? m_branchPos : m_chainPos;
    const int sx = inBranch ? at.x - 1 : at.x - 22;
    const int sy = inBranch ? at.y - 10 : at.y + 3;
    m_surface.ellipse(sx, sy, sx + kRingCircleDiameter, sy + kRingCircleDiameter);
    const double cx = sx + kRingCircleDiameter / 2.0;
    const double cy = sy + kRingCircleDiameter / 2.0;
    const double phase = inBranch ? 0.5 : 0.0;
    Point corners[7];
    for (int k = 0; k <= 6; ++k) {
        const double theta = (k + phase) * kAngleStep;
        // static_cast truncates toward zero, negative coordinates included.
        corners[k] = {static_cast<int>(cx + kRingRadius * std::cos(theta)),
                      static_cast<int>(cy + kRingRadius * std::sin(theta))};
    }
    for (int k = 0; k < 6; ++k) {
        m_surface.segment(corners[k].x, corners[k].y, corners[k + 1].x, corners[k + 1].y);
    }
}

// C=C with its four outer bonds; the chain goes on from the upper-right bond, and
// "," and ";" later jump beside the two lower bonds.
void FormulaRenderer::alcene() {
    const int x = m_chainPos.x;
    const int y = m_chainPos.y;
    m_surface.segment(x, y + 16, x + 20, y + 32);
    m_surface.segment(x, y + 54, x + 20, y + 38);
    m_surface.textOut(x + 22, y + 25, "C");
    m_surface.segment(x + 38, y + 34, x + 62, y + 34);
    m_surface.segment(x + 38, y + 37, x + 62, y + 37);
    m_surface.textOut(x + 66, y + 25, "C");
    m_surface.segment(x + 82, y + 32, x + 102, y + 16);
    m_surface.segment(x + 82, y + 38, x + 102, y + 54);
    m_chainPos = {x + 104, y + 4};
    m_lowerRightPos = {x + 104, y + 46};
    m_lowerLeftPos = {x - kAlkeneLowerLeftBack, y + 46};
}

} // namespace velinor
