#include "nomenclature/cip_rank.h"

#include <algorithm>
#include <vector>

namespace velinor::nomenclature {

namespace {

constexpr int kHydrogen = -1;
// Deep enough for any molecule of the programme; a chain of twelve carbons with its
// branches is told apart within a few spheres.
constexpr int kMaxSpheres = 40;
constexpr std::size_t kMaxFrontier = 4096;

struct Node {
    int atom; // -1 for a hydrogen
    int z;    // atomic number; 0 for the phantom atoms of a duplicate
    bool duplicate;
    std::vector<int> path; // the atoms from the root to here
};

int zOf(const Molecule& mol, int atom) {
    return atomicNumber(mol.element(atom));
}

std::vector<Node> childrenOf(const Molecule& mol, const Node& node) {
    std::vector<Node> children;
    if (node.duplicate || node.atom < 0) {
        return children;
    }
    const int from = node.path.size() >= 2 ? node.path[node.path.size() - 2] : -1;
    for (const auto& neighbor : mol.neighbors(node.atom)) {
        const BondOrder order = mol.bond(neighbor.bond).order;
        if (order == BondOrder::Double) {
            children.push_back({neighbor.atom, zOf(mol, neighbor.atom), true, {}});
        }
        if (neighbor.atom == from) {
            continue;
        }
        const bool closesRing =
            std::find(node.path.begin(), node.path.end(), neighbor.atom) != node.path.end();
        if (closesRing) {
            children.push_back({neighbor.atom, zOf(mol, neighbor.atom), true, {}});
            continue;
        }
        Node child{neighbor.atom, zOf(mol, neighbor.atom), false, node.path};
        child.path.push_back(neighbor.atom);
        children.push_back(std::move(child));
    }
    if (mol.aromatic(node.atom)) {
        // Either Kekulé structure gives each benzene carbon one duplicated carbon.
        children.push_back({node.atom, 6, true, {}});
    }
    for (int h = mol.hydrogens(node.atom); h > 0; --h) {
        children.push_back({-1, 1, false, {}});
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const Node& a, const Node& b) { return a.z > b.z; });
    return children;
}

Node rootNode(const Molecule& mol, int center, int atom) {
    if (atom == kHydrogen) {
        return {-1, 1, false, {}};
    }
    return {atom, zOf(mol, atom), false, {center, atom}};
}

} // namespace

int comparePriority(const Molecule& mol, int center, int a, int b) {
    std::vector<Node> left{rootNode(mol, center, a)};
    std::vector<Node> right{rootNode(mol, center, b)};
    if (left[0].z != right[0].z) {
        return left[0].z > right[0].z ? 1 : -1;
    }
    for (int sphere = 0; sphere < kMaxSpheres; ++sphere) {
        std::vector<Node> nextLeft;
        std::vector<Node> nextRight;
        const std::size_t count = std::max(left.size(), right.size());
        for (std::size_t i = 0; i < count; ++i) {
            auto l = i < left.size() ? childrenOf(mol, left[i]) : std::vector<Node>{};
            auto r = i < right.size() ? childrenOf(mol, right[i]) : std::vector<Node>{};
            const std::size_t width = std::max(l.size(), r.size());
            for (std::size_t k = 0; k < width; ++k) {
                const int zl = k < l.size() ? l[k].z : 0;
                const int zr = k < r.size() ? r[k].z : 0;
                if (zl != zr) {
                    return zl > zr ? 1 : -1;
                }
            }
            for (auto& node : l) {
                nextLeft.push_back(std::move(node));
            }
            for (auto& node : r) {
                nextRight.push_back(std::move(node));
            }
        }
        if ((nextLeft.empty() && nextRight.empty()) || nextLeft.size() > kMaxFrontier) {
            return 0;
        }
        left = std::move(nextLeft);
        right = std::move(nextRight);
    }
    return 0;
}

namespace {

// The substituents of one end of a C=C, the other end left out; a hydrogen as -1.
std::vector<int> substituents(const Molecule& mol, int atom, int other) {
    std::vector<int> around;
    for (const auto& neighbor : mol.neighbors(atom)) {
        if (neighbor.atom != other) {
            around.push_back(neighbor.atom);
        }
    }
    for (int h = mol.hydrogens(atom); h > 0; --h) {
        around.push_back(kHydrogen);
    }
    return around;
}

// The senior substituent of an end, or nothing when its two are alike.
std::optional<int> senior(const Molecule& mol, int atom, int other) {
    const auto around = substituents(mol, atom, other);
    if (around.size() != 2) {
        return std::nullopt;
    }
    const int order = comparePriority(mol, atom, around[0], around[1]);
    if (order == 0) {
        return std::nullopt;
    }
    return order > 0 ? around[0] : around[1];
}

} // namespace

bool stereogenic(const Molecule& mol, int bond) {
    const Bond& b = mol.bond(bond);
    return b.order == BondOrder::Double && mol.element(b.from) == Element::C &&
           mol.element(b.to) == Element::C && senior(mol, b.from, b.to) &&
           senior(mol, b.to, b.from);
}

void setDescriptor(Molecule& mol, int bond, bool z) {
    const Bond b = mol.bond(bond);
    const auto from = senior(mol, b.from, b.to);
    const auto to = senior(mol, b.to, b.from);
    if (!from || !to || *from < 0 || *to < 0) {
        // A hydrogen is the junior substituent: the senior one is a heavy atom.
        return;
    }
    mol.setConfig({bond, *from, *to, z});
}

std::optional<char> descriptorOf(const Molecule& mol, int bond) {
    const auto config = mol.configOf(bond);
    const Bond& b = mol.bond(bond);
    const auto from = senior(mol, b.from, b.to);
    const auto to = senior(mol, b.to, b.from);
    if (!config || !from || !to) {
        return std::nullopt;
    }
    bool sameSide = config->sameSide;
    if (*from != config->fromNeighbor) {
        sameSide = !sameSide;
    }
    if (*to != config->toNeighbor) {
        sameSide = !sameSide;
    }
    return sameSide ? 'Z' : 'E';
}

} // namespace velinor::nomenclature
