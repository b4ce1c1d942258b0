#include "chem/input_limits.h"

#include <GraphMol/MolOps.h>
#include <GraphMol/RingInfo.h>

#include <algorithm>

#include <deque>
#include <utility>
#include <vector>

namespace velinor::chem {

namespace {

bool isChainCarbon(const RDKit::Atom& atom) {
    return atom.getAtomicNum() == 6 &&
           !atom.getOwningMol().getRingInfo()->numAtomRings(atom.getIdx());
}

// The chain carbon farthest from `start` within its tree, and how many carbons lie on
// the way, `start` and that one included.
std::pair<unsigned, int> farthest(const RDKit::ROMol& mol, unsigned start,
                                  std::vector<int>& seenInRound, int round) {
    std::deque<std::pair<unsigned, int>> queue{{start, 1}};
    seenInRound[start] = round;
    std::pair<unsigned, int> far{start, 1};
    while (!queue.empty()) {
        const auto [atom, length] = queue.front();
        queue.pop_front();
        if (length > far.second) {
            far = {atom, length};
        }
        for (const auto* neighbour : mol.atomNeighbors(mol.getAtomWithIdx(atom))) {
            const unsigned next = neighbour->getIdx();
            if (seenInRound[next] != round && isChainCarbon(*neighbour)) {
                seenInRound[next] = round;
                queue.emplace_back(next, length + 1);
            }
        }
    }
    return far;
}

} // namespace

std::optional<std::string> codeBeyondLimits(std::string_view code) {
    if (code.size() > kMaxCodeLength) {
        return "code de " + std::to_string(code.size()) + " caractères : aucun code de plus de " +
               std::to_string(kMaxCodeLength) + " caractères ne tient dans l'image";
    }
    return std::nullopt;
}

std::optional<std::string> smilesBeyondLimits(std::string_view smiles) {
    if (smiles.size() > kMaxSmilesLength) {
        return "SMILES de " + std::to_string(smiles.size()) +
               " caractères : trop grand pour une molécule du programme de lycée (au plus " +
               std::to_string(kMaxSmilesLength) + ")";
    }
    return std::nullopt;
}

std::optional<std::string> moleculeBeyondLimits(const RDKit::ROMol& mol) {
    const int heavy = static_cast<int>(mol.getNumHeavyAtoms());
    if (heavy > kMaxHeavyAtoms) {
        return std::to_string(heavy) +
               " atomes autres que l'hydrogène : plus qu'une molécule du "
               "programme de lycée (au plus " +
               std::to_string(kMaxHeavyAtoms) + ")";
    }
    return std::nullopt;
}

std::optional<std::string> chainBeyondPicture(const RDKit::ROMol& mol) {
    if (!mol.getRingInfo()->isInitialized()) {
        RDKit::MolOps::findSSSR(mol);
    }
    // Carbons outside rings form trees; the longest chain of a tree runs between the
    // carbon farthest from any one of its carbons and the carbon farthest from that one.
    std::vector<int> seen(mol.getNumAtoms(), 0);
    std::vector<int> seenAgain(mol.getNumAtoms(), 0);
    int longest = 0;
    int round = 0;
    for (const auto* atom : mol.atoms()) {
        if (seen[atom->getIdx()] != 0 || !isChainCarbon(*atom)) {
            continue;
        }
        const auto end = farthest(mol, atom->getIdx(), seen, -1).first;
        longest = std::max(longest, farthest(mol, end, seenAgain, ++round).second);
    }
    if (longest > kMaxChainCarbons) {
        return "chaîne de " + std::to_string(longest) + " carbones : l'image n'en tient que " +
               std::to_string(kMaxChainCarbons);
    }
    return std::nullopt;
}

std::optional<std::string> drawingBeyondLimits(const RDKit::ROMol& mol) {
    if (auto beyond = moleculeBeyondLimits(mol)) {
        return beyond;
    }
    return chainBeyondPicture(mol);
}

} // namespace velinor::chem
