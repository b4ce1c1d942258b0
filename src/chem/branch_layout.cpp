#include "chem/code_layout.h"

#include <algorithm>
#include <map>

namespace velinor::chem::writer {

GlyphPlace groupPlace(char mark) {
    for (const GroupTraits& row : kGroupTable) {
        if (row.mark == mark) {
            return row.place;
        }
    }
    return GlyphPlace::None;
}

std::string chainBond(const Molecule& m, int a, int b) {
    for (const auto& neighbour : m.graph.neighbors[at(a)]) {
        if (neighbour.atom == b && neighbour.order == 2) {
            return std::string(1, chainSign(ChainRole::InlineDoubleBond));
        }
    }
    return std::string(1, chainSign(ChainRole::HalfBond));
}

std::string carbonLabel(int hydrogens) {
    return hydrogens == 0 ? "C" : hydrogens == 1 ? "CH" : "CH" + std::to_string(hydrogens);
}

bool isAlkylText(const std::string& text) {
    return text == "CH3" || text == "C2H5";
}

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

// For the groups that one text cannot write: a branch so wide may cross the picture,
// which the writer's check then refuses.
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

namespace {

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

} // namespace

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

// A ring atom ends the walk: round a ring it would never end, and no chain goes through it.
std::vector<int> leavesFrom(const Molecule& m, int root, int parent) {
    std::vector<int> leaves;
    const auto further = m.inRing[at(root)] ? std::vector<int>{} : m.neighboursBut(root, {parent});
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

// In a tree the path from root to leaf never goes back through the parent.
std::vector<int> pathAway(const Molecule& m, int root, int parent, int leaf) {
    std::vector<int> path = pathBetween(m, root, leaf);
    if (path.size() > 1 && path[1] == parent) {
        return {};
    }
    return path;
}

std::optional<std::string> bareRingSign(const Molecule& m, int atom, int parent) {
    for (const auto& ring : m.rings) {
        if (std::find(ring.begin(), ring.end(), atom) == ring.end()) {
            continue;
        }
        for (int corner : ring) {
            for (int n : m.neighbours(corner)) {
                const bool inThisRing = std::find(ring.begin(), ring.end(), n) != ring.end();
                if (!inThisRing && !(corner == atom && n == parent)) {
                    return std::nullopt;
                }
            }
        }
        return m.ringSign(ring);
    }
    return std::nullopt;
}

namespace {

// The carbons of the tree that hangs from `root`, away from `parent`, up to the first
// atom of each of its rings.
void treeCarbons(const Molecule& m, int root, int parent, std::vector<int>& carbons) {
    if (!m.isCarbon(root)) {
        return;
    }
    carbons.push_back(root);
    if (m.inRing[at(root)]) {
        return;
    }
    for (int n : m.neighboursBut(root, {parent})) {
        treeCarbons(m, n, root, carbons);
    }
}

// The units of `path` written as a side chain; when `hungEnd`, the atoms beyond its last
// one hang from it, as a text or a straight chain of "^" bonds; when `ringEnd`, it may
// end at a bare ring.
std::optional<Units> sideChainUnits(const Molecule& m, const std::vector<int>& path, int parent,
                                    bool leading, bool preferBelow, bool hungEnd,
                                    bool ringEnd = false) {
    Units units;
    std::vector<std::vector<std::string>> texts;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const int atom = path[i];
        const int before = i == 0 ? parent : path[i - 1];
        const int after = i + 1 < path.size() ? path[i + 1] : -1;
        Unit unit;
        std::vector<std::string> branchTexts;
        // An "I" is narrower than the bond written before it: the bond would run on
        // past it, so iodine hangs as a branch unless it stands alone.
        if (!hungEnd && m.isHalogen(atom) && after == -1 &&
            (i == 0 || (m.hydrogens(before) >= 2 && m.symbol(atom) != "I"))) {
            unit.label = m.halogenText(atom);
        } else if (ringEnd && m.inRing[at(atom)] && after == -1 && i > 0 &&
                   bareRingSign(m, atom, before)) {
            unit.label = *bareRingSign(m, atom, before);
        } else if (m.isCarbon(atom) && !m.inRing[atom] && m.role[atom] == Role::Plain) {
            unit.label = carbonLabel(m.hydrogens(atom));
            for (int n : m.neighboursBut(atom, {before, after})) {
                auto text = branchText(m, n, atom);
                if (!text && hungEnd && after == -1) {
                    text = branchChainText(m, n, atom);
                }
                if (!text) {
                    return std::nullopt;
                }
                branchTexts.push_back(*text);
            }
        } else {
            return std::nullopt;
        }
        units.push_back(unit);
        texts.push_back(branchTexts);
    }
    if (leading) {
        std::reverse(units.begin(), units.end());
        std::reverse(texts.begin(), texts.end());
    }
    for (std::size_t i = 1; i < units.size(); ++i) {
        units[i].join = leading ? chainBond(m, path[units.size() - i], path[units.size() - i - 1])
                                : chainBond(m, path[i - 1], path[i]);
    }
    if (!placeChainBranches(units, texts, preferBelow)) {
        return std::nullopt;
    }
    if (hungEnd) {
        // Above, the bond would rise beside the narrow "I", which then reads as "I|".
        for (Unit& unit : units) {
            if (unit.above == "I" && unit.below.empty()) {
                std::swap(unit.above, unit.below);
                unit.flippable = false;
            }
        }
    }
    return units;
}

} // namespace

std::optional<SideChain> sideChain(const Molecule& m, int root, int parent, bool leading,
                                   bool preferBelow, bool anyEnd) {
    std::optional<SideChain> best;
    std::vector<int> ends = leavesFrom(m, root, parent);
    if (anyEnd) {
        ends.clear();
        treeCarbons(m, root, parent, ends);
    }
    for (int leaf : ends) {
        const std::vector<int> path = pathAway(m, root, parent, leaf);
        if (path.empty()) {
            continue;
        }
        auto units = sideChainUnits(m, path, parent, leading, preferBelow, false, anyEnd);
        if (units && (!best || static_cast<int>(path.size()) > best->length)) {
            best = SideChain{std::move(*units), static_cast<int>(path.size())};
        }
    }
    return best;
}

std::vector<Units> hungSideChains(const Molecule& m, int root, int parent, bool leading,
                                  bool preferBelow) {
    std::vector<std::pair<std::size_t, Units>> found;
    std::set<std::string> seen;
    for (int leaf : leavesFrom(m, root, parent)) {
        const std::vector<int> path = pathAway(m, root, parent, leaf);
        for (std::size_t length = path.size(); length-- > 1;) {
            const std::vector<int> shorter(path.begin(), path.begin() + static_cast<long>(length));
            auto units = sideChainUnits(m, shorter, parent, leading, preferBelow, true);
            if (units && seen.insert(labelsOnly(*units) + "|" + compose(*units, 0, 0)).second) {
                found.emplace_back(length, std::move(*units));
            }
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Units> result;
    for (auto& one : found) {
        result.push_back(std::move(one.second));
    }
    return result;
}

} // namespace velinor::chem::writer
