#include "nomenclature/canonical_form.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace velinor::nomenclature {

namespace {

constexpr int kMaxLeaves = 20000;

using Colors = std::vector<int>;

// Renumbers keys into 0.. by their order, equal keys equal colours.
template <typename Key> Colors ranked(const std::vector<Key>& keys) {
    std::vector<Key> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    Colors colors(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        colors[i] = static_cast<int>(std::lower_bound(sorted.begin(), sorted.end(), keys[i]) -
                                     sorted.begin());
    }
    return colors;
}

int classCount(const Colors& colors) {
    return colors.empty() ? 0 : *std::max_element(colors.begin(), colors.end()) + 1;
}

Colors refined(const Molecule& mol, Colors colors) {
    for (;;) {
        std::vector<std::pair<int, std::vector<std::pair<int, int>>>> keys;
        for (int a = 0; a < mol.atomCount(); ++a) {
            std::vector<std::pair<int, int>> around;
            for (const auto& n : mol.neighbors(a)) {
                around.emplace_back(colors[static_cast<std::size_t>(n.atom)],
                                    static_cast<int>(mol.bond(n.bond).order));
            }
            std::sort(around.begin(), around.end());
            keys.emplace_back(colors[static_cast<std::size_t>(a)], std::move(around));
        }
        Colors next = ranked(keys);
        if (classCount(next) == classCount(colors)) {
            return next;
        }
        colors = std::move(next);
    }
}

// The heavy neighbour of `atom` other than `other` with the lowest rank, or -1.
int lowestNeighbor(const Molecule& mol, const Colors& rank, int atom, int other) {
    int best = -1;
    for (const auto& n : mol.neighbors(atom)) {
        if (n.atom != other && (best < 0 || rank[static_cast<std::size_t>(n.atom)] <
                                                rank[static_cast<std::size_t>(best)])) {
            best = n.atom;
        }
    }
    return best;
}

std::string encoded(const Molecule& mol, const Colors& rank) {
    std::vector<int> order(rank.size());
    for (std::size_t a = 0; a < rank.size(); ++a) {
        order[static_cast<std::size_t>(rank[a])] = static_cast<int>(a);
    }
    std::string text;
    for (const int a : order) {
        text += symbolOf(mol.element(a));
        text += std::to_string(mol.hydrogens(a));
        text += mol.aromatic(a) ? "a;" : ";";
    }
    std::vector<std::tuple<int, int, int>> bonds;
    for (const auto& b : mol.bonds()) {
        const int u = rank[static_cast<std::size_t>(b.from)];
        const int v = rank[static_cast<std::size_t>(b.to)];
        bonds.emplace_back(std::min(u, v), std::max(u, v), static_cast<int>(b.order));
    }
    std::sort(bonds.begin(), bonds.end());
    for (const auto& [u, v, order] : bonds) {
        text += '|' + std::to_string(u) + '-' + std::to_string(v) + ':' + std::to_string(order);
    }
    std::vector<std::tuple<int, int, bool>> configs;
    for (const auto& config : mol.configs()) {
        const Bond& b = mol.bond(config.bond);
        bool sameSide = config.sameSide;
        if (lowestNeighbor(mol, rank, b.from, b.to) != config.fromNeighbor) {
            sameSide = !sameSide;
        }
        if (lowestNeighbor(mol, rank, b.to, b.from) != config.toNeighbor) {
            sameSide = !sameSide;
        }
        const int u = rank[static_cast<std::size_t>(b.from)];
        const int v = rank[static_cast<std::size_t>(b.to)];
        configs.emplace_back(std::min(u, v), std::max(u, v), sameSide);
    }
    std::sort(configs.begin(), configs.end());
    for (const auto& [u, v, sameSide] : configs) {
        text += '/' + std::to_string(u) + '-' + std::to_string(v) + (sameSide ? 'Z' : 'E');
    }
    return text;
}

struct Search {
    const Molecule& mol;
    int leaves = 0;
    std::optional<std::string> best;

    bool run(const Colors& colors) {
        const Colors current = refined(mol, colors);
        const int classes = classCount(current);
        if (classes == mol.atomCount()) {
            if (++leaves > kMaxLeaves) {
                return false;
            }
            std::string text = encoded(mol, current);
            if (!best || text < *best) {
                best = std::move(text);
            }
            return true;
        }
        // The first colour held by several atoms.
        std::vector<int> size(static_cast<std::size_t>(classes), 0);
        for (const int c : current) {
            ++size[static_cast<std::size_t>(c)];
        }
        int cell = 0;
        while (size[static_cast<std::size_t>(cell)] < 2) {
            ++cell;
        }
        std::vector<std::pair<int, int>> tried; // the lone neighbour of a terminal atom tried
        for (int a = 0; a < mol.atomCount(); ++a) {
            if (current[static_cast<std::size_t>(a)] != cell) {
                continue;
            }
            // Two end atoms of one colour on the same atom trade places by a symmetry of
            // the molecule: either gives the same encodings.
            const auto& around = mol.neighbors(a);
            if (around.size() == 1) {
                const std::pair<int, int> key{around[0].atom,
                                              static_cast<int>(mol.bond(around[0].bond).order)};
                if (std::find(tried.begin(), tried.end(), key) != tried.end()) {
                    continue;
                }
                tried.push_back(key);
            }
            Colors chosen(current.size());
            for (std::size_t i = 0; i < current.size(); ++i) {
                chosen[i] = current[i] * 2 + (static_cast<int>(i) == a ? 0 : 1);
            }
            if (!run(ranked(chosen))) {
                return false;
            }
        }
        return true;
    }
};

} // namespace

std::optional<std::string> canonicalForm(const Molecule& mol) {
    std::vector<std::tuple<int, int, bool, int>> keys;
    for (int a = 0; a < mol.atomCount(); ++a) {
        keys.emplace_back(static_cast<int>(mol.element(a)), mol.hydrogens(a), mol.aromatic(a),
                          static_cast<int>(mol.neighbors(a).size()));
    }
    Search search{mol, 0, std::nullopt};
    if (!search.run(ranked(keys))) {
        return std::nullopt;
    }
    return search.best;
}

} // namespace velinor::nomenclature
