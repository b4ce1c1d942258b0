#pragma once

#include "core/drawing/drawing_surface.h"

#include <functional>
#include <string>
#include <vector>

namespace velinor {

// One drawing operation as recorded.
struct DrawOp {
    enum class Kind { Text, Segment, Ellipse, Fill };
    Kind kind = Kind::Text;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int fontSize = 0;  // Text only: the font size in points when it was written
    std::string text;  // Text only: Windows-1252 bytes

    bool operator==(const DrawOp&) const = default;
};

// The trace line of an operation: `text X Y SIZE "TEXT"`, `segment X1 Y1 X2 Y2`,
// `ellipse ...` or `fill ...`; the text in UTF-8 with `"` and `\` escaped.
std::string formatDrawOp(const DrawOp& op);

// Text widths from a text and a font size in points.
using TextMetrics = std::function<int(const std::string& text, int points)>;

// Widths that do not depend on installed fonts: 10 px a byte at 14 points, 6 px at 8
// points (and in proportion for other sizes).
int fixedTextWidth(const std::string& text, int points);

// A surface that draws nothing and remembers every operation, for tests and traces.
class RecordingSurface : public DrawingSurface {
public:
    explicit RecordingSurface(TextMetrics metrics = fixedTextWidth);

    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) override;
    void segment(int x1, int y1, int x2, int y2) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void setFontSize(int points) override;

    int fontSize() const { return m_fontSize; }
    const std::vector<DrawOp>& ops() const { return m_ops; }
    void clearOps() { m_ops.clear(); }

private:
    TextMetrics m_metrics;
    int m_fontSize = kFormulaFontPoints;
    std::vector<DrawOp> m_ops;
};

} // namespace velinor
