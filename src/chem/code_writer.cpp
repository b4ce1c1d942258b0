#include "chem/code_writer.h"

#include "chem/code_structure.h"
#include "chem/functional_groups.h"
#include "chem/group_table.h"
#include "chem/molecule_graph.h"
#include "chem/molecule_io.h"
#include "chem/name_assembly.h"
#include "chem/programme_elements.h"

#include "core/drawing/drawing_surface.h"
#include "core/drawing/formula_metrics.h"
#include "core/drawing/formula_renderer.h"
#include "core/drawing/glyph_dimensions.h"
#include "core/drawing/picture_clearance.h"
#include "core/drawing/recording_surface.h"
#include "core/text/windows1252.h"

#include <GraphMol/Conformer.h>
#include <GraphMol/Depictor/RDDepictor.h>
#include <GraphMol/RWMol.h>
#include <GraphMol/RingInfo.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>

namespace velinor::chem {

namespace {

// "« alcènes » et « alcools »": the families of the marks by the labels of the shipped
// famille.txt, in its order, since the teacher knows them by these (UTF-8).
std::string shippedFamilyLabels(const std::set<char>& marks) {
    static const std::pair<char, const char*> labels[] = {{'V', "alcanes"},
                                                          {'W', "alcènes"},
                                                          {'P', "composés aromatiques"},
                                                          {'o', "alcools"},
                                                          {'A', "aldéhydes"},
                                                          {'B', "cétones"},
                                                          {'a', "acides carboxyliques"},
                                                          {'E', "esters"},
                                                          {'c', "chlorures d'acyle"},
                                                          {'X', "halogénoalcanes"},
                                                          {'M', "amines"},
                                                          {'Z', "amides"},
                                                          {'D', "anhydrides d'acide"}};
    std::string text;
    std::size_t left = marks.size();
    for (const auto& [mark, label] : labels) {
        if (marks.count(mark)) {
            --left;
            text += "« " + std::string(label) + " »" + (left > 1 ? ", " : left == 1 ? " et " : "");
        }
    }
    return text;
}

// Where the glyph `mark` stands in the chain, as its group's row says.
GlyphPlace groupPlace(char mark) {
    for (const GroupTraits& row : kGroupTable) {
        if (row.mark == mark) {
            return row.place;
        }
    }
    return GlyphPlace::None;
}

// How an atom takes part in the picture.
enum class Role {
    Plain,    // a carbon of the chain, an amine N, an alcohol O, a halogen
    Absorbed, // drawn by the glyph of its carbonyl carbon (=O, the OH of an acid, ...)
    Carbonyl, // a carbon drawn by a group glyph
    // the O of an ester, the N of an amide: the chain goes on after it
    ChainHeteroatom,
};

struct Failure {
    std::string reason;
};

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

// A piece of a FormulaCode: what moves the chain on, the branches that hang from the
// atom written next, and that atom.
struct Unit {
    std::string join;
    std::string above;
    std::string below;
    std::string label;
    bool flippable = true;

    bool hasBranch() const { return !above.empty() || !below.empty(); }
};

using Units = std::vector<Unit>;

struct Molecule {
    const RDKit::ROMol& mol;
    // The atoms and groups the namer reads, in the atom order of `mol`.
    MoleculeGraph graph;
    std::vector<Group> groups;
    std::vector<Role> role;
    std::vector<char> glyph;
    char familyMark = kAlkaneMark;
    // The row of the senior group; nullptr without a group.
    const GroupTraits* principal = nullptr;
    std::vector<std::vector<int>> rings;
    std::vector<bool> inRing;
    bool alkene = false;
    // The canonical SMILES a chemist must read in the picture: the molecule's own, less
    // any R/S, which the drawing language cannot show.
    std::string drawnSmiles;

    int hydrogens(int atom) const { return graph.hydrogens[at(atom)]; }
    std::string symbol(int atom) const {
        return std::string(programmeElement(graph.element[at(atom)])->symbol);
    }
    bool isCarbon(int atom) const { return graph.element[at(atom)] == 6; }
    bool isHalogen(int atom) const { return graph.isHalogen(atom); }
    std::string halogenText(int atom) const { return chainTextCode(symbol(atom)); }
    // The C=C and the benzene ring mark their families only in a molecule without a
    // characteristic group.
    std::string alkeneSign() const { return principal == nullptr ? "W" : "w"; }
    bool benzene(const std::vector<int>& ring) const { return graph.aromatic[at(ring[0])]; }
    std::string ringSign(const std::vector<int>& ring) const {
        if (!benzene(ring)) {
            return ring.size() == 5 ? "j" : "x";
        }
        return principal == nullptr ? "P" : "q";
    }
    // The mark a code ends with when no glyph of the picture shows the family.
    std::string endMark() const {
        const bool shown = principal != nullptr
                               ? principal->markDrawn
                               : familyMark == kBenzeneMark || familyMark == kAlkeneMark;
        return shown ? std::string() : std::string(1, familyMark);
    }
    bool alcohol() const { return principal != nullptr && principal->kind == GroupKind::Alcohol; }
    // The neighbours that are drawn as atoms of their own.
    std::vector<int> neighbours(int atom) const {
        std::vector<int> result;
        for (const auto& neighbour : graph.neighbors[at(atom)]) {
            if (role[at(neighbour.atom)] != Role::Absorbed) {
                result.push_back(neighbour.atom);
            }
        }
        return result;
    }
    std::vector<int> neighboursBut(int atom, const std::set<int>& excluded) const {
        std::vector<int> result;
        for (int n : neighbours(atom)) {
            if (!excluded.count(n)) {
                result.push_back(n);
            }
        }
        return result;
    }
    int subtreeSize(int root, int parent) const {
        int size = 1;
        for (int n : neighbours(root)) {
            if (n != parent) {
                size += subtreeSize(n, root);
            }
        }
        return size;
    }
};

std::string carbonLabel(int hydrogens) {
    return hydrogens == 0 ? "C" : hydrogens == 1 ? "CH" : "CH" + std::to_string(hydrogens);
}

bool isAlkylText(const std::string& text) {
    return text == "CH3" || text == "C2H5";
}

// The text of a small group hanging from the chain, or nothing when it is too big to
// hang: a branch holds one line of text.
std::optional<std::string> branchText(const Molecule& m, int root, int parent) {
    const auto further = m.neighboursBut(root, {parent});
    if (m.isCarbon(root) && !m.inRing[root]) {
        if (further.empty() && m.hydrogens(root) == 3) {
            return "CH3";
        }
        if (further.size() == 1 && m.hydrogens(root) == 2 && m.isCarbon(further[0]) &&
            !m.inRing[further[0]] && m.hydrogens(further[0]) == 3 &&
            m.neighbours(further[0]).size() == 1) {
            return "C2H5";
        }
        return std::nullopt;
    }
    if (!further.empty() || m.role[root] != Role::Plain) {
        return std::nullopt;
    }
    if (m.symbol(root) == "O" && m.hydrogens(root) == 1) {
        return m.alcohol() ? "o" : "OH";
    }
    if (m.symbol(root) == "N" && m.hydrogens(root) == 2) {
        return "N";
    }
    if (m.isHalogen(root)) {
        return m.halogenText(root);
    }
    return std::nullopt;
}

// The text of a straight chain hanging from the chain, written as a chain is, with "^"
// for its bonds (CH2^CH2^CH3, CH2^o, CH2^Cl), or nothing when it forks or holds
// anything but plain carbons and one end group. For the groups that one text cannot
// write: a branch so wide may cross the picture, which the writer's check then refuses.
std::optional<std::string> branchChainText(const Molecule& m, int root, int parent) {
    std::string text;
    for (int atom = root, before = parent;;) {
        const auto further = m.neighboursBut(atom, {before});
        if (!m.isCarbon(atom)) {
            if (!further.empty() || m.role[at(atom)] != Role::Plain || atom == root) {
                return std::nullopt;
            }
            const bool hydroxyl = m.symbol(atom) == "O" && m.hydrogens(atom) == 1;
            const bool amino = m.symbol(atom) == "N" && m.hydrogens(atom) == 2;
            // The bond before an "I" would run on past its narrow text.
            if (!hydroxyl && !amino && (!m.isHalogen(atom) || m.symbol(atom) == "I")) {
                return std::nullopt;
            }
            return text + *branchText(m, atom, before);
        }
        if (m.inRing[at(atom)] || m.role[at(atom)] != Role::Plain || further.size() > 1) {
            return std::nullopt;
        }
        text += carbonLabel(m.hydrogens(atom));
        if (further.empty()) {
            return text;
        }
        text += "^";
        before = atom;
        atom = further[0];
    }
}

// Puts the branches of an atom above or below: alkyls above and groups below, a lone
// group below, and a lone branch below next to a carbonyl or after a branch above.
bool placeBranches(Unit& unit, std::vector<std::string> texts, bool besideCarbonyl,
                   bool afterBranchAbove, bool preferBelow) {
    if (texts.size() > 2) {
        return false;
    }
    if (texts.size() == 2) {
        std::stable_sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
            const int ra = a == "C2H5" ? 0 : a == "CH3" ? 1 : 2;
            const int rb = b == "C2H5" ? 0 : b == "CH3" ? 1 : 2;
            return ra < rb;
        });
        unit.above = texts[0];
        unit.below = texts[1];
    } else if (texts.size() == 1) {
        const bool below = preferBelow || texts[0] == "N" || besideCarbonyl || afterBranchAbove;
        (below ? unit.below : unit.above) = texts[0];
    }
    return true;
}

// A glyph drawn in the chain with its C=O, alone or with the H written after its N.
bool isCarbonylGlyph(const std::string& label) {
    if (label.empty() || (label.size() > 1 && label.substr(1) != "H")) {
        return false;
    }
    const GlyphPlace place = groupPlace(label[0]);
    return place != GlyphPlace::None && place != GlyphPlace::JoinsTwoAcyls &&
           (label.size() == 1 || place == GlyphPlace::BeforeHeteroatom);
}

// Branch places for a run of units written as a chain, once all labels are known.
bool placeChainBranches(Units& units, const std::vector<std::vector<std::string>>& texts,
                        bool preferBelow) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        const bool besideCarbonyl = (i > 0 && isCarbonylGlyph(units[i - 1].label)) ||
                                    (i + 1 < units.size() && isCarbonylGlyph(units[i + 1].label));
        const bool afterAbove = i > 0 && !units[i - 1].above.empty() && units[i - 1].below.empty();
        if (!placeBranches(units[i], texts[i], besideCarbonyl, afterAbove, preferBelow)) {
            return false;
        }
    }
    return true;
}

std::vector<int> pathBetween(const Molecule& m, int from, int to) {
    std::map<int, int> parent{{from, -1}};
    std::vector<int> frontier{from};
    while (!frontier.empty() && !parent.count(to)) {
        std::vector<int> next;
        for (int a : frontier) {
            for (int n : m.neighbours(a)) {
                if (!parent.count(n)) {
                    parent[n] = a;
                    next.push_back(n);
                }
            }
        }
        frontier = std::move(next);
    }
    std::vector<int> path;
    for (int a = to; a != -1; a = parent[a]) {
        path.push_back(a);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// A chain of plain carbons (with halogens and small branches) hanging from an atom
// outside it, written outward from `root` (trailing) or inward to it (leading).
struct SideChain {
    Units units;
    int length = 0;
};

std::vector<int> leavesFrom(const Molecule& m, int root, int parent) {
    std::vector<int> leaves;
    const auto further = m.neighboursBut(root, {parent});
    if (further.empty()) {
        leaves.push_back(root);
    }
    for (int n : further) {
        for (int leaf : leavesFrom(m, n, root)) {
            leaves.push_back(leaf);
        }
    }
    return leaves;
}

std::vector<int> pathAway(const Molecule& m, int root, int parent, int leaf) {
    // In a tree the path from root to leaf never goes back through the parent.
    std::vector<int> path = pathBetween(m, root, leaf);
    if (path.size() > 1 && path[1] == parent) {
        return {};
    }
    return path;
}

std::optional<SideChain> sideChain(const Molecule& m, int root, int parent, bool leading,
                                   bool preferBelow) {
    std::optional<SideChain> best;
    for (int leaf : leavesFrom(m, root, parent)) {
        std::vector<int> path = pathAway(m, root, parent, leaf);
        if (path.empty()) {
            continue;
        }
        Units units;
        std::vector<std::vector<std::string>> texts;
        bool ok = true;
        for (std::size_t i = 0; i < path.size() && ok; ++i) {
            const int atom = path[i];
            const int before = i == 0 ? parent : path[i - 1];
            const int after = i + 1 < path.size() ? path[i + 1] : -1;
            Unit unit;
            std::vector<std::string> branchTexts;
            // An "I" is narrower than the bond written before it: the bond would run on
            // past it, so iodine hangs as a branch unless it stands alone.
            if (m.isHalogen(atom) && after == -1 &&
                (i == 0 || (m.hydrogens(before) >= 2 && m.symbol(atom) != "I"))) {
                unit.label = m.halogenText(atom);
            } else if (m.isCarbon(atom) && !m.inRing[atom] && m.role[atom] == Role::Plain) {
                unit.label = carbonLabel(m.hydrogens(atom));
                for (int n : m.neighboursBut(atom, {before, after})) {
                    auto text = branchText(m, n, atom);
                    if (!text) {
                        ok = false;
                        break;
                    }
                    branchTexts.push_back(*text);
                }
            } else {
                ok = false;
            }
            units.push_back(unit);
            texts.push_back(branchTexts);
        }
        if (!ok) {
            continue;
        }
        if (leading) {
            std::reverse(units.begin(), units.end());
            std::reverse(texts.begin(), texts.end());
        }
        for (std::size_t i = 1; i < units.size(); ++i) {
            units[i].join = "_";
        }
        if (!placeChainBranches(units, texts, preferBelow)) {
            continue;
        }
        if (!best || static_cast<int>(path.size()) > best->length) {
            best = SideChain{units, static_cast<int>(path.size())};
        }
    }
    return best;
}

// `wide` extra bonds go between two branched atoms (or, when `besideAny`, next to any
// branched atom), so that their branches keep apart.
std::string compose(const Units& units, unsigned flips, int wide, bool besideAny = false) {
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

// The first way of placing the branches (the preferred one first, then the fewest
// changes to it, then with longer bonds between branched atoms) that gives a clean
// picture.
std::variant<std::string, Failure> clearLayout(const Molecule& m, const Units& units) {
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
    if (const auto faults = pictureFaults(compose(bare, 0, 0)); !faults.empty()) {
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
            const std::string fault = pictureFault(m, code);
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

// How far the chain moves while a text is written, branches aside.
int advanceOf(const std::string& code) {
    RecordingSurface surface(formulaTextWidth);
    FormulaRenderer renderer(surface);
    drawFormulaPicture(renderer, surface, code);
    return renderer.chainPos().x - kFormulaStart.x;
}

// The lower-left text's cell reaches this far past the start of the C=C's lower-left bond.
constexpr int kLowerLeftBondUnderText = 2;

int blankWidth() {
    return formulaTextWidth(" ", kFormulaFontPoints);
}

// Blanks that move the chain on across `pixels`.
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

// Candidate drawings tried in turn: the first clear one wins; when none is, the first
// fault met says why.
class LayoutSearch {
public:
    // True when `units` make a clear picture of `m`, which `found()` then gives.
    bool offer(const Molecule& m, const Units& units) {
        auto layout = clearLayout(m, units);
        if (auto* code = std::get_if<std::string>(&layout)) {
            m_found = std::move(*code);
            return true;
        }
        if (m_firstFault.empty()) {
            m_firstFault = std::get<Failure>(layout).reason;
        }
        return false;
    }
    const std::string& found() const { return m_found; }
    // Why nothing was found; `nothingOffered` when no candidate could even be built.
    Failure result(const char* nothingOffered = nullptr) const {
        if (m_firstFault.empty() && nothingOffered != nullptr) {
            return Failure{nothingOffered};
        }
        return noLayout(m_firstFault);
    }

private:
    std::string m_found;
    std::string m_firstFault;
};

// --- Chains -----------------------------------------------------------------------

struct ChainCandidate {
    Units units;
    int length = 0;
    int branches = 0;
    int ethyls = 0;
    std::vector<int> branchPositions;
};

// Where a run of atoms written as a chain meets the rest of the picture: the atoms
// drawn before and after it (a C=C or ring carbon), -1 at an end of the whole chain.
struct ChainEnds {
    int enter = -1;
    int exit = -1;
    bool preferBelow = false;
    // A chain may start at a halogen, for a carbon that carries more halogens than
    // branches can hold (CCl4, CHCl3).
    bool halogenFirst = false;
    // An amine's N may carry a straight alkyl chain as its branch (CH2^CH2^CH3).
    bool branchChains = false;
};

bool isAlkylChainText(const std::string& text) {
    return text.size() > 3 && text.ends_with("CH3") &&
           text.find_first_not_of("CH23^") == std::string::npos;
}

std::optional<ChainCandidate> chainUnits(const Molecule& m, const std::vector<int>& path,
                                         const ChainEnds& ends = {}) {
    Units units;
    std::vector<std::vector<std::string>> texts;
    // The second carbon group of an N,N-disubstituted amide, written after the chain
    // where the drawing of "zZ" leaves the place of the N's hydrogen.
    Units tail;
    const std::size_t n = path.size();
    auto add = [&](std::string join, std::string label, std::vector<std::string> branches = {}) {
        Unit unit;
        unit.join = std::move(join);
        unit.label = std::move(label);
        units.push_back(unit);
        texts.push_back(std::move(branches));
    };
    for (std::size_t i = 0; i < n; ++i) {
        const int atom = path[i];
        const int before = i > 0 ? path[i - 1] : ends.enter;
        const int after = i + 1 < n ? path[i + 1] : ends.exit;
        const bool start = before == -1;
        const bool last = after == -1;
        const std::string join = i == 0 ? "" : "_";
        const auto off = m.neighboursBut(atom, {before, after});
        if (m.role[atom] == Role::Carbonyl) {
            const char g = m.glyph[atom];
            const GlyphPlace place = groupPlace(g);
            if (!off.empty() || place == GlyphPlace::JoinsTwoAcyls) {
                return std::nullopt;
            }
            std::string bond = join;
            if (start) {
                if (place == GlyphPlace::InsideChain || m.hydrogens(atom) == 0) {
                    return std::nullopt;
                }
                add("", "H");
                bond = "_";
            }
            if (place == GlyphPlace::EndsChain) {
                if (!last) {
                    return std::nullopt;
                }
                add(bond, std::string(1, g));
            } else if (place == GlyphPlace::InsideChain) {
                if (start || last) {
                    return std::nullopt;
                }
                add(bond, std::string(1, g));
            } else if (place == GlyphPlace::BeforeHeteroatom) {
                if (i + 1 >= n || m.role[after] != Role::ChainHeteroatom) {
                    return std::nullopt;
                }
                const int nh = m.hydrogens(after);
                const int next = i + 2 < n ? path[i + 2] : ends.exit;
                const auto other = m.neighboursBut(after, {atom, next});
                if (!other.empty()) {
                    // A second group on the heteroatom (an N,N-disubstituted amide) hangs
                    // where the glyph would write the heteroatom's H.
                    std::optional<SideChain> group;
                    // ";" jumps back under the N once the chain is written: nothing may be
                    // drawn after it, which a C=C's other substituents would be.
                    const bool endsTheCode = ends.exit == -1 && (ends.enter == -1 || !m.alkene);
                    if (next != -1 && endsTheCode && other.size() == 1) {
                        group = sideChain(m, other[0], after, false, true);
                    }
                    if (!group) {
                        return std::nullopt;
                    }
                    add(bond, std::string{chainSign(ChainRole::AmideSecondGroup), g});
                    tail = group->units;
                    tail.front().join = ";";
                } else {
                    // The glyph writes the heteroatom and one H of its own; a second H ends
                    // the code after it.
                    if ((nh == 2) != (next == -1)) {
                        return std::nullopt;
                    }
                    add(bond, nh == 2 ? std::string{g, 'H'} : std::string(1, g));
                }
                ++i;
            }
            continue;
        }
        if (m.role[atom] != Role::Plain) {
            return std::nullopt;
        }
        if (m.isCarbon(atom)) {
            std::vector<std::string> branchTexts;
            for (int o : off) {
                auto text = branchText(m, o, atom);
                if (!text) {
                    return std::nullopt;
                }
                branchTexts.push_back(*text);
            }
            if (branchTexts.size() > 2) {
                return std::nullopt;
            }
            add(join, n == 1 && m.hydrogens(atom) == 4 ? "CH4" : carbonLabel(m.hydrogens(atom)),
                branchTexts);
            continue;
        }
        // Heteroatoms stand at the right end of the chain only on a carbon that keeps two
        // hydrogens; elsewhere they hang as branches, as the bank draws them.
        // A saturated ring's corner takes them on its bond to the right as well (x_o).
        const bool onPrimaryCarbon =
            before != -1 &&
            (m.hydrogens(before) >= 2 ||
             (before == ends.enter && m.inRing[at(before)] && !m.graph.aromatic[at(before)]));
        if (m.symbol(atom) == "N") {
            const int nh = m.hydrogens(atom);
            if (nh == 2 && last && onPrimaryCarbon) {
                add(join, "NH2");
            } else if (nh == 1 && !start && !last && off.empty()) {
                add(join, "NH");
            } else if (nh == 0 && !start && !last && off.size() == 1) {
                auto text = branchText(m, off[0], atom);
                if (!text && ends.branchChains) {
                    text = branchChainText(m, off[0], atom);
                    if (!text || !isAlkylChainText(*text)) {
                        return std::nullopt;
                    }
                } else if (!text || !isAlkylText(*text)) {
                    return std::nullopt;
                }
                add(join, "N", {*text});
            } else {
                return std::nullopt;
            }
        } else if (m.symbol(atom) == "O") {
            if (!last || !onPrimaryCarbon) {
                return std::nullopt;
            }
            add(join, m.alcohol() ? "o" : "OH");
        } else if (m.isHalogen(atom)) {
            const bool first = ends.halogenFirst && start && !last && n > 1;
            const bool onAnyCarbon = ends.halogenFirst && before != -1;
            if (!first && (!last || !(onPrimaryCarbon || onAnyCarbon) || m.symbol(atom) == "I")) {
                return std::nullopt;
            }
            add(join, m.halogenText(atom));
        } else {
            return std::nullopt;
        }
    }
    if (!placeChainBranches(units, texts, ends.preferBelow)) {
        return std::nullopt;
    }
    units.insert(units.end(), tail.begin(), tail.end());
    ChainCandidate candidate;
    candidate.units = std::move(units);
    candidate.length = static_cast<int>(n);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (const auto& text : texts[i]) {
            ++candidate.branches;
            candidate.ethyls += text == "C2H5" ? 1 : 0;
            candidate.branchPositions.push_back(static_cast<int>(i));
        }
    }
    return candidate;
}

// A substituent of a C=C or ring carbon `parent` that carries a characteristic group,
// written as a chain outward from `root` (trailing) or inward to it (leading): the
// longest that shows every atom.
std::optional<Units> groupPiece(const Molecule& m, int root, int parent, bool leading,
                                bool preferBelow) {
    std::optional<ChainCandidate> best;
    for (int leaf : leavesFrom(m, root, parent)) {
        std::vector<int> path = pathAway(m, root, parent, leaf);
        if (path.empty()) {
            continue;
        }
        ChainEnds ends;
        ends.preferBelow = preferBelow;
        if (leading) {
            std::reverse(path.begin(), path.end());
            ends.exit = parent;
        } else {
            ends.enter = parent;
        }
        auto candidate = chainUnits(m, path, ends);
        if (candidate && (!best || candidate->length > best->length)) {
            best = std::move(candidate);
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return best->units;
}

std::variant<std::string, Failure> layoutChainWith(const Molecule& m, const std::string& mark,
                                                   bool branchChains) {
    std::vector<int> atoms;
    for (int a = 0; a < m.graph.size(); ++a) {
        if (m.role[at(a)] != Role::Absorbed) {
            atoms.push_back(a);
        }
    }
    std::vector<ChainCandidate> candidates;
    ChainEnds ends;
    ends.branchChains = branchChains;
    for (const bool halogenFirst : {false, true}) {
        ends.halogenFirst = halogenFirst;
        for (int from : atoms) {
            for (int to : atoms) {
                if (auto candidate = chainUnits(m, pathBetween(m, from, to), ends)) {
                    candidates.push_back(std::move(*candidate));
                }
            }
        }
        if (!candidates.empty()) {
            break;
        }
    }
    if (candidates.empty()) {
        return Failure{"aucune chaîne ne montre tous ses groupes"};
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
        return std::tie(b.length, a.branches, a.ethyls, a.branchPositions) <
               std::tie(a.length, b.branches, b.ethyls, b.branchPositions);
    });
    LayoutSearch search;
    std::set<std::string> tried;
    for (auto& candidate : candidates) {
        Units units = candidate.units;
        if (!mark.empty()) {
            units.push_back(Unit{"", "", "", mark, true});
        }
        if (!tried.insert(compose(units, 0, 0)).second) {
            continue;
        }
        if (search.offer(m, units)) {
            return search.found();
        }
        if (tried.size() > 40) {
            break;
        }
    }
    return search.result();
}

// Chains in an amine's branch only once every drawing with single texts there failed:
// molecules drawn before keep their codes.
std::variant<std::string, Failure> layoutChain(const Molecule& m, const std::string& mark) {
    auto layout = layoutChainWith(m, mark, false);
    if (std::holds_alternative<Failure>(layout)) {
        if (auto chains = layoutChainWith(m, mark, true);
            std::holds_alternative<std::string>(chains)) {
            return chains;
        }
    }
    return layout;
}

// --- Anhydrides -------------------------------------------------------------------

std::optional<Units> acylSide(const Molecule& m, int carbonyl, int bridge, bool preferBelow) {
    const auto rest = m.neighboursBut(carbonyl, {bridge});
    if (rest.empty()) {
        return Units{Unit{"", "", "", "H", true}};
    }
    auto side = sideChain(m, rest[0], carbonyl, true, preferBelow);
    if (!side) {
        return std::nullopt;
    }
    return side->units;
}

// In half bonds "_": how long the bond from the upper chain to its C=O may grow.
constexpr int kLongestAnhydrideBond = 4;

std::variant<std::string, Failure> layoutAnhydride(const Molecule& m) {
    std::vector<int> carbonyls;
    int bridge = -1;
    for (const Group& group : m.groups) {
        if (traitsOf(group.kind).place != GlyphPlace::JoinsTwoAcyls) {
            continue;
        }
        // The glyph draws one anhydride: its chains leave the picture's middle both ways.
        if (!carbonyls.empty()) {
            return Failure{"plusieurs groupes " + std::string(traitsOf(group.kind).name)};
        }
        carbonyls = {group.carbon, group.partner};
        bridge = group.heteroatom;
    }
    auto upper = acylSide(m, carbonyls[0], bridge, false);
    auto lower = acylSide(m, carbonyls[1], bridge, true);
    if (!upper || !lower) {
        return Failure{"chaîne acyle trop ramifiée"};
    }
    int upperWidth = advanceOf(labelsOnly(*upper));
    int lowerWidth = advanceOf(labelsOnly(*lower));
    if (lowerWidth > upperWidth) {
        std::swap(upper, lower);
        std::swap(upperWidth, lowerWidth);
        for (Unit& unit : *upper) {
            std::swap(unit.above, unit.below);
        }
        for (Unit& unit : *lower) {
            std::swap(unit.above, unit.below);
        }
    }
    // The lower chain ends under the upper one: blanks make up the difference.
    // A branch below the upper chain's last carbon comes close to the lower C=O and hangs
    // over the lower line's blanks, whose cells would hide it: a longer bond takes the
    // upper C=O away from it, and the lower chain trades blanks for a longer bond.
    const int blanksPerBond = kHalfBondAdvance / blankWidth();
    std::optional<Failure> first;
    for (int upperBonds = 1; upperBonds <= kLongestAnhydrideBond; ++upperBonds) {
        const int longer = (upperBonds - 1) * kHalfBondAdvance;
        // Rounded to the nearest blank.
        const int blanks = (upperWidth + longer - lowerWidth + blankWidth() / 2) / blankWidth();
        for (int bonds = 1; blanks - (bonds - 1) * blanksPerBond >= 0; ++bonds) {
            const auto left = static_cast<std::size_t>(blanks - (bonds - 1) * blanksPerBond);
            Units units = *upper;
            units.push_back(
                Unit{std::string(static_cast<std::size_t>(upperBonds), '_'), "", "", "D", true});
            units.push_back(Unit{"", "", "", std::string(left, ' '), true});
            units.insert(units.end(), lower->begin(), lower->end());
            units.push_back(
                Unit{std::string(static_cast<std::size_t>(bonds), '_'), "", "", "", true});
            auto layout = clearLayout(m, units);
            if (std::holds_alternative<std::string>(layout)) {
                return layout;
            }
            if (!first) {
                first = std::get<Failure>(layout);
            }
        }
    }
    return noLayout(first->reason);
}

// --- Alkenes ----------------------------------------------------------------------

std::variant<std::string, Failure> layoutAlkene(const Molecule& m) {
    const RDKit::Bond* doubleBond = nullptr;
    for (const auto* bond : m.mol.bonds()) {
        if (bond->getBondType() == RDKit::Bond::DOUBLE &&
            m.isCarbon(int(bond->getBeginAtomIdx())) && m.isCarbon(int(bond->getEndAtomIdx()))) {
            if (doubleBond) {
                return Failure{"plusieurs doubles liaisons C=C"};
            }
            doubleBond = bond;
        }
    }
    const int a = static_cast<int>(doubleBond->getBeginAtomIdx());
    const int b = static_cast<int>(doubleBond->getEndAtomIdx());
    auto substituents = [&](int atom, int other) {
        std::vector<int> subs = m.neighboursBut(atom, {other});
        while (subs.size() < 2) {
            subs.push_back(-1); // a hydrogen
        }
        return subs;
    };
    const auto subsA = substituents(a, b);
    const auto subsB = substituents(b, a);

    const bool stereogenic = m.graph.stereoLabel(a, b) != ' ';
    // The side of each substituent, read from a depiction that keeps the E/Z.
    std::map<int, int> side;
    if (stereogenic) {
        RDKit::RWMol copy(m.mol);
        RDDepict::compute2DCoords(copy);
        const auto& conf = copy.getConformer();
        const auto pa = conf.getAtomPos(a);
        const auto pb = conf.getAtomPos(b);
        for (const auto& subs : {std::pair{a, subsA}, std::pair{b, subsB}}) {
            for (int s : subs.second) {
                if (s >= 0) {
                    const auto p = conf.getAtomPos(s);
                    const double c = (pb.x - pa.x) * (p.y - pa.y) - (pb.y - pa.y) * (p.x - pa.x);
                    side[s] = c > 0 ? 1 : -1;
                }
            }
        }
    }
    auto sideOf = [&](int s, const std::vector<int>& pair) {
        if (s >= 0) {
            return side[s];
        }
        const int other = pair[0] == s ? pair[1] : pair[0];
        return -side[other];
    };
    auto size = [&](int s, int parent) { return s < 0 ? 0 : m.subtreeSize(s, parent); };

    struct Assignment {
        int left, right, ul, ll, ur, lr;
    };
    std::vector<Assignment> assignments;
    for (int flip = 0; flip < 2; ++flip) {
        const int left = flip ? b : a;
        const int right = flip ? a : b;
        const auto& subsL = flip ? subsB : subsA;
        const auto& subsR = flip ? subsA : subsB;
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                Assignment s{left, right, subsL[i], subsL[1 - i], subsR[j], subsR[1 - j]};
                if (stereogenic && sideOf(s.ul, subsL) != sideOf(s.ur, subsR)) {
                    continue;
                }
                if (!stereogenic && i == 1 && subsL[0] == -1 && subsL[1] == -1) {
                    continue;
                }
                assignments.push_back(s);
            }
        }
    }
    // The chain comes in at the upper left and goes on at the upper right, as the bank
    // draws it; the longer pieces take those places.
    std::stable_sort(assignments.begin(), assignments.end(), [&](const auto& x, const auto& y) {
        const int xs = size(x.ul, x.left) + size(x.ur, x.right);
        const int ys = size(y.ul, y.left) + size(y.ur, y.right);
        return xs > ys;
    });
    LayoutSearch search;
    for (const auto& s : assignments) {
        auto piece = [&](int sub, int parent, bool leading,
                         bool preferBelow) -> std::optional<Units> {
            if (sub < 0) {
                return Units{Unit{"", "", "", "H", true}};
            }
            if (auto chain = sideChain(m, sub, parent, leading, preferBelow)) {
                return chain->units;
            }
            if (m.principal == nullptr) {
                return std::nullopt;
            }
            return groupPiece(m, sub, parent, leading, preferBelow);
        };
        auto ul = piece(s.ul, s.left, true, false);
        auto ur = piece(s.ur, s.right, false, false);
        auto lr = piece(s.lr, s.right, false, true);
        auto ll = piece(s.ll, s.left, true, true);
        if (!ul || !ur || !lr || !ll) {
            continue;
        }
        // The lower-left text ends where the lower-left bond starts, its cell over the
        // bond's first pixels so that the bond leaves the letters.
        const int width = advanceOf(labelsOnly(*ll));
        const auto miss = [&](int d) {
            const int end = width - kAlkeneLowerLeftBack - kLowerLeftStep * d;
            return std::abs(end - kLowerLeftBondUnderText);
        };
        // The closest digit first; a text whose letters meet the bond there may still
        // clear it a step or two further.
        std::array<int, 10> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::stable_sort(digits.begin(), digits.end(),
                         [&](int x, int y) { return miss(x) < miss(y); });
        for (std::size_t tried = 0; tried < 3; ++tried) {
            Units units = *ul;
            units.push_back(Unit{"", "", "", m.alkeneSign(), true});
            units.insert(units.end(), ur->begin(), ur->end());
            units.push_back(Unit{"", "", "", ";", true});
            units.insert(units.end(), lr->begin(), lr->end());
            units.push_back(Unit{"", "", "", "," + std::to_string(digits[tried]), true});
            units.insert(units.end(), ll->begin(), ll->end());
            if (!m.endMark().empty()) {
                units.push_back(Unit{"", "", "", m.endMark(), true});
            }
            if (search.offer(m, units)) {
                return search.found();
            }
        }
    }
    return search.result("substituant de la double liaison trop ramifié");
}

// --- Benzene rings ----------------------------------------------------------------

// The atom of `ring` bonded out of it (to a chain or to `other`); -1 when there is none,
// -2 when there are several.
int ringExit(const Molecule& m, const std::vector<int>& ring, const std::vector<int>& other) {
    int exit = -1;
    for (int a : ring) {
        for (int n : m.neighbours(a)) {
            if (!m.inRing[at(n)] || std::find(other.begin(), other.end(), n) != other.end()) {
                if (exit != -1) {
                    return -2;
                }
                exit = a;
            }
        }
    }
    return exit;
}

std::variant<std::string, Failure> layoutTwoRings(const Molecule& m) {
    const auto& first = m.rings[0];
    const auto& second = m.rings[1];
    const int from = ringExit(m, first, second);
    const int to = ringExit(m, second, first);
    if (from == -2 || to == -2) {
        return Failure{"cycle benzénique substitué plusieurs fois"};
    }
    if (from == -1 || to == -1) {
        return Failure{"deux cycles séparés"};
    }
    const std::vector<int> path = pathBetween(m, from, to);
    Units units{Unit{"", "", "", m.ringSign(first), true}};
    std::vector<std::vector<std::string>> texts{{}};
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        const int atom = path[i];
        if (!m.isCarbon(atom) || m.inRing[atom]) {
            return Failure{"chaîne entre les cycles"};
        }
        std::vector<std::string> branchTexts;
        for (int o : m.neighboursBut(atom, {path[i - 1], path[i + 1]})) {
            auto text = branchText(m, o, atom);
            if (!text) {
                return Failure{"chaîne entre les cycles trop ramifiée"};
            }
            branchTexts.push_back(*text);
        }
        units.push_back(Unit{"_", "", "", carbonLabel(m.hydrogens(atom)), true});
        texts.push_back(branchTexts);
    }
    // Two bonds and the ring's width in blanks bring the chain to the left corner of the
    // second ring.
    units.push_back(Unit{"__", "", "", blanksAcross(2 * kRingRadius) + m.ringSign(second), true});
    if (!m.endMark().empty()) {
        units.push_back(Unit{"", "", "", m.endMark(), true});
    }
    texts.emplace_back();
    if (!placeChainBranches(units, texts, false)) {
        return Failure{"chaîne entre les cycles trop ramifiée"};
    }
    auto layout = clearLayout(m, units);
    if (auto* failure = std::get_if<Failure>(&layout)) {
        return noLayout(failure->reason);
    }
    return layout;
}

// In half bonds "_": how long the bond from a ring to the group on its right may grow.
constexpr int kLongestRingBond = 9;

std::variant<std::string, Failure> layoutRing(const Molecule& m) {
    if (m.rings.size() == 2) {
        return layoutTwoRings(m);
    }
    if (m.rings.size() != 1) {
        return Failure{"plus de deux cycles"};
    }
    const auto& ring = m.rings[0];
    const int size = static_cast<int>(ring.size());
    const std::string sign = m.ringSign(ring);
    std::vector<int> substituent(ring.size(), -1);
    // The ring carbon of a cyclic ketone: the "B" written after the ring covers the
    // ring's right corner, so that carbon takes corner V0.
    int ketone = -1;
    for (int i = 0; i < size; ++i) {
        if (m.role[at(ring[at(i)])] == Role::Carbonyl) {
            if (ketone >= 0 || m.glyph[at(ring[at(i)])] != 'B') {
                return Failure{"cycle portant plusieurs groupes carbonyle"};
            }
            ketone = i;
        }
        for (int n : m.neighbours(ring[at(i)])) {
            if (!m.inRing[at(n)]) {
                // A corner's one bond out of the ring is all the picture has room for.
                if (substituent[at(i)] >= 0) {
                    return Failure{"carbone du cycle portant deux substituants"};
                }
                substituent[at(i)] = n;
            }
        }
    }
    // The corners, counted from the right one round the ring, that lie under and over
    // the chain's line, and how far apart the branches that reach them start.
    struct Shape {
        int lowerRight, lowerLeft, left, upperLeft, upperRight;
        double toFirst, toSecond, toRing;
    };
    // The pentagon has no left corner; its left corners lie further left than the
    // hexagon's, its right ones further right.
    const Shape shape =
        size == 6 ? Shape{1, 2, 3, 4, 5, 2.0 * kHalfBondAdvance, kRingRadius, kRingRadius}
                  : Shape{1, 2, -1, 3, 4, 2.0 * kHalfBondAdvance, 1.4 * kRingRadius, kRingRadius};
    LayoutSearch search;
    struct Mapping {
        std::vector<int> corner; // corner k (V0 ... V5) -> ring position
        int score = 0;
    };
    std::vector<Mapping> mappings;
    for (int start = 0; start < size; ++start) {
        for (int direction : {1, -1}) {
            Mapping mapping;
            for (int k = 0; k < size; ++k) {
                mapping.corner.push_back(((start + direction * k) % size + size) % size);
            }
            if (ketone >= 0 && mapping.corner[0] != ketone) {
                continue;
            }
            const int v0 = substituent[at(mapping.corner[0])];
            const int v3 = shape.left >= 0 ? substituent[at(mapping.corner[3])] : -1;
            // The biggest substituent goes on to the right, the left corner next.
            // Branches go above the ring rather than below, as the bank draws them.
            mapping.score = (v0 >= 0 ? 100 * m.subtreeSize(v0, ring[at(mapping.corner[0])]) : 0) +
                            (v3 >= 0 ? 10 : 0) +
                            (substituent[at(mapping.corner[at(shape.upperLeft)])] >= 0 ? 1 : 0) +
                            (substituent[at(mapping.corner[at(shape.upperRight)])] >= 0 ? 1 : 0);
            mappings.push_back(mapping);
        }
    }
    std::stable_sort(mappings.begin(), mappings.end(),
                     [](const auto& x, const auto& y) { return x.score > y.score; });
    // Chains in the corners' branches, and H2N at the left corner, only once every drawing
    // without them failed: molecules drawn before keep their codes.
    for (const bool chains : {false, true}) {
        for (const auto& mapping : mappings) {
            auto at = [&](int k) { return k >= 0 ? substituent[mapping.corner[k]] : -1; };
            auto atomAt = [&](int k) { return ring[mapping.corner[k]]; };
            bool laterLayout = false;
            auto branch = [&](int k) -> std::optional<std::string> {
                if (at(k) < 0) {
                    return std::string();
                }
                auto text = branchText(m, at(k), atomAt(k));
                if (text || !chains) {
                    return text;
                }
                laterLayout = true;
                return branchChainText(m, at(k), atomAt(k));
            };
            const auto v1 = branch(shape.lowerRight);
            const auto v2 = branch(shape.lowerLeft);
            const auto v4 = branch(shape.upperLeft);
            const auto v5 = branch(shape.upperRight);
            if (!v1 || !v2 || !v4 || !v5) {
                continue;
            }
            Units units;
            if (const int left = shape.left; at(left) >= 0) {
                const auto text = branchText(m, at(left), atomAt(left));
                if (text == "CH3") {
                    units.push_back(Unit{"", "", "", "H3C", true});
                } else if (chains && text == "N") {
                    // Read as NH2 as H3C is read as CH3: the amino group's N takes the bond.
                    units.push_back(Unit{"", "", "", "H2N", true});
                    laterLayout = true;
                } else {
                    if (auto chain = sideChain(m, at(left), atomAt(left), true, false)) {
                        units = chain->units;
                    } else if (auto piece = m.principal != nullptr
                                                ? groupPiece(m, at(left), atomAt(left), true, false)
                                                : std::nullopt) {
                        units = *piece;
                    } else {
                        continue;
                    }
                }
            }
            if (chains != laterLayout) {
                continue;
            }
            const bool branches = !v1->empty() || !v2->empty() || !v4->empty() || !v5->empty();
            if (units.empty() && !branches && (at(0) >= 0 || ketone >= 0)) {
                units.push_back(Unit{"", "", "", sign, true});
            } else if (!branches) {
                // Blanks across the width of the ring, whose left corner the bonds then reach.
                units.push_back(Unit{units.empty() ? "" : "__", "", "",
                                     blanksAcross(2 * kRingRadius) + sign, true});
            } else {
                // Blanks as wide as the two half bonds that would lead in, then blanks from one
                // corner above the ring to the next, then to the ring's right corner.
                const std::string start = units.empty() ? blanksAcross(shape.toFirst) : "__";
                units.push_back(Unit{start, *v4, *v2, "", false});
                units.push_back(Unit{blanksAcross(shape.toSecond), *v5, *v1, "", false});
                units.push_back(Unit{blanksAcross(shape.toRing), "", "", sign, true});
            }
            if (ketone >= 0) {
                units.push_back(Unit{"", "", "", "B", true});
            }
            if (at(0) >= 0) {
                std::optional<Units> right;
                if (auto chain = sideChain(m, at(0), atomAt(0), false, false)) {
                    right = chain->units;
                } else if (m.principal != nullptr) {
                    right = groupPiece(m, at(0), atomAt(0), false, false);
                }
                if (!right) {
                    continue;
                }
                right->front().join = "_";
                units.insert(units.end(), right->begin(), right->end());
            }
            if (!m.endMark().empty()) {
                units.push_back(Unit{"", "", "", m.endMark(), true});
            }
            if (search.offer(m, units)) {
                return search.found();
            }
            // A chain above or below a corner reaches past the ring's right corner, where
            // a carbonyl glyph's O and H stand: a longer bond takes the group beyond it.
            for (std::size_t right = units.size() - 1; chains && right > 0; --right) {
                if (units[right].join == "_" && units[right - 1].label == sign) {
                    for (int bonds = 2; bonds <= kLongestRingBond; ++bonds) {
                        units[right].join = std::string(static_cast<std::size_t>(bonds), '_');
                        if (search.offer(m, units)) {
                            return search.found();
                        }
                    }
                    break;
                }
            }
        }
    }
    return search.result("substituant du cycle trop ramifié");
}

// --- What the molecule is -----------------------------------------------------------

// The oxygen of the C=O on `carbon`.
int oxoOf(const MoleculeGraph& graph, int carbon) {
    for (const auto& neighbour : graph.neighbors[at(carbon)]) {
        if (neighbour.order == 2 && graph.element[at(neighbour.atom)] == 8) {
            return neighbour.atom;
        }
    }
    return -1;
}

// How the namer's groups are drawn: a group on a C=O is the glyph of its carbon, which
// takes in what the carbon carries; the chain goes on after the O of an ester and the N
// of an amide. Fails where the drawing language has no sign for the molecule.
std::optional<Failure> assignRoles(Molecule& m) {
    const MoleculeGraph& graph = m.graph;
    const auto count = at(graph.size());
    m.role.assign(count, Role::Plain);
    m.glyph.assign(count, 0);
    m.inRing.assign(count, false);
    for (const auto& ring : m.mol.getRingInfo()->atomRings()) {
        for (const int atom : ring) {
            m.inRing[at(atom)] = true;
        }
        m.rings.push_back(ring);
    }
    std::set<char> marks;
    for (const Group& group : m.groups) {
        const GroupTraits& traits = traitsOf(group.kind);
        if (!traits.carbonylGlyph()) {
            continue;
        }
        if (group.kind == GroupKind::AcylHalide && m.symbol(group.heteroatom) != "Cl") {
            return Failure{"groupe carbonyle lié à " + m.symbol(group.heteroatom)};
        }
        for (const int carbon : {group.carbon, group.partner}) {
            if (carbon < 0 ||
                (carbon == group.partner && traits.place != GlyphPlace::JoinsTwoAcyls)) {
                continue;
            }
            m.role[at(carbon)] = Role::Carbonyl;
            m.role[at(oxoOf(graph, carbon))] = Role::Absorbed;
            m.glyph[at(carbon)] = traits.mark;
        }
        if (group.heteroatom != oxoOf(graph, group.carbon)) {
            m.role[at(group.heteroatom)] = traits.place == GlyphPlace::BeforeHeteroatom
                                               ? Role::ChainHeteroatom
                                               : Role::Absorbed;
        }
        marks.insert(traits.mark);
    }
    bool alkene = false;
    bool halogen = false;
    for (int atom = 0; atom < graph.size(); ++atom) {
        halogen = halogen || graph.isHalogen(atom);
        for (const auto& neighbour : graph.neighbors[at(atom)]) {
            alkene = alkene || (neighbour.order == 2 && graph.element[at(atom)] == 6 &&
                                graph.element[at(neighbour.atom)] == 6);
        }
    }
    m.alkene = alkene;
    // A C=C or a benzene ring beside a characteristic group is drawn by the signs that
    // mark no family, so the molecule lies in its principal group's family alone.
    if (m.groups.empty() && alkene) {
        marks.insert(kAlkeneMark);
    }
    const bool benzene = std::any_of(m.rings.begin(), m.rings.end(),
                                     [&](const auto& ring) { return m.benzene(ring); });
    if (m.groups.empty() && benzene) {
        marks.insert(kBenzeneMark);
    }
    if (!m.groups.empty()) {
        const auto senior =
            std::min_element(m.groups.begin(), m.groups.end(),
                             [](const Group& a, const Group& b) { return a.kind < b.kind; });
        m.principal = &traitsOf(senior->kind);
        m.familyMark = m.principal->mark;
    } else {
        m.familyMark = benzene   ? kBenzeneMark
                       : alkene  ? kAlkeneMark
                       : halogen ? kHalogenoalkaneMark
                                 : kAlkaneMark;
    }
    marks.insert(m.familyMark);
    if (marks.size() > 1) {
        return Failure{"serait à la fois dans " + shippedFamilyLabels(marks)};
    }
    return std::nullopt;
}

} // namespace

std::string refusalText(const CannotDraw& refusal) {
    return (refusal.outsideProgramme ? "hors du champ : " : "ne peut être dessiné : ") +
           refusal.reason;
}

std::variant<std::string, CannotDraw> writeCode(const RDKit::ROMol& mol) {
    Molecule m{mol, {}, {}, {}, {}, kAlkaneMark, nullptr, {}, {}, false, {}};
    try {
        m.graph = readMoleculeGraph(mol);
        m.groups = findGroups(m.graph);
    } catch (const Unnamable& outside) {
        return CannotDraw{outside.reason, true};
    }
    if (auto failure = assignRoles(m)) {
        return CannotDraw{failure->reason};
    }
    RDKit::RWMol flat(mol);
    for (auto* atom : flat.atoms()) {
        atom->setChiralTag(RDKit::Atom::CHI_UNSPECIFIED);
    }
    m.drawnSmiles = canonicalSmiles(flat);
    std::variant<std::string, Failure> layout;
    if (m.principal != nullptr && m.principal->place == GlyphPlace::JoinsTwoAcyls) {
        layout = layoutAnhydride(m);
    } else if (!m.rings.empty() && m.alkene) {
        layout = Failure{"cycle et double liaison C=C dans la même molécule"};
    } else if (!m.rings.empty()) {
        layout = layoutRing(m);
    } else if (m.alkene) {
        layout = layoutAlkene(m);
    } else {
        const bool drawnMark = m.principal != nullptr && m.principal->markDrawn;
        layout = layoutChain(m, drawnMark ? std::string() : std::string(1, m.familyMark));
    }
    if (auto* failure = std::get_if<Failure>(&layout)) {
        return CannotDraw{failure->reason};
    }
    return std::get<std::string>(layout);
}

} // namespace velinor::chem
