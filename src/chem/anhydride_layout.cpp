#include "chem/code_layout.h"

#include "core/drawing/glyph_dimensions.h"

namespace velinor::chem::writer {

namespace {

// The ways of writing one acyl chain, toward its C=O. The first is the only one the
// first codes were written with; the others come after it, so a molecule drawn before
// keeps its code: a chain that ends before its last group (HO or NH2 hanging from its
// first carbon, CHCl2), a chain through an oxo or formyl C=O, a bare ring.
std::vector<Units> acylSides(const Molecule& m, int carbonyl, int bridge, bool preferBelow) {
    const auto rest = m.neighboursBut(carbonyl, {bridge});
    if (rest.empty()) {
        return {Units{Unit{"", "", "", "H", true}}};
    }
    std::vector<Units> sides;
    if (auto side = sideChain(m, rest[0], carbonyl, true, preferBelow)) {
        sides.push_back(std::move(side->units));
    }
    if (auto side = sideChain(m, rest[0], carbonyl, true, preferBelow, true)) {
        sides.push_back(std::move(side->units));
    }
    if (auto piece = groupPiece(m, rest[0], carbonyl, true, preferBelow)) {
        sides.push_back(std::move(*piece));
    }
    if (m.inRing[at(rest[0])]) {
        if (auto ring = bareRingSign(m, rest[0], carbonyl)) {
            sides.push_back(Units{Unit{"", "", "", *ring, true}});
        }
    }
    return sides;
}

// In half bonds "_": how long the bond from the upper chain to its C=O may grow.
constexpr int kLongestAnhydrideBond = 4;

// The two acyl sides trade lines, the picture mirrored top to bottom: what hung above a
// chain hangs below it.
void tradeLines(Units& upper, Units& lower, int& upperWidth, int& lowerWidth) {
    std::swap(upper, lower);
    std::swap(upperWidth, lowerWidth);
    for (Units* side : {&upper, &lower}) {
        for (Unit& unit : *side) {
            std::swap(unit.above, unit.below);
        }
    }
}

std::optional<std::string> layoutSides(const Molecule& m, Units upper, Units lower,
                                       std::optional<Failure>& first) {
    int upperWidth = advanceOf(labelsOnly(upper));
    int lowerWidth = advanceOf(labelsOnly(lower));
    if (lowerWidth > upperWidth) {
        tradeLines(upper, lower, upperWidth, lowerWidth);
    }
    // The lower chain ends under the upper one: blanks make up the difference.
    // A branch below the upper chain's last carbon comes close to the lower C=O and hangs
    // over the lower line's blanks, whose cells would hide it: a longer bond takes the
    // upper C=O away from it, and the lower chain trades blanks for a longer bond.
    const int blanksPerBond = kHalfBondAdvance / blankWidth();
    for (int upperBonds = 1; upperBonds <= kLongestAnhydrideBond; ++upperBonds) {
        const int longer = (upperBonds - 1) * kHalfBondAdvance;
        // Rounded to the nearest blank.
        const int blanks = (upperWidth + longer - lowerWidth + blankWidth() / 2) / blankWidth();
        for (int bonds = 1; blanks - (bonds - 1) * blanksPerBond >= 0; ++bonds) {
            const auto left = static_cast<std::size_t>(blanks - (bonds - 1) * blanksPerBond);
            Units units = upper;
            units.push_back(
                Unit{std::string(static_cast<std::size_t>(upperBonds), '_'), "", "", "D", true});
            units.push_back(Unit{"", "", "", std::string(left, ' '), true});
            units.insert(units.end(), lower.begin(), lower.end());
            units.push_back(
                Unit{std::string(static_cast<std::size_t>(bonds), '_'), "", "", "", true});
            auto layout = clearLayout(m, units);
            if (auto* code = std::get_if<std::string>(&layout)) {
                return std::move(*code);
            }
            if (!first) {
                first = std::get<Failure>(layout);
            }
        }
    }
    return std::nullopt;
}

// Above, the bond would rise beside the narrow "I", which then reads as "I|".
void iodineBelow(Units& units) {
    for (Unit& unit : units) {
        if (unit.above == "I" && unit.below != "I") {
            std::swap(unit.above, unit.below);
        }
        unit.flippable = unit.flippable && unit.below != "I";
    }
}

// The wider chain below, when its branches clash with the C=O below it: the upper
// chain starts after blanks, so that its C=O stands where the lower chain ends.
std::optional<std::string> layoutWiderBelow(const Molecule& m, Units upper, Units lower) {
    int upperWidth = advanceOf(labelsOnly(upper));
    int lowerWidth = advanceOf(labelsOnly(lower));
    if (lowerWidth < upperWidth) {
        tradeLines(upper, lower, upperWidth, lowerWidth);
    }
    iodineBelow(upper);
    iodineBelow(lower);
    for (int bonds = 1; bonds <= kLongestAnhydrideBond; ++bonds) {
        const int longer = (bonds - 1) * kHalfBondAdvance;
        const int blanks = (lowerWidth + longer - upperWidth + blankWidth() / 2) / blankWidth();
        Units units{Unit{"", "", "", std::string(static_cast<std::size_t>(blanks), ' '), true}};
        units.insert(units.end(), upper.begin(), upper.end());
        units.push_back(Unit{"_", "", "", "D", true});
        units.insert(units.end(), lower.begin(), lower.end());
        units.push_back(Unit{std::string(static_cast<std::size_t>(bonds), '_'), "", "", "", true});
        auto layout = clearLayout(m, units);
        if (auto* code = std::get_if<std::string>(&layout)) {
            return std::move(*code);
        }
    }
    return std::nullopt;
}

} // namespace

std::variant<std::string, Failure> layoutAnhydride(const Molecule& m) {
    std::vector<int> carbonyls;
    int bridge = -1;
    for (const Group& group : m.groups) {
        if (traitsOf(group.kind).place != GlyphPlace::JoinsTwoAcyls) {
            continue;
        }
        // The glyph draws one anhydride: its chains leave the picture's middle both ways.
        if (!carbonyls.empty()) {
            return Failure{"plusieurs groupes " + groupName(group.kind)};
        }
        carbonyls = {group.carbon, group.partner};
        bridge = group.heteroatom;
    }
    const auto upperSides = acylSides(m, carbonyls[0], bridge, false);
    const auto lowerSides = acylSides(m, carbonyls[1], bridge, true);
    if (upperSides.empty() || lowerSides.empty()) {
        return Failure{"chaîne acyle trop ramifiée"};
    }
    std::optional<Failure> first;
    for (const Units& upperSide : upperSides) {
        for (const Units& lowerSide : lowerSides) {
            auto layout = layoutSides(m, upperSide, lowerSide, first);
            if (layout) {
                return *layout;
            }
        }
    }
    for (const Units& upperSide : upperSides) {
        for (const Units& lowerSide : lowerSides) {
            if (auto layout = layoutWiderBelow(m, upperSide, lowerSide)) {
                return *layout;
            }
        }
    }
    return noLayout(first->reason);
}

} // namespace velinor::chem::writer
