#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The molecules of the programme as the nomenclature sees them, without any chemistry
// library: heavy atoms with their hydrogens implied, bonds, the benzene ring, and the
// configuration of each C=C.
namespace velinor::nomenclature {

enum class Element : std::uint8_t { C, O, N, F, Cl, Br, I };

int atomicNumber(Element element);
// The element of an atomic number, or nothing for one the programme leaves out.
std::optional<Element> elementOf(int atomicNumber);
int normalValence(Element element);
const char* symbolOf(Element element);

enum class BondOrder : std::uint8_t { Single = 1, Double = 2, Aromatic = 4 };

struct Bond {
    int from = 0;
    int to = 0;
    BondOrder order = BondOrder::Single;
};

// A C=C whose configuration is known: whether `fromNeighbor` (bonded to the bond's
// `from`) and `toNeighbor` (bonded to its `to`) stand on the same side.
struct DoubleBondConfig {
    int bond = 0;
    int fromNeighbor = 0;
    int toNeighbor = 0;
    bool sameSide = false;
};

struct Neighbor {
    int atom = 0;
    int bond = 0;
};

class Molecule {
public:
    int addAtom(Element element);
    int addBond(int from, int to, BondOrder order = BondOrder::Single);
    void setOrder(int bond, BondOrder order);
    void setConfig(DoubleBondConfig config);

    int atomCount() const { return static_cast<int>(m_atoms.size()); }
    Element element(int atom) const { return m_atoms[static_cast<std::size_t>(atom)]; }
    const std::vector<Bond>& bonds() const { return m_bonds; }
    const Bond& bond(int index) const { return m_bonds[static_cast<std::size_t>(index)]; }
    const std::vector<Neighbor>& neighbors(int atom) const {
        return m_neighbors[static_cast<std::size_t>(atom)];
    }
    const std::vector<DoubleBondConfig>& configs() const { return m_configs; }
    std::optional<DoubleBondConfig> configOf(int bond) const;

    // The bond between two atoms, or -1.
    int bondBetween(int a, int b) const;
    bool aromatic(int atom) const;
    // What the atom's bonds use of its valence: an aromatic ring bond counts one and a
    // half, so a benzene carbon with one substituent uses four.
    int usedValence(int atom) const;
    // The hydrogens the atom carries at its normal valence; negative when it has too
    // many bonds.
    int hydrogens(int atom) const;

private:
    std::vector<Element> m_atoms;
    std::vector<Bond> m_bonds;
    std::vector<std::vector<Neighbor>> m_neighbors;
    std::vector<DoubleBondConfig> m_configs;
};

} // namespace velinor::nomenclature
