#include "chem/code_layout.h"

#include "core/drawing/glyph_dimensions.h"

#include <algorithm>

namespace velinor::chem::writer {

namespace {

// The ring of `m` that holds `atom`, or nothing when it is in none or in two.
const std::vector<int>* ringOf(const Molecule& m, int atom) {
    const std::vector<int>* found = nullptr;
    for (const auto& ring : m.rings) {
        if (std::find(ring.begin(), ring.end(), atom) != ring.end()) {
            if (found != nullptr) {
                return nullptr;
            }
            found = &ring;
        }
    }
    return found;
}

} // namespace

std::optional<Units> ringPiece(const Molecule& m, int root, int parent, bool leading,
                               bool below) {
    const std::vector<int>* ring = ringOf(m, root);
    if (ring == nullptr) {
        return std::nullopt;
    }
    // The ring's one bond out of it goes to `parent`: a corner of its own carrying
    // anything else would need the room of the ring's own layout.
    for (int atom : *ring) {
        for (int n : m.neighbours(atom)) {
            if (std::find(ring->begin(), ring->end(), n) == ring->end() &&
                !(atom == root && n == parent)) {
                return std::nullopt;
            }
        }
    }
    // On the chain a ring stands on its right corner, which is where a bond from the
    // left reaches a hexagon's left corner only; the pentagon has none. The bond that
    // comes from above the chain's line meets neither a ring's right corner nor its
    // sides: nothing stands there.
    const bool reachedFromLeft = !leading;
    if ((reachedFromLeft && ring->size() != 6) || (leading && !below)) {
        return std::nullopt;
    }
    // Blanks across the ring's width: from the left its left corner takes the bond, and
    // before a bond to the right its right corner stands where they end.
    return Units{Unit{"", "", "", blanksAcross(2 * kRingRadius) + m.ringSign(*ring), true}};
}

} // namespace velinor::chem::writer
