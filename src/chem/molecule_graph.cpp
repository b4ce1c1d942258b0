#include "chem/molecule_graph.h"

#include "chem/name_assembly.h"
#include "chem/programme_elements.h"

#include <CIPLabeler/CIPLabeler.h>
#include <GraphMol/MolOps.h>
#include <GraphMol/PeriodicTable.h>
#include <GraphMol/RingInfo.h>
#include <GraphMol/new_canon.h>

#include <algorithm>
#include <set>

namespace velinor::chem {

namespace {

void checkAtoms(const RDKit::ROMol& mol) {
    if (mol.getNumAtoms() == 0) {
        unnamable("molécule vide");
    }
    bool carbon = false;
    for (const auto* atom : mol.atoms()) {
        const int z = atom->getAtomicNum();
        if (programmeElement(z) == nullptr) {
            unnamable("élément " + RDKit::PeriodicTable::getTable()->getElementSymbol(z) +
                      " hors du programme");
        }
        if (atom->getFormalCharge() != 0) {
            unnamable("espèce chargée");
        }
        if (atom->getNumRadicalElectrons() != 0) {
            unnamable("radical");
        }
        if (atom->getIsotope() != 0) {
            unnamable("isotope précisé");
        }
        if (atom->getIsAromatic() && z != 6) {
            unnamable("cycle aromatique autre que le benzène");
        }
        // RDKit lets an iodine make three or five bonds; the programme's halogens make one,
        // and a name would read it as a halogen on a single carbon.
        const ProgrammeElement* row = programmeElement(z);
        if (static_cast<int>(atom->getTotalValence()) != row->valence) {
            unnamable("l'atome " + std::string(row->symbol) + " fait " +
                      std::to_string(atom->getTotalValence()) + " liaisons au lieu de " +
                      std::to_string(row->valence));
        }
        carbon = carbon || z == 6;
    }
    if (!carbon) {
        unnamable("pas de carbone");
    }
    std::vector<int> fragments;
    if (RDKit::MolOps::getMolFrags(mol, fragments) > 1) {
        unnamable("plusieurs molécules");
    }
}

// Each ring is a benzene ring or a saturated ring of five or six carbons, and no atom
// lies in two rings: fused and bridged systems need names the lycée does not teach.
// Returns the saturated rings.
std::vector<std::vector<int>> checkRings(const RDKit::ROMol& mol) {
    const RDKit::RingInfo* rings = mol.getRingInfo();
    std::vector<std::vector<int>> saturated;
    for (const auto& ring : rings->atomRings()) {
        const auto carbon = [&](int index) {
            return mol.getAtomWithIdx(index)->getAtomicNum() == 6;
        };
        const auto aromatic = [&](int index) { return mol.getAtomWithIdx(index)->getIsAromatic(); };
        const bool carbons = std::all_of(ring.begin(), ring.end(), carbon);
        const bool benzene =
            ring.size() == 6 && carbons && std::all_of(ring.begin(), ring.end(), aromatic);
        for (const int index : ring) {
            if (rings->numAtomRings(index) > 1) {
                unnamable("cycles accolés");
            }
        }
        if (benzene) {
            continue;
        }
        if (!carbons) {
            unnamable("cycle contenant un autre atome que le carbone");
        }
        const std::set<int> members(ring.begin(), ring.end());
        for (const int index : ring) {
            for (const auto* bond : mol.atomBonds(mol.getAtomWithIdx(index))) {
                if (members.contains(static_cast<int>(bond->getOtherAtomIdx(index))) &&
                    bond->getBondType() != RDKit::Bond::SINGLE) {
                    unnamable("cycle insaturé autre que le benzène");
                }
            }
        }
        if (ring.size() != 5 && ring.size() != 6) {
            unnamable("cycle autre que le benzène, le cyclopentane et le cyclohexane");
        }
        saturated.push_back(ring);
    }
    return saturated;
}

// The members of a ring in order around it, starting from its first.
std::vector<int> ringOrder(const RDKit::ROMol& mol, const std::vector<int>& ring) {
    const std::set<int> members(ring.begin(), ring.end());
    std::vector<int> order = {ring.front()};
    int previous = -1;
    while (order.size() < ring.size()) {
        const int current = order.back();
        for (const auto* neighbor : mol.atomNeighbors(mol.getAtomWithIdx(current))) {
            const int next = static_cast<int>(neighbor->getIdx());
            if (members.contains(next) && next != previous && next != order.front()) {
                previous = current;
                order.push_back(next);
                break;
            }
        }
    }
    return order;
}

int bondOrderOf(const RDKit::Bond& bond) {
    switch (bond.getBondType()) {
    case RDKit::Bond::SINGLE:
        return 1;
    case RDKit::Bond::DOUBLE:
        return 2;
    case RDKit::Bond::AROMATIC:
        return 0;
    case RDKit::Bond::TRIPLE:
        unnamable("liaison triple");
    default:
        unnamable("liaison hors du programme");
    }
}

// An end of a double bond makes it stereogenic when its two other substituents differ:
// one hydrogen and one atom, or two atoms of different symmetry classes.
bool differentSubstituents(const RDKit::ROMol& mol, const RDKit::Atom& end,
                           const RDKit::Atom& partner, const std::vector<unsigned int>& ranks) {
    std::vector<unsigned int> others;
    for (const auto* neighbor : mol.atomNeighbors(&end)) {
        if (neighbor->getIdx() != partner.getIdx()) {
            others.push_back(ranks[neighbor->getIdx()]);
        }
    }
    const unsigned hydrogens = end.getTotalNumHs();
    if (others.size() == 1) {
        return hydrogens == 1;
    }
    return others.size() == 2 && others[0] != others[1];
}

} // namespace

int MoleculeGraph::bondOrder(int a, int b) const {
    for (const auto& neighbor : neighbors[static_cast<std::size_t>(a)]) {
        if (neighbor.atom == b) {
            return neighbor.order;
        }
    }
    return -1;
}

char MoleculeGraph::stereoLabel(int a, int b) const {
    const auto found = doubleBondLabel.find({a, b});
    return found == doubleBondLabel.end() ? ' ' : found->second;
}

bool MoleculeGraph::isHalogen(int atom) const {
    return chem::isHalogen(element[static_cast<std::size_t>(atom)]);
}

bool MoleculeGraph::inRing(int atom) const {
    const auto index = static_cast<std::size_t>(atom);
    return aromatic[index] || saturatedRing[index] >= 0;
}

MoleculeGraph readMoleculeGraph(const RDKit::ROMol& source) {
    RDKit::ROMol mol(source);
    if (!mol.getRingInfo()->isInitialized()) {
        RDKit::MolOps::findSSSR(mol);
    }
    checkAtoms(mol);
    const auto saturated = checkRings(mol);

    MoleculeGraph graph;
    const auto count = mol.getNumAtoms();
    graph.neighbors.resize(count);
    graph.saturatedRing.assign(count, -1);
    for (const auto& ring : saturated) {
        for (const int atom : ring) {
            graph.saturatedRing[static_cast<std::size_t>(atom)] =
                static_cast<int>(graph.saturatedRings.size());
        }
        graph.saturatedRings.push_back(ringOrder(mol, ring));
    }
    for (const auto* atom : mol.atoms()) {
        graph.element.push_back(atom->getAtomicNum());
        graph.hydrogens.push_back(static_cast<int>(atom->getTotalNumHs()));
        graph.aromatic.push_back(atom->getIsAromatic());
    }
    for (const auto* bond : mol.bonds()) {
        const int a = static_cast<int>(bond->getBeginAtomIdx());
        const int b = static_cast<int>(bond->getEndAtomIdx());
        const int order = bondOrderOf(*bond);
        const bool carbons = graph.element[a] == 6 && graph.element[b] == 6;
        if (order == 0 && !(carbons && graph.aromatic[a] && graph.aromatic[b])) {
            unnamable("liaison aromatique hors d'un cycle benzénique");
        }
        if (order == 2 && !carbons && !(graph.element[a] == 6 && graph.element[b] == 8) &&
            !(graph.element[a] == 8 && graph.element[b] == 6)) {
            unnamable("liaison double autre que C=C et C=O");
        }
        if (graph.element[a] != 6 && graph.element[b] != 6) {
            unnamable("liaison entre deux hétéroatomes");
        }
        graph.neighbors[a].push_back({b, order});
        for (const int end : {a, b}) {
            const auto& bonds = graph.neighbors[static_cast<std::size_t>(end)];
            if (order == 2 && std::count_if(bonds.begin(), bonds.end(),
                                            [](const auto& n) { return n.order == 2; }) > 1) {
                unnamable("liaisons doubles cumulées");
            }
        }
        graph.neighbors[b].push_back({a, order});
    }

    // Labels from the CIP rules as published in 2018, more faithful than RDKit's legacy ones.
    RDKit::CIPLabeler::assignCIPLabels(mol);
    std::vector<unsigned int> ranks;
    RDKit::Canon::rankMolAtoms(mol, ranks, /*breakTies=*/false);
    for (const auto* bond : mol.bonds()) {
        if (bond->getBondType() != RDKit::Bond::DOUBLE) {
            continue;
        }
        const auto* begin = bond->getBeginAtom();
        const auto* end = bond->getEndAtom();
        if (begin->getAtomicNum() != 6 || end->getAtomicNum() != 6 ||
            !differentSubstituents(mol, *begin, *end, ranks) ||
            !differentSubstituents(mol, *end, *begin, ranks)) {
            continue;
        }
        std::string label;
        const auto stereo = bond->getStereo();
        if (stereo == RDKit::Bond::STEREONONE || stereo == RDKit::Bond::STEREOANY ||
            !bond->getPropIfPresent(RDKit::common_properties::_CIPCode, label) ||
            (label != "E" && label != "Z")) {
            // Said in a SMILES' terms: a SMILES is what most often leaves it out.
            unnamable("configuration E/Z non précisée : un SMILES l'écrit par / et \\ de part "
                      "et d'autre de la double liaison, C/C=C/C pour (E), C/C=C\\C pour (Z)");
        }
        const int a = static_cast<int>(begin->getIdx());
        const int b = static_cast<int>(end->getIdx());
        graph.doubleBondLabel[{a, b}] = label[0];
        graph.doubleBondLabel[{b, a}] = label[0];
    }
    return graph;
}

std::vector<int> benzeneRing(const MoleculeGraph& graph, int atom) {
    std::vector<int> ring = {atom};
    int previous = -1;
    int current = atom;
    while (true) {
        int next = -1;
        for (const auto& neighbor : graph.neighbors[static_cast<std::size_t>(current)]) {
            if (neighbor.order == 0 && neighbor.atom != previous) {
                next = neighbor.atom;
                break;
            }
        }
        if (next == atom || next < 0) {
            break;
        }
        ring.push_back(next);
        previous = current;
        current = next;
    }
    return ring;
}

} // namespace velinor::chem
