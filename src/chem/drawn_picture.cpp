/*
 * Replays a code's drawing on a recording surface and reads the recorded operations back into
 * texts, bonds, rings and findings. The operations stay in painting order, and that order decides
 * what hides what: a segment is cut by the texts and ellipses after it and checked against the
 * texts before it. Benzene rings are looked for first, then saturated rings, and both mark their
 * sides in the shared operation list so that those sides do not come out as bonds. The visible
 * pieces left over are joined along their lines, then grouped side by side into single or multiple
 * bonds.
 */
#include "chem/drawn_picture.h"

#include "chem/disjoint_sets.h"
#include "chem/quoted_text.h"
#include "core/drawing/drawing_surface.h"
#include "core/drawing/formula_metrics.h"
#include "core/drawing/formula_renderer.h"
#include "core/drawing/glyph_dimensions.h"
#include "core/drawing/recording_surface.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace velinor::chem {

double distance(Vec a, Vec b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Zero for a point inside the box or on its edge, as neither difference is then positive. A point
// 3 px right of the box and 4 px below it is 5 px away.
double distance(Vec p, const Box& box) {
    const double dx = std::max({box.left - p.x, 0.0, p.x - box.right});
    const double dy = std::max({box.top - p.y, 0.0, p.y - box.bottom});
    return std::hypot(dx, dy);
}

namespace {

// Corners of a ring lie kRingRadius from the centre of its circle, give or take the
// pixels they are rounded to.
constexpr double kRingRadiusMin = kRingRadius - 4.0;
constexpr double kRingRadiusMax = kRingRadius + 4.0;
// A visible piece shorter than this is a stray pixel, not a bond.
constexpr double kShortestStroke = 1.5;
// The strokes of a double bond stand 3 to 5 px apart.
constexpr double kMultipleBondGapMin = 1.5;
constexpr double kMultipleBondGapMax = 6.5;
// How far a stroke may run into a text before it reads as written over it.
constexpr double kOverTextMargin = 3.0;
// Stroke ends this close together are one corner of a polygon.
constexpr double kSameCorner = 1.5;
// A side of a saturated ring: the hexagon's sides are one radius long, the pentagon's
// 2 sin(36 degrees) radii (17.6 px), give or take their rounding; a "_" (20 px) is
// longer than any.
constexpr double kRingSideMin = kRingRadius - 3.0;
constexpr double kRingSideMax = 19.5;
// Pentagons and hexagons are the saturated rings a pupil meets.
constexpr std::size_t kFewestRingCorners = 5;
// This also bounds the depth of the cycle search in findSaturatedRings.
constexpr std::size_t kMostRingCorners = 6;

using Interval = std::pair<double, double>;

Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
Vec operator*(double k, Vec a) {
    return {k * a.x, k * a.y};
}
double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
double cross(Vec a, Vec b) {
    return a.x * b.y - a.y * b.x;
}
double length(Vec a) {
    return std::hypot(a.x, a.y);
}
Vec unit(Vec a) {
    // The vector must not have zero length. Strokes that reach the bond grouping meet this, since
    // pieces under kShortestStroke are dropped before.
    return (1.0 / length(a)) * a;
}

// The part of the segment p + t d, t in [0, 1], that lies inside the box.
std::optional<Interval> insideBox(Vec p, Vec d, const Box& b) {
    double t0 = 0;
    double t1 = 1;
    // Each call keeps the t for which denom * t <= num, one call per side of the box. A negative
    // denom means the segment is entering across that side and raises t0, a positive one that it
    // is leaving and lowers t1. From (0, 5) along (20, 0), a box from x = 5 to x = 15 gives t0 =
    // 0.25 and t1 = 0.75.
    const auto clip = [&](double denom, double num) {
        // A segment parallel to this side never crosses it, so it is either wholly on the inner
        // side or wholly out; dividing would be meaningless.
        if (std::abs(denom) < 1e-12) {
            return num >= 0;
        }
        const double t = num / denom;
        if (denom > 0) {
            t1 = std::min(t1, t);
        } else {
            t0 = std::max(t0, t);
        }
        return t0 <= t1;
    };
    // A mere touch, with t0 equal to t1, counts as outside. So does a box turned inside out, since
    // no t can satisfy both of its opposite sides.
    if (clip(-d.x, p.x - b.left) && clip(d.x, b.right - p.x) && clip(-d.y, p.y - b.top) &&
        clip(d.y, b.bottom - p.y) && t1 - t0 > 1e-9) {
        return Interval{t0, t1};
    }
    return std::nullopt;
}

// The part of the segment strictly inside the ellipse inscribed in the box.
std::optional<Interval> insideEllipse(Vec p, Vec d, const Box& b) {
    const double a = (b.right - b.left) / 2;
    const double c = (b.bottom - b.top) / 2;
    const Vec centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    const Vec q = p - centre;
    // Putting p + t d into the ellipse's equation gives qa t² + qb t + qc = 0, whose roots are
    // where the endless line enters and leaves. Both half axes are divisors, so the box needs some
    // width and height.
    const double qa = d.x * d.x / (a * a) + d.y * d.y / (c * c);
    const double qb = 2 * (q.x * d.x / (a * a) + q.y * d.y / (c * c));
    const double qc = q.x * q.x / (a * a) + q.y * q.y / (c * c) - 1;
    const double disc = qb * qb - 4 * qa * qc;
    // No area is crossed when the segment is a single point, or when the line misses the ellipse
    // or only touches it.
    if (qa < 1e-12 || disc <= 0) {
        return std::nullopt;
    }
    // Clamping to [0, 1] keeps to the segment itself. When the line meets the ellipse beyond
    // either end, t1 falls to t0 or below and nothing is returned.
    const double t0 = std::max(0.0, (-qb - std::sqrt(disc)) / (2 * qa));
    const double t1 = std::min(1.0, (-qb + std::sqrt(disc)) / (2 * qa));
    if (t1 - t0 > 1e-9) {
        return Interval{t0, t1};
    }
    return std::nullopt;
}

// Cuts the hidden part out of each visible interval, keeping their order. Taking 0.25 to 0.75 out
// of 0 to 1 leaves 0 to 0.25 and 0.75 to 1; an interval that only touches the hidden part stays
// whole.
void subtract(std::vector<Interval>& visible, Interval hidden) {
    std::vector<Interval> out;
    for (const auto& [a, b] : visible) {
        if (hidden.second <= a || hidden.first >= b) {
            out.push_back({a, b});
            continue;
        }
        if (hidden.first > a) {
            out.push_back({a, hidden.first});
        }
        if (hidden.second < b) {
            out.push_back({hidden.second, b});
        }
    }
    visible = std::move(out);
}

// The pixels a text paints: its cell, taken pixel for pixel.
Box paintedBox(const Box& cell) {
    // Pixel n is taken to reach from n - 0.5 to n + 0.5. A cell from 10 to 20 paints pixels 10 to
    // 19, so its box runs from 9.5 to 19.5 and a stroke at 20 stays visible.
    return Box{cell.left - 0.5, cell.top - 0.5, cell.right - 0.5, cell.bottom - 0.5};
}

// A box narrower or lower than twice the margin turns inside out, and insideBox then finds nothing
// in it. With a margin of 3, a width of 5 turns 0 to 5 into 3 to 2.
Box shrunk(const Box& b, double margin) {
    return Box{b.left + margin, b.top + margin, b.right - margin, b.bottom - margin};
}

// The cross product of two unit vectors is the sine of the angle between them, so a tolerance of
// 0.05 allows about 2.9 degrees. Strokes drawn in opposite directions count as parallel too.
bool parallel(const Stroke& a, const Stroke& b, double tolerance) {
    return std::abs(cross(unit(a.to - a.from), unit(b.to - b.from))) < tolerance;
}

// Measured to the endless line through the stroke, not to the stroke itself, so callers must check
// separately that the two lie alongside each other.
double lineDistance(const Stroke& line, Vec p) {
    return std::abs(cross(unit(line.to - line.from), p - line.from));
}

// Where the stroke lies along the direction u.
Interval projection(const Stroke& s, Vec u) {
    // With u of length one the results are pixels along u. They are sorted, so the direction in
    // which the stroke was drawn does not matter.
    const double a = dot(s.from, u);
    const double b = dot(s.to, u);
    return {std::min(a, b), std::max(a, b)};
}

// "__" draws two overlapping strokes on one line: the pupil sees one bond.
std::vector<Stroke> mergeCollinear(std::vector<Stroke> strokes) {
    bool merged = true;
    // The search starts afresh after each merge, because the longer stroke may now reach one it
    // missed before and the erase leaves the references a and b stale. Each merge removes one
    // stroke, so the loop ends.
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < strokes.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < strokes.size() && !merged; ++j) {
                const Stroke& a = strokes[i];
                const Stroke& b = strokes[j];
                if (!parallel(a, b, 0.02) || lineDistance(a, b.from) > 0.6 ||
                    lineDistance(a, b.to) > 0.6) {
                    continue;
                }
                const Vec u = unit(a.to - a.from);
                const Interval pa = projection(a, u);
                const Interval pb = projection(b, u);
                // Gaps of up to 1 px are bridged: along one line, 0 to 20 and 20.5 to 40 become
                // one stroke, while 0 to 20 and 22 to 40 stay two.
                if (pb.first > pa.second + 1.0 || pa.first > pb.second + 1.0) {
                    continue;
                }
                // The ends are copied, so lo and hi stay valid while strokes[i] is overwritten.
                // The two ends furthest apart along u become the merged stroke.
                std::array<Vec, 4> ends{a.from, a.to, b.from, b.to};
                const auto [lo, hi] = std::minmax_element(
                    ends.begin(), ends.end(), [&](Vec p, Vec q) { return dot(p, u) < dot(q, u); });
                strokes[i] = Stroke{*lo, *hi};
                strokes.erase(strokes.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
    return strokes;
}

// Parallel strokes side by side, overlapping along most of their length, make one
// multiple bond.
std::vector<PictureBond> groupBonds(const std::vector<Stroke>& strokes) {
    // Grouping passes from stroke to stroke, which a triple bond needs: with strokes at 0, 4 and 8
    // px, the outer two are too far apart to pair directly but both join the middle one.
    DisjointSets group(strokes.size());
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        for (std::size_t j = i + 1; j < strokes.size(); ++j) {
            const Stroke& a = strokes[i];
            const Stroke& b = strokes[j];
            if (!parallel(a, b, 0.05)) {
                continue;
            }
            // The strokes are nearly parallel, so the middle of b stands for its whole distance
            // from a's line.
            const double gap = lineDistance(a, 0.5 * (b.from + b.to));
            if (gap < kMultipleBondGapMin || gap > kMultipleBondGapMax) {
                continue;
            }
            const Vec u = unit(a.to - a.from);
            const Interval pa = projection(a, u);
            const Interval pb = projection(b, u);
            const double overlap = std::min(pa.second, pb.second) - std::max(pa.first, pb.first);
            const double shorter = std::min(pa.second - pa.first, pb.second - pb.first);
            // The overlap is negative for strokes that lie one after the other, which keeps them
            // apart. Strokes of 20 and 12 px must share at least 6 px.
            if (overlap >= 0.5 * shorter) {
                group.unite(j, i);
            }
        }
    }
    std::vector<PictureBond> bonds;
    // Maps the root of each group to its bond's index, -1 until the group's first stroke is met.
    // Bonds thus come out in the order of their first strokes.
    std::vector<std::ptrdiff_t> bondOfRoot(strokes.size(), -1);
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const std::size_t r = group.root(i);
        if (bondOfRoot[r] < 0) {
            bondOfRoot[r] = static_cast<std::ptrdiff_t>(bonds.size());
            bonds.emplace_back();
        }
        PictureBond& bond = bonds[static_cast<std::size_t>(bondOfRoot[r])];
        Stroke s = strokes[i];
        // A stroke that runs against the bond's first one is turned round, so that every `from` of
        // the bond lies at the same end.
        if (!bond.strokes.empty() &&
            dot(s.to - s.from, bond.strokes.front().to - bond.strokes.front().from) < 0) {
            std::swap(s.from, s.to);
        }
        bond.strokes.push_back(s);
    }
    return bonds;
}

// One drawing operation with what the reading adds to it. A blank text shows nothing yet still
// hides what it covers, and a ring edge is still clipped and checked against texts but yields no
// bond.
struct RecordedOp {
    DrawOp op;
    Box cell; // texts only
    bool blank = false;
    bool ringEdge = false;
};

// A ring is the circle of an ellipse and the six strokes around it drawn after it.
void findRings(std::vector<RecordedOp>& ops, DrawnPicture& picture) {
    for (std::size_t e = 0; e < ops.size(); ++e) {
        if (ops[e].op.kind != DrawOp::Kind::Ellipse) {
            continue;
        }
        const DrawOp& el = ops[e].op;
        const Vec centre{(el.x1 + el.x2) / 2.0, (el.y1 + el.y2) / 2.0};
        const auto onRing = [&](Vec p) {
            const double r = distance(p, centre);
            return r >= kRingRadiusMin && r <= kRingRadiusMax;
        };
        std::vector<std::size_t> edges;
        // Only segments painted after the circle are candidates, and a side already taken by an
        // earlier ring is not used again.
        for (std::size_t s = e + 1; s < ops.size(); ++s) {
            const DrawOp& op = ops[s].op;
            if (op.kind == DrawOp::Kind::Segment && !ops[s].ringEdge &&
                onRing({double(op.x1), double(op.y1)}) && onRing({double(op.x2), double(op.y2)})) {
                edges.push_back(s);
            }
        }
        std::vector<Vec> corners;
        // Only start points are gathered. Six sides drawn head to tail give each corner once, in
        // order; with one side turned round, one corner starts two sides and another none, which
        // leaves five and fails the test below.
        for (const std::size_t s : edges) {
            const Vec p{double(ops[s].op.x1), double(ops[s].op.y1)};
            if (std::none_of(corners.begin(), corners.end(),
                             [&](Vec c) { return distance(c, p) < 1.5; })) {
                corners.push_back(p);
            }
        }
        if (edges.size() != 6 || corners.size() != 6) {
            picture.findings.push_back({false, "un cercle sans les six côtés de son hexagone"});
            // The segments stay unmarked, so they can still be read as bonds.
            continue;
        }
        picture.rings.push_back(PictureRing{corners, true});
        for (const std::size_t s : edges) {
            ops[s].ringEdge = true;
        }
    }
}

// The sides a polygon may be made of, joined at their corners: one side per pair of
// corners, however often it was drawn.
struct PolygonSides {
    // Corners and sides are known by their index here: neighbours runs parallel to corners, and
    // its side numbers index opsOfSide, which lists the operations that drew each side.
    std::vector<Vec> corners;
    std::vector<std::vector<std::size_t>> opsOfSide;
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> neighbours; // corner, side

    // Rounded ends that should meet may differ slightly, so a point takes the first known corner
    // close enough, whose coordinates stay as they were. Otherwise it becomes a new corner.
    std::size_t cornerAt(Vec p) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            if (distance(corners[i], p) < kSameCorner) {
                return i;
            }
        }
        corners.push_back(p);
        neighbours.emplace_back();
        return corners.size() - 1;
    }

    void add(std::size_t op, Vec from, Vec to) {
        const std::size_t a = cornerAt(from);
        const std::size_t b = cornerAt(to);
        if (a == b) {
            return;
        }
        // A side drawn again, in either direction, is noted under the existing one. The cycle
        // search then sees one side, while all its strokes are marked once a ring is found.
        for (const auto& [corner, side] : neighbours[a]) {
            if (corner == b) {
                opsOfSide[side].push_back(op);
                return;
            }
        }
        neighbours[a].push_back({b, opsOfSide.size()});
        neighbours[b].push_back({a, opsOfSide.size()});
        opsOfSide.push_back({op});
    }
};

// A cycle of corners is a saturated ring when they lie at one radius around their
// centre, as the renderer draws them, and no circle stands in it: a hexagon with a
// circle is a benzene ring, even one the pupil cannot make out. Any other closed figure
// stays strokes.
bool isSaturatedRing(const std::vector<Vec>& corners, const std::vector<RecordedOp>& ops) {
    // The centre is the mean of the corners, to which each adds its equal share.
    Vec centre;
    for (const Vec& c : corners) {
        centre = centre + (1.0 / static_cast<double>(corners.size())) * c;
    }
    const bool circleInside = std::any_of(ops.begin(), ops.end(), [&](const RecordedOp& r) {
        return r.op.kind == DrawOp::Kind::Ellipse &&
               distance(Vec{(r.op.x1 + r.op.x2) / 2.0, (r.op.y1 + r.op.y2) / 2.0}, centre) <
                   kRingRadiusMin;
    });
    return !circleInside && std::all_of(corners.begin(), corners.end(), [&](Vec c) {
        const double r = distance(c, centre);
        return r >= kRingRadiusMin && r <= kRingRadiusMax;
    });
}

// A saturated ring: five or six strokes of a side's length closing on themselves
// around one centre, with no circle (the benzene rings are found first).
void findSaturatedRings(std::vector<RecordedOp>& ops, DrawnPicture& picture) {
    PolygonSides graph;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const DrawOp& op = ops[i].op;
        const Vec from{double(op.x1), double(op.y1)};
        const Vec to{double(op.x2), double(op.y2)};
        const double side = distance(from, to);
        if (op.kind == DrawOp::Kind::Segment && !ops[i].ringEdge && side >= kRingSideMin &&
            side <= kRingSideMax) {
            graph.add(i, from, to);
        }
    }
    std::vector<bool> sideTaken(graph.opsOfSide.size(), false);
    // Each cycle is walked from its lowest corner, towards the lower of that corner's
    // two neighbours in it, so that it is found once.
    std::vector<std::size_t> path;
    std::vector<std::size_t> sides;
    const auto accept = [&] {
        // A side serves one ring at most: a cycle that uses a side of a ring already accepted is
        // dropped, so the order of the walk matters where cycles share sides.
        if (std::any_of(sides.begin(), sides.end(), [&](std::size_t s) { return sideTaken[s]; })) {
            return;
        }
        std::vector<Vec> corners;
        for (const std::size_t c : path) {
            corners.push_back(graph.corners[c]);
        }
        if (!isSaturatedRing(corners, ops)) {
            return;
        }
        for (const std::size_t s : sides) {
            sideTaken[s] = true;
            // Every stroke that drew this side is marked, or a repeated one would be left over as
            // a bond.
            for (const std::size_t op : graph.opsOfSide[s]) {
                ops[op].ringEdge = true;
            }
        }
        picture.rings.push_back(PictureRing{corners, false});
    };
    // Extends the path by one corner at a time, depth first, and undoes each step on return. The
    // lambda receives itself as an argument because it cannot call itself by name.
    const auto walk = [&](const auto& self) -> void {
        const std::size_t last = path.back();
        for (const auto& [next, side] : graph.neighbours[last]) {
            // Of the two directions round a cycle, only one passes. For corners 0 to 5 in order, 0
            // 1 2 3 4 5 has 1 < 5 and is kept, while 0 5 4 3 2 1 has 5 > 1 and is not.
            if (next == path.front() && path.size() >= kFewestRingCorners && path[1] < last) {
                // The closing side is added just for the check: on an open path, sides holds one
                // entry fewer than path.
                sides.push_back(side);
                accept();
                sides.pop_back();
            } else if (next > path.front() && path.size() < kMostRingCorners &&
                       std::find(path.begin(), path.end(), next) == path.end()) {
                path.push_back(next);
                sides.push_back(side);
                self(self);
                path.pop_back();
                sides.pop_back();
            }
        }
    };
    for (std::size_t start = 0; start < graph.corners.size(); ++start) {
        path = {start};
        walk(walk);
    }
}

} // namespace

DrawnPicture readDrawnPicture(const std::string& code) {
    DrawnPicture picture;
    RecordingSurface surface(formulaTextWidth);
    FormulaRenderer renderer(surface);
    // An error ends the drawing but not the reading: what was recorded before it is still turned
    // into a picture, next to the finding.
    try {
        drawFormulaPicture(renderer, surface, code);
    } catch (const VelinorError& error) {
        picture.findings.push_back(
            {false, "le dessin s'arrête : " + windows1252ToUtf8(error.what())});
    }

    std::vector<RecordedOp> ops;
    for (const DrawOp& op : surface.ops()) {
        // Fills are left out altogether, so they hide no stroke in what follows.
        if (op.kind == DrawOp::Kind::Fill) {
            continue;
        }
        RecordedOp rec{op, {}, false, false};
        if (op.kind == DrawOp::Kind::Text) {
            rec.cell = textCell(op);
            rec.blank = isBlankText(op.text);
        }
        ops.push_back(std::move(rec));
    }
    // Both searches must run before the strokes are collected below, since they set the ringEdge
    // marks that keep sides out of the bonds.
    findRings(ops, picture);
    findSaturatedRings(ops, picture);

    std::vector<Stroke> pieces;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const DrawOp& op = ops[i].op;
        if (op.kind != DrawOp::Kind::Segment) {
            continue;
        }
        const Vec p{double(op.x1), double(op.y1)};
        const Vec d{double(op.x2 - op.x1), double(op.y2 - op.y1)};
        if (length(d) < kShortestStroke) {
            continue;
        }
        // Visible parts are fractions of the segment's length, starting with the whole. Only later
        // operations are taken from them, as only those paint over this segment.
        std::vector<Interval> visible{{0.0, 1.0}};
        for (std::size_t j = i + 1; j < ops.size(); ++j) {
            const RecordedOp& later = ops[j];
            std::optional<Interval> hidden;
            if (later.op.kind == DrawOp::Kind::Text) {
                hidden = insideBox(p, d, paintedBox(later.cell));
            } else if (later.op.kind == DrawOp::Kind::Ellipse) {
                hidden = insideEllipse(p, d,
                                       Box{double(later.op.x1), double(later.op.y1),
                                           double(later.op.x2), double(later.op.y2)});
            }
            if (!hidden) {
                continue;
            }
            // Counts the pieces long enough to be seen, so that a sliver left at the rim of a text
            // does not pass for a second half.
            const auto longPieces = [&] {
                return std::count_if(visible.begin(), visible.end(), [&](const Interval& v) {
                    return (v.second - v.first) * length(d) >= kShortestStroke;
                });
            };
            const auto before = longPieces();
            subtract(visible, *hidden);
            // One more long piece means that the text cut the stroke in its middle. On a 40 px
            // stroke, a text over 15 to 25 leaves two pieces and is reported; one over 30 to 40
            // leaves a single piece and is not.
            if (later.op.kind == DrawOp::Kind::Text && !later.blank && longPieces() > before) {
                picture.findings.push_back(
                    {true, "le texte " + guillemets(later.op.text) + " est posé sur une liaison"});
            }
        }
        std::erase_if(visible, [&](const Interval& v) {
            return (v.second - v.first) * length(d) < kShortestStroke;
        });
        for (const auto& [a, b] : visible) {
            const Stroke stroke{p + a * d, p + b * d};
            // Texts painted before the stroke lie under it. The test uses the visible piece, so a
            // crossing that something later hides is not reported, and the shrunken cell lets a
            // bond reach slightly into its text.
            for (std::size_t j = 0; j < i; ++j) {
                if (ops[j].op.kind != DrawOp::Kind::Text || ops[j].blank) {
                    continue;
                }
                const auto crossed = insideBox(stroke.from, stroke.to - stroke.from,
                                               shrunk(ops[j].cell, kOverTextMargin));
                if (crossed) {
                    picture.findings.push_back({true, "une liaison est tracée sur le texte " +
                                                          guillemets(ops[j].op.text)});
                }
            }
            if (!ops[i].ringEdge) {
                pieces.push_back(stroke);
            }
        }
    }

    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].op.kind != DrawOp::Kind::Text || ops[i].blank) {
            continue;
        }
        const Box& a = ops[i].cell;
        bool hiddenWhole = false;
        for (std::size_t j = i + 1; j < ops.size(); ++j) {
            if (ops[j].op.kind != DrawOp::Kind::Text) {
                continue;
            }
            const Box& b = ops[j].cell;
            // Width and height of the shared area, negative when the cells lie apart. An overlap
            // under 2 px either way is ignored, so neighbouring texts may touch.
            const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
            const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
            if (w < 2 || h < 2) {
                continue;
            }
            // Only a single later cell that covers this one completely drops the text from the
            // picture; several that cover it together do not. The finding is added in either case.
            hiddenWhole = hiddenWhole || (b.left <= a.left && b.right >= a.right &&
                                          b.top <= a.top && b.bottom >= a.bottom);
            picture.findings.push_back(
                {true, ops[j].blank ? "le texte " + guillemets(ops[i].op.text) +
                                          " est en partie effacé par un blanc"
                                    : "les textes " + guillemets(ops[i].op.text) + " et " +
                                          guillemets(ops[j].op.text) + " se chevauchent"});
        }
        if (!hiddenWhole) {
            picture.texts.push_back({a, ops[i].op.fontSize, ops[i].op.text});
        }
    }

    // Joining along the line must come first: two halves of one stroke beside a parallel stroke
    // would otherwise group as three strokes and read as a triple bond.
    picture.bonds = groupBonds(mergeCollinear(std::move(pieces)));
    return picture;
}

} // namespace velinor::chem
