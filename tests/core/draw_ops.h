#pragma once

#include "core/drawing/formula_renderer.h"
#include "core/drawing/recording_surface.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace velinor {

// Failures then read like the trace of velinor-tool.
inline void PrintTo(const DrawOp& op, std::ostream* os) {
    *os << formatDrawOp(op);
}
inline void PrintTo(const Point& p, std::ostream* os) {
    *os << '(' << p.x << ", " << p.y << ')';
}

namespace test {

using Ops = std::vector<DrawOp>;

inline DrawOp text(int x, int y, std::string bytes, int points = kFormulaFontPoints) {
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.x1 = x;
    op.y1 = y;
    op.fontSize = points;
    op.text = std::move(bytes);
    return op;
}

// A digit written by affchif: 8 points, 14 px below the line it belongs to.
inline DrawOp subscript(int x, int lineY, std::string digit) {
    return text(x, lineY + 14, std::move(digit), kSubscriptFontPoints);
}

inline DrawOp segment(int x1, int y1, int x2, int y2) {
    return {DrawOp::Kind::Segment, x1, y1, x2, y2, 0, {}};
}

inline DrawOp ellipse(int x1, int y1, int x2, int y2) {
    return {DrawOp::Kind::Ellipse, x1, y1, x2, y2, 0, {}};
}

inline DrawOp fill(int x1, int y1, int x2, int y2) {
    return {DrawOp::Kind::Fill, x1, y1, x2, y2, 0, {}};
}

inline Ops operator+(Ops first, const Ops& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The C=C of "W" drawn from (x, y), written out from its figure.
inline Ops doubleBondAt(int x, int y) {
    return {segment(x, y + 16, x + 20, y + 32),
            segment(x, y + 54, x + 20, y + 38),
            text(x + 22, y + 25, "C"),
            segment(x + 38, y + 34, x + 62, y + 34),
            segment(x + 38, y + 37, x + 62, y + 37),
            text(x + 66, y + 25, "C"),
            segment(x + 82, y + 32, x + 102, y + 16),
            segment(x + 82, y + 38, x + 102, y + 54)};
}

// One code drawn from a start position with the fixed metrics (10 px a byte at 14
// points, 6 px at 8 points): what it must draw, in order, and where ChainPos ends.
struct DrawCase {
    const char* name;
    std::string code;
    Ops ops;
    Point end;
    Point start = kFormulaStart;
};

inline void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

inline std::string drawCaseName(const ::testing::TestParamInfo<DrawCase>& info) {
    return info.param.name;
}

// A renderer on a recording surface; the renderer's state carries from one draw to the
// next, as in the program.
class RendererHarness {
public:
    RecordingSurface surface;
    FormulaRenderer renderer{surface};

    // Ops recorded by this draw only.
    Ops draw(const std::string& code, Point start = kFormulaStart) {
        surface.clearOps();
        renderer.setCode(code);
        renderer.setChainPos(start);
        renderer.rad();
        return surface.ops();
    }
};

class DrawCaseTest : public ::testing::TestWithParam<DrawCase> {
protected:
    void expectDrawing() {
        const DrawCase& c = GetParam();
        RendererHarness harness;
        EXPECT_EQ(harness.draw(c.code, c.start), c.ops);
        EXPECT_EQ(harness.renderer.chainPos(), c.end);
        EXPECT_EQ(harness.surface.fontSize(), kFormulaFontPoints);
        EXPECT_EQ(harness.renderer.codeIndex(), static_cast<int>(c.code.size()));
    }
};

} // namespace test
} // namespace velinor
