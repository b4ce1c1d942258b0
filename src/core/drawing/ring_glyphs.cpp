#include "core/drawing/drawing_surface.h"
#include "core/drawing/formula_renderer.h"
#include "core/drawing/glyph_dimensions.h"

#include <cmath>
#include <numbers>

namespace velinor {

namespace {

// The hexagon is laid out with 3.14, not pi: six steps stop just short of a full turn,
// and the truncated corners still close on the same pixel.
constexpr double kAngleStep = 3.14 / 3.0;

// The pentagon came later than the hexagon: nothing pins its corners to 3.14, so it
// turns by true fifths of a circle.
constexpr int kPentagonCorners = 5;
constexpr double kPentagonStep = 2.0 * std::numbers::pi / kPentagonCorners;
constexpr double kQuarterTurn = std::numbers::pi / 2.0;

// static_cast truncates toward zero, negative coordinates included.
Point cornerAt(double cx, double cy, double theta) {
    return {static_cast<int>(cx + kRingRadius * std::cos(theta)),
            static_cast<int>(cy + kRingRadius * std::sin(theta))};
}

} // namespace

Point FormulaRenderer::ringCircleBox(bool inBranch) const {
    const Point at = inBranch ? m_branchPos : m_chainPos;
    return inBranch ? Point{at.x - 1, at.y - 10} : Point{at.x - 22, at.y + 3};
}

void FormulaRenderer::hexagon(Point circleBox, bool inBranch) {
    const double cx = circleBox.x + kRingCircleDiameter / 2.0;
    const double cy = circleBox.y + kRingCircleDiameter / 2.0;
    const double phase = inBranch ? 0.5 : 0.0;
    Point corners[7];
    for (int k = 0; k <= 6; ++k) {
        corners[k] = cornerAt(cx, cy, (k + phase) * kAngleStep);
    }
    for (int k = 0; k < 6; ++k) {
        m_surface.segment(corners[k].x, corners[k].y, corners[k + 1].x, corners[k + 1].y);
    }
}

void FormulaRenderer::phenyl(int mode) {
    const bool inBranch = mode == 2;
    const Point box = ringCircleBox(inBranch);
    m_surface.ellipse(box.x, box.y, box.x + kRingCircleDiameter, box.y + kRingCircleDiameter);
    hexagon(box, inBranch);
}

void FormulaRenderer::cyclohexane(bool inBranch) {
    hexagon(ringCircleBox(inBranch), inBranch);
}

// On the chain the pentagon stands where phenyl's hexagon does, its right corner on the
// hexagon's, so that "_" goes on from it as after "P". In a branch its corner towards the
// chain is the end of the branch's bond, above or below alike.
void FormulaRenderer::cyclopentane(bool inBranch) {
    const Point box = ringCircleBox(inBranch);
    const double cx = box.x + kRingCircleDiameter / 2.0;
    double cy = box.y + kRingCircleDiameter / 2.0;
    double first = 0.0;
    if (inBranch) {
        const bool above = m_branchBondEnd.y < m_chainPos.y;
        // Half a pixel past the bond's end, so that truncation lands the corner on it.
        cy = m_branchBondEnd.y + 0.5 + (above ? -kRingRadius : kRingRadius);
        first = above ? kQuarterTurn : -kQuarterTurn;
    }
    Point corners[kPentagonCorners];
    for (int k = 0; k < kPentagonCorners; ++k) {
        corners[k] = cornerAt(cx, cy, first + k * kPentagonStep);
    }
    for (int k = 0; k < kPentagonCorners; ++k) {
        const Point& to = corners[(k + 1) % kPentagonCorners];
        m_surface.segment(corners[k].x, corners[k].y, to.x, to.y);
    }
}

// The corner at 180 degrees on the end of the "_" just written (half a pixel past it, so
// that truncation lands on it); the chain then goes on past the ring.
void FormulaRenderer::cyclopentaneFromLeft() {
    const double cx = m_chainPos.x + kHalfBondAdvance + kRingRadius + 0.5;
    const double cy = m_chainPos.y + kHalfBondRise + 0.5;
    Point corners[kPentagonCorners];
    for (int k = 0; k < kPentagonCorners; ++k) {
        corners[k] = cornerAt(cx, cy, std::numbers::pi + k * kPentagonStep);
    }
    for (int k = 0; k < kPentagonCorners; ++k) {
        const Point& to = corners[(k + 1) % kPentagonCorners];
        m_surface.segment(corners[k].x, corners[k].y, to.x, to.y);
    }
    m_chainPos.x += kHalfBondAdvance + 2 * static_cast<int>(kRingRadius);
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
