#include "nomenclature/molecule.h"

#include <algorithm>

namespace velinor::nomenclature {

namespace {

struct ElementRow {
    Element element;
    int number;
    int valence;
    const char* symbol;
};

constexpr ElementRow kElements[] = {
    {Element::C, 6, 4, "C"},  {Element::O, 8, 2, "O"},    {Element::N, 7, 3, "N"},
    {Element::F, 9, 1, "F"},  {Element::Cl, 17, 1, "Cl"}, {Element::Br, 35, 1, "Br"},
    {Element::I, 53, 1, "I"},
};

const ElementRow& rowOf(Element element) {
    return kElements[static_cast<std::size_t>(element)];
}

} // namespace

int atomicNumber(Element element) {
    return rowOf(element).number;
}

std::optional<Element> elementOf(int number) {
    for (const auto& row : kElements) {
        if (row.number == number) {
            return row.element;
        }
    }
    return std::nullopt;
}

int normalValence(Element element) {
    return rowOf(element).valence;
}

const char* symbolOf(Element element) {
    return rowOf(element).symbol;
}

int Molecule::addAtom(Element element) {
    m_atoms.push_back(element);
    m_neighbors.emplace_back();
    return atomCount() - 1;
}

int Molecule::addBond(int from, int to, BondOrder order) {
    const int index = static_cast<int>(m_bonds.size());
    m_bonds.push_back({from, to, order});
    m_neighbors[static_cast<std::size_t>(from)].push_back({to, index});
    m_neighbors[static_cast<std::size_t>(to)].push_back({from, index});
    return index;
}

void Molecule::setOrder(int bond, BondOrder order) {
    m_bonds[static_cast<std::size_t>(bond)].order = order;
}

void Molecule::setConfig(DoubleBondConfig config) {
    for (auto& known : m_configs) {
        if (known.bond == config.bond) {
            known = config;
            return;
        }
    }
    m_configs.push_back(config);
}

std::optional<DoubleBondConfig> Molecule::configOf(int bond) const {
    for (const auto& config : m_configs) {
        if (config.bond == bond) {
            return config;
        }
    }
    return std::nullopt;
}

int Molecule::bondBetween(int a, int b) const {
    for (const auto& neighbor : neighbors(a)) {
        if (neighbor.atom == b) {
            return neighbor.bond;
        }
    }
    return -1;
}

bool Molecule::aromatic(int atom) const {
    const auto& around = neighbors(atom);
    return std::any_of(around.begin(), around.end(), [&](const Neighbor& n) {
        return bond(n.bond).order == BondOrder::Aromatic;
    });
}

int Molecule::usedValence(int atom) const {
    int used = aromatic(atom) ? 1 : 0;
    for (const auto& neighbor : neighbors(atom)) {
        const BondOrder order = bond(neighbor.bond).order;
        used += order == BondOrder::Aromatic ? 1 : static_cast<int>(order);
    }
    return used;
}

int Molecule::hydrogens(int atom) const {
    return normalValence(element(atom)) - usedValence(atom);
}

} // namespace velinor::nomenclature
