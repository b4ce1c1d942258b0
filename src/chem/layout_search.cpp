#include "chem/code_layout.h"

#include "chem/code_structure.h"
#include "chem/molecule_io.h"

#include "core/drawing/formula_metrics.h"
#include "core/drawing/formula_renderer.h"
#include "core/drawing/picture_clearance.h"
#include "core/drawing/recording_surface.h"
#include "core/drawing/text_cell.h"
#include "core/text/windows1252.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace velinor::chem::writer {

namespace {

// What is wrong with `code` as a picture of `m`: the overlaps, or else whatever keeps a
// chemist from reading `m` in it (a bond end that a text hides, say). Empty when none.
std::string pictureFault(const Molecule& m, const std::string& code) {
    const auto faults = pictureFaults(code);
    if (!faults.empty()) {
        return windows1252ToUtf8(faults.front());
    }
    const CodeStructure read = readCodeStructure(code);
    if (!read.findings.empty()) {
        return read.findings.front().message;
    }
    if (!read.mol || canonicalSmiles(*read.mol) != m.drawnSmiles) {
        return "le dessin se lit comme une autre molécule";
    }
    return {};
}

// How far apart a drawing keeps what a chemist must not read together: two groups'
// texts, and a text and a bond that does not reach it.
constexpr double kWordRoom = 6;
constexpr double kBondRoom = 4;
// How near a text a bond's end must come to reach it, as the picture's reader takes it.
constexpr double kBondReach = 5;

double gapBetween(const Box& a, const Box& b) {
    const double dx = std::max({0.0, b.left - a.right, a.left - b.right});
    const double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
    return std::hypot(dx, dy);
}

double gapToSegment(const Box& box, const DrawOp& s) {
    double gap = 1e9;
    const int steps = std::max(1, static_cast<int>(std::hypot(s.x2 - s.x1, s.y2 - s.y1) * 2));
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const double x = s.x1 + t * (s.x2 - s.x1);
        const double y = s.y1 + t * (s.y2 - s.y1);
        gap = std::min(gap, gapBetween(box, Box{x, y, x, y}));
    }
    return gap;
}

// A picture that leaves room round each group's text, for the layouts that crowd more
// onto one line than the bank's drawings did; the clearance check only refuses overlaps.
bool roomy(const std::string& code) {
    RecordingSurface surface(formulaTextWidth);
    FormulaRenderer renderer(surface);
    drawFormulaPicture(renderer, surface, code);
    // The letters of one group are written one after the other, touching.
    struct Word {
        Box cell;
        Box ink;
        std::vector<Box> cells;
    };
    std::vector<Word> words;
    std::vector<DrawOp> bonds;
    for (const DrawOp& op : surface.ops()) {
        if (op.kind == DrawOp::Kind::Segment) {
            bonds.push_back(op);
        }
        if (op.kind != DrawOp::Kind::Text || isBlankText(op.text)) {
            continue;
        }
        const Box cell = textCell(op);
        const Box ink = textInk(op);
        if (!words.empty() && cell.left >= words.back().cell.right - 1 &&
            cell.left <= words.back().cell.right + 3 && cell.top < words.back().cell.bottom &&
            words.back().cell.top < cell.bottom) {
            Word& word = words.back();
            word.cell = {word.cell.left, std::min(word.cell.top, cell.top), cell.right,
                         std::max(word.cell.bottom, cell.bottom)};
            word.ink = {word.ink.left, std::min(word.ink.top, ink.top), ink.right,
                        std::max(word.ink.bottom, ink.bottom)};
            word.cells.push_back(cell);
        } else {
            words.push_back({cell, ink, {cell}});
        }
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            if (gapBetween(words[i].ink, words[j].ink) < kWordRoom) {
                return false;
            }
        }
    }
    for (const DrawOp& bond : bonds) {
        // Each end reaches one text at most, with the reader's tolerance; no other text
        // comes near the bond.
        std::set<std::size_t> reached;
        for (const Box end : {Box{double(bond.x1), double(bond.y1), double(bond.x1), double(bond.y1)},
                              Box{double(bond.x2), double(bond.y2), double(bond.x2), double(bond.y2)}}) {
            std::size_t count = 0;
            for (std::size_t i = 0; i < words.size(); ++i) {
                if (std::any_of(words[i].cells.begin(), words[i].cells.end(), [&](const Box& cell) {
                        return gapBetween(cell, end) <= kBondReach;
                    })) {
                    reached.insert(i);
                    ++count;
                }
            }
            if (count > 1) {
                return false;
            }
        }
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (!reached.count(i) && gapToSegment(words[i].ink, bond) < kBondRoom) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

std::string compose(const Units& units, unsigned flips, int wide, bool besideAny) {
    std::string code;
    unsigned bit = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Unit& unit = units[i];
        const bool before = i > 0 && units[i - 1].hasBranch();
        const bool widen = wide > 0 && unit.join == "_" &&
                           (besideAny ? unit.hasBranch() || before : unit.hasBranch() && before);
        code += widen ? std::string(static_cast<std::size_t>(wide) + 1, '_') : unit.join;
        std::string above = unit.above;
        std::string below = unit.below;
        if (unit.hasBranch() && unit.flippable) {
            if (flips & (1u << bit)) {
                std::swap(above, below);
            }
            ++bit;
        }
        if (!above.empty()) {
            code += "*" + above + "*";
        }
        if (!below.empty()) {
            code += "/" + below + "/";
        }
        code += unit.label;
    }
    return code;
}

std::variant<std::string, Failure> clearLayout(const Molecule& m, const Units& units,
                                               bool withRoom) {
    int flippable = 0;
    for (const Unit& unit : units) {
        flippable += unit.hasBranch() && unit.flippable ? 1 : 0;
    }
    // Branches hang above and below and wider bonds only lengthen the chain, so a bare
    // chain that already leaves the picture or overlaps itself rules out every layout.
    Units bare = units;
    for (Unit& unit : bare) {
        unit.above.clear();
        unit.below.clear();
    }
    const std::string bareCode = compose(bare, 0, 0);
    if (const auto faults = pictureFaults(bareCode); !faults.empty()) {
        // Said as a teacher can act on it: which text crosses the edge tells them nothing.
        if (kFormulaStart.x + advanceOf(bareCode) > kPictureWidth) {
            return Failure{"trop longue : écrite en ligne, sa chaîne en dépasse le bord ; une "
                           "molécule à chaîne plus courte y tient"};
        }
        return Failure{windows1252ToUtf8(faults.front())};
    }
    const int usable = std::min(flippable, 12);
    std::vector<unsigned> masks;
    for (unsigned mask = 0; mask < (1u << usable); ++mask) {
        masks.push_back(mask);
    }
    std::stable_sort(masks.begin(), masks.end(), [](unsigned a, unsigned b) {
        return __builtin_popcount(a) < __builtin_popcount(b);
    });
    std::string firstFault;
    for (auto [wide, besideAny] :
         {std::pair{0, false}, {1, false}, {2, false}, {1, true}, {2, true}}) {
        for (unsigned mask : masks) {
            const std::string code = compose(units, mask, wide, besideAny);
            std::string fault = pictureFault(m, code);
            if (fault.empty() && withRoom && !roomy(code)) {
                fault = "des textes se serrent";
            }
            if (fault.empty()) {
                return code;
            }
            if (firstFault.empty()) {
                firstFault = fault;
            }
        }
    }
    return Failure{firstFault};
}

int advanceOf(const std::string& code) {
    RecordingSurface surface(formulaTextWidth);
    FormulaRenderer renderer(surface);
    drawFormulaPicture(renderer, surface, code);
    return renderer.chainPos().x - kFormulaStart.x;
}

int blankWidth() {
    return formulaTextWidth(" ", kFormulaFontPoints);
}

std::string blanksAcross(double pixels) {
    return std::string(static_cast<std::size_t>(pixels) / static_cast<std::size_t>(blankWidth()),
                       ' ');
}

std::string labelsOnly(const Units& units) {
    std::string text;
    for (const Unit& unit : units) {
        text += unit.join + unit.label;
    }
    return text;
}

Failure noLayout(const std::string& fault) {
    return Failure{"aucun dessin clair ne tient dans l'image" +
                   (fault.empty() ? std::string() : " (" + fault + ")")};
}

bool LayoutSearch::offer(const Molecule& m, const Units& units, bool withRoom) {
    auto layout = clearLayout(m, units, withRoom);
    if (auto* code = std::get_if<std::string>(&layout)) {
        m_found = std::move(*code);
        return true;
    }
    if (m_firstFault.empty()) {
        m_firstFault = std::get<Failure>(layout).reason;
    }
    return false;
}

Failure LayoutSearch::result(const char* nothingOffered) const {
    if (m_firstFault.empty() && nothingOffered != nullptr) {
        return Failure{nothingOffered};
    }
    return noLayout(m_firstFault);
}

} // namespace velinor::chem::writer
