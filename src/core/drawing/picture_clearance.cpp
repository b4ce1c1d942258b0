#include "core/drawing/picture_clearance.h"

#include "core/drawing/drawing_surface.h"
#include "core/drawing/formula_metrics.h"
#include "core/drawing/formula_renderer.h"
#include "core/drawing/recording_surface.h"
#include "core/drawing/text_cell.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252_literal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velinor {

namespace {

struct PlacedText {
    std::string text;
    Box cell;
    Box ink;
};

PlacedText placeText(const DrawOp& op) {
    return {op.text, textCell(op), textInk(op)};
}

bool segmentCrosses(const DrawOp& s, const Box& box) {
    const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    const int steps = std::max(1, static_cast<int>(length * 2));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        if (box.contains(s.x1 + t * (s.x2 - s.x1), s.y1 + t * (s.y2 - s.y1))) {
            return true;
        }
    }
    return false;
}

double cross(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

bool endsNear(const DrawOp& a, const DrawOp& b) {
    auto near = [](int x1, int y1, int x2, int y2) {
        return std::abs(x1 - x2) <= 4 && std::abs(y1 - y2) <= 4;
    };
    return near(a.x1, a.y1, b.x1, b.y1) || near(a.x1, a.y1, b.x2, b.y2) ||
           near(a.x2, a.y2, b.x1, b.y1) || near(a.x2, a.y2, b.x2, b.y2);
}

// Two bonds that cross each other away from the atom they share.
bool segmentsCross(const DrawOp& a, const DrawOp& b) {
    if (endsNear(a, b)) {
        return false;
    }
    const double d1 = cross(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1);
    const double d2 = cross(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    const double d3 = cross(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1);
    const double d4 = cross(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool outside(double left, double top, double right, double bottom) {
    return left < 0 || top < 0 || right > kPictureWidth || bottom > kPictureHeight;
}

std::string quoted(const std::string& text) {
    return "« "_w1252 + text + " »"_w1252;
}

} // namespace

std::vector<std::string> pictureFaults(const std::string& code) {
    RecordingSurface surface(formulaTextWidth);
    FormulaRenderer renderer(surface);
    std::vector<std::string> faults;
    try {
        drawFormulaPicture(renderer, surface, code);
    } catch (const VelinorError& error) {
        faults.emplace_back(error.what());
        return faults;
    }
    std::vector<PlacedText> texts;
    std::vector<DrawOp> segments;
    std::vector<Box> ellipses;
    for (const DrawOp& op : surface.ops()) {
        switch (op.kind) {
        case DrawOp::Kind::Fill:
            break;
        case DrawOp::Kind::Text:
            if (!isBlankText(op.text)) {
                texts.push_back(placeText(op));
                const Box& cell = texts.back().cell;
                if (outside(cell.left, cell.top, cell.right, cell.bottom)) {
                    faults.push_back("le texte " + quoted(op.text) + " sort de l'image");
                }
            }
            break;
        case DrawOp::Kind::Segment:
            segments.push_back(op);
            if (outside(std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2) + 1,
                        std::max(op.y1, op.y2) + 1)) {
                faults.emplace_back("une liaison sort de l'image");
            }
            break;
        case DrawOp::Kind::Ellipse:
            ellipses.push_back({double(op.x1), double(op.y1), double(op.x2), double(op.y2)});
            if (outside(op.x1, op.y1, op.x2, op.y2)) {
                faults.emplace_back("un cycle sort de l'image");
            }
            break;
        }
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            // Letters of one word follow each other closely; separate texts keep a gap.
            const double gap = j == i + 1 ? 0 : 2;
            if (texts[i].ink.grown(gap).overlaps(texts[j].ink.grown(gap))) {
                faults.push_back("les textes " + quoted(texts[i].text) + " et " +
                                 quoted(texts[j].text) + " se chevauchent");
            }
        }
        for (const DrawOp& s : segments) {
            const Box near = texts[i].cell.grown(2);
            const bool endsAtText = near.contains(s.x1, s.y1) || near.contains(s.x2, s.y2);
            if (!endsAtText && segmentCrosses(s, texts[i].ink)) {
                faults.push_back("une liaison traverse le texte " + quoted(texts[i].text));
            }
        }
        for (const Box& ring : ellipses) {
            if (ring.overlaps(texts[i].ink)) {
                faults.push_back("un cycle touche le texte " + quoted(texts[i].text));
            }
        }
    }
    for (std::size_t i = 0; i < segments.size(); ++i) {
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            if (segmentsCross(segments[i], segments[j])) {
                faults.emplace_back("deux liaisons se croisent");
            }
        }
    }
    return faults;
}

} // namespace velinor
