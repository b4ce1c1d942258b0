#include "chem/code_layout.h"

#include "core/drawing/drawing_surface.h"
#include "core/drawing/formula_metrics.h"
#include "core/drawing/glyph_dimensions.h"

#include <cmath>
#include <utility>

namespace velinor::chem::writer {

namespace {

std::string branchSign(BranchRole role) {
    for (const LanguageSign& sign : kDrawingLanguage) {
        if (sign.inBranch == role && !sign.characters.empty()) {
            return std::string(1, sign.characters.front());
        }
    }
    return {};
}

// A text hung one step further out, written before the atom it hangs from.
std::string outward(const std::string& text) {
    return branchSign(BranchRole::OpenOuterBranch) + text +
           branchSign(BranchRole::CloseOuterBranch);
}

bool plainCarbon(const Molecule& m, int atom) {
    return m.isCarbon(atom) && !m.inRing[at(atom)] && m.role[at(atom)] == Role::Plain;
}

// The one text that hangs further out from `atom`, or nothing when `others` holds more
// than one or a group too big for a text; "" when none hangs.
std::optional<std::string> outwardText(const Molecule& m, int atom,
                                       const std::vector<int>& others) {
    if (others.empty()) {
        return std::string();
    }
    if (others.size() > 1) {
        return std::nullopt;
    }
    auto text = branchText(m, others[0], atom);
    if (!text) {
        return std::nullopt;
    }
    return outward(*text);
}

// How the run of a group may go on from `atom`: through each neighbour but `before`
// (or nowhere, -1, the run ending there), with the text the others hang further out.
std::vector<std::pair<int, std::string>> continuations(const Molecule& m, int atom,
                                                       int before) {
    const auto further = m.neighboursBut(atom, {before});
    std::vector<int> nexts = further;
    nexts.push_back(-1);
    std::vector<std::pair<int, std::string>> ways;
    for (int next : nexts) {
        std::vector<int> others;
        for (int n : further) {
            if (n != next) {
                others.push_back(n);
            }
        }
        if (auto hung = outwardText(m, atom, others)) {
            ways.emplace_back(next, std::move(*hung));
        }
    }
    return ways;
}

// The ways of writing, to the right of the atom before it, the straight run of the group
// that starts at `atom`: each piece begins with its bond.
std::vector<std::string> rightArms(const Molecule& m, int atom, int before) {
    const std::string bond = branchSign(BranchRole::HalfBond);
    if (!plainCarbon(m, atom)) {
        // A bond before an "I" would run on past its narrow text.
        auto text = branchText(m, atom, before);
        if (!text || m.isCarbon(atom) || m.symbol(atom) == "I") {
            return {};
        }
        return {bond + *text};
    }
    std::vector<std::string> arms;
    for (const auto& [next, hung] : continuations(m, atom, before)) {
        const std::string piece = bond + hung + carbonLabel(m.hydrogens(atom));
        if (next == -1) {
            arms.push_back(piece);
            continue;
        }
        for (const std::string& rest : rightArms(m, next, atom)) {
            arms.push_back(piece + rest);
        }
    }
    return arms;
}

// The same to the left: each piece ends with its bond, the group's end first.
std::vector<std::string> leftArms(const Molecule& m, int atom, int before) {
    const std::string bond = branchSign(BranchRole::HalfBond);
    if (!plainCarbon(m, atom)) {
        if (m.isCarbon(atom) || !m.neighboursBut(atom, {before}).empty() ||
            m.role[at(atom)] != Role::Plain) {
            return {};
        }
        // Written as text: in a branch an "N" would draw NH2 and an "o" no bond.
        if (m.symbol(atom) == "O" && m.hydrogens(atom) == 1) {
            return {"HO" + bond};
        }
        if (m.isHalogen(atom)) {
            return {m.symbol(atom) + bond};
        }
        return {};
    }
    std::vector<std::string> arms;
    for (const auto& [next, hung] : continuations(m, atom, before)) {
        // A methyl that ends the run on the left is written H3C, its C by the bond.
        const int h = m.hydrogens(atom);
        const std::string piece =
            hung + (next == -1 && h == 3 ? std::string("H3C") : carbonLabel(h)) + bond;
        if (next == -1) {
            arms.push_back(piece);
            continue;
        }
        for (const std::string& rest : leftArms(m, next, atom)) {
            arms.push_back(rest + piece);
        }
    }
    return arms;
}

// How far the pen moves on while a branch writes `text`; what hangs further out does
// not move it.
int branchAdvance(const std::string& text) {
    int advance = 0;
    int depth = 0;
    for (const char c : text) {
        const BranchRole role = signOf(c).inBranch;
        if (role == BranchRole::OpenOuterBranch) {
            ++depth;
        } else if (role == BranchRole::CloseOuterBranch) {
            --depth;
        } else if (depth > 0) {
            continue;
        } else if (role == BranchRole::HalfBond) {
            advance += kHalfBondAdvance;
        } else if (role == BranchRole::Subscript) {
            advance += formulaTextWidth(std::string(1, c), kSubscriptFontPoints);
        } else {
            advance += formulaTextWidth(std::string(1, c), kFormulaFontPoints);
        }
    }
    return advance;
}

} // namespace

std::vector<std::string> cornerGroupTexts(const Molecule& m, int root, int parent) {
    std::vector<std::string> texts;
    if (!plainCarbon(m, root)) {
        return texts;
    }
    const auto further = m.neighboursBut(root, {parent});
    if (further.size() > 3) {
        return texts;
    }
    // Each atom bonded on goes right, left or further out, one of each at most: the
    // fewest going left first, since the pen must go back for them.
    std::vector<int> choices = further;
    while (choices.size() < 3) {
        choices.push_back(-1);
    }
    std::sort(choices.begin(), choices.end());
    std::vector<std::string> withLeft;
    do {
        const int right = choices[0];
        const int left = choices[1];
        const int out = choices[2];
        const auto hung = outwardText(m, root, out == -1 ? std::vector<int>{} : std::vector{out});
        if (!hung) {
            continue;
        }
        const std::vector<std::string> rights =
            right == -1 ? std::vector<std::string>{""} : rightArms(m, right, root);
        const std::vector<std::string> lefts =
            left == -1 ? std::vector<std::string>{""} : leftArms(m, left, root);
        for (const std::string& l : lefts) {
            const long back = std::lround(static_cast<double>(branchAdvance(l)) / blankWidth());
            const std::string start =
                std::string(static_cast<std::size_t>(back), branchSign(BranchRole::BackByBlank)[0]);
            for (const std::string& r : rights) {
                const std::string text = start + l + *hung + carbonLabel(m.hydrogens(root)) + r;
                (l.empty() ? texts : withLeft).push_back(text);
            }
        }
    } while (std::next_permutation(choices.begin(), choices.end()));
    // A straight run to the right reads as the chain it is, with the smaller group hung out.
    auto hungWidth = [](const std::string& text) {
        const auto open = text.find(branchSign(BranchRole::OpenOuterBranch));
        return open == std::string::npos
                   ? std::size_t{0}
                   : text.find(branchSign(BranchRole::CloseOuterBranch), open) - open;
    };
    for (auto* ways : {&texts, &withLeft}) {
        std::stable_sort(ways->begin(), ways->end(), [&](const auto& a, const auto& b) {
            return hungWidth(a) < hungWidth(b);
        });
    }
    texts.insert(texts.end(), withLeft.begin(), withLeft.end());
    return texts;
}

} // namespace velinor::chem::writer
