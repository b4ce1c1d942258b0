#include "chem/code_layout.h"

#include "core/drawing/glyph_dimensions.h"

namespace velinor::chem::writer {

namespace {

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
            return Failure{"plusieurs groupes " + std::string(traitsOf(group.kind).name)};
        }
        carbonyls = {group.carbon, group.partner};
        bridge = group.heteroatom;
    }
    auto upperSide = acylSide(m, carbonyls[0], bridge, false);
    auto lowerSide = acylSide(m, carbonyls[1], bridge, true);
    if (!upperSide || !lowerSide) {
        return Failure{"chaîne acyle trop ramifiée"};
    }
    Units upper = std::move(*upperSide);
    Units lower = std::move(*lowerSide);
    int upperWidth = advanceOf(labelsOnly(upper));
    int lowerWidth = advanceOf(labelsOnly(lower));
    if (lowerWidth > upperWidth) {
        std::swap(upper, lower);
        std::swap(upperWidth, lowerWidth);
        for (Unit& unit : upper) {
            std::swap(unit.above, unit.below);
        }
        for (Unit& unit : lower) {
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
            Units units = upper;
            units.push_back(
                Unit{std::string(static_cast<std::size_t>(upperBonds), '_'), "", "", "D", true});
            units.push_back(Unit{"", "", "", std::string(left, ' '), true});
            units.insert(units.end(), lower.begin(), lower.end());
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

} // namespace velinor::chem::writer
