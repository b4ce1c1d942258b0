#pragma once

#include <cstddef>
#include <numeric>
#include <vector>

namespace velinor::chem {

// Elements 0 .. n-1 joined into groups, each group named by one of its elements.
class DisjointSets {
public:
    explicit DisjointSets(std::size_t count) : m_parent(count) {
        std::iota(m_parent.begin(), m_parent.end(), std::size_t{0});
    }

    std::size_t root(std::size_t element) const {
        while (m_parent[element] != element) {
            element = m_parent[element];
        }
        return element;
    }

    // The group of `element` joins the group of `other`, which keeps its root.
    void unite(std::size_t element, std::size_t other) { m_parent[root(element)] = root(other); }

private:
    std::vector<std::size_t> m_parent;
};

} // namespace velinor::chem
