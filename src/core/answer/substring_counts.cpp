#include "core/answer/substring_counts.h"

#include <cstdint>
#include <deque>
#include <unordered_map>

namespace velinor {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

class PatternAutomaton {
public:
    explicit PatternAutomaton(const std::vector<std::string_view>& patterns) {
        m_nodes.emplace_back();
        for (const auto pattern : patterns) {
            std::size_t node = 0;
            for (const char c : pattern) {
                const auto key = edgeKey(node, c);
                const auto found = m_edges.find(key);
                if (found != m_edges.end()) {
                    node = found->second;
                } else {
                    m_nodes.emplace_back();
                    m_edges.emplace(key, m_nodes.size() - 1);
                    m_nodes[node].children.push_back(c);
                    node = m_nodes.size() - 1;
                }
            }
            m_nodes[node].terminal = true;
            m_patternNodes.push_back(node);
        }
        linkSuffixes();
    }

    std::vector<std::size_t> count(const std::vector<std::string_view>& texts) {
        std::vector<std::size_t> hits(m_nodes.size(), 0);
        std::vector<std::size_t> lastText(m_nodes.size(), kNone);
        for (std::size_t t = 0; t < texts.size(); ++t) {
            std::size_t node = 0;
            visit(0, t, hits, lastText);
            for (const char c : texts[t]) {
                node = step(node, c);
                visit(node, t, hits, lastText);
            }
        }
        std::vector<std::size_t> counts;
        for (const auto node : m_patternNodes) {
            counts.push_back(hits[node]);
        }
        return counts;
    }

private:
    struct Node {
        std::vector<char> children;
        std::size_t fail = 0;
        std::size_t outputLink = kNone; // the longest proper suffix that is a pattern
        bool terminal = false;
    };

    static std::uint64_t edgeKey(std::size_t node, char c) {
        return (static_cast<std::uint64_t>(node) << 8) | static_cast<unsigned char>(c);
    }

    std::size_t child(std::size_t node, char c) const {
        const auto found = m_edges.find(edgeKey(node, c));
        return found == m_edges.end() ? kNone : found->second;
    }

    std::size_t step(std::size_t node, char c) const {
        for (;;) {
            const auto next = child(node, c);
            if (next != kNone) {
                return next;
            }
            if (node == 0) {
                return 0;
            }
            node = m_nodes[node].fail;
        }
    }

    void linkSuffixes() {
        std::deque<std::size_t> queue;
        for (const char c : m_nodes[0].children) {
            const auto next = child(0, c);
            m_nodes[next].outputLink = m_nodes[0].terminal ? 0 : kNone;
            queue.push_back(next);
        }
        while (!queue.empty()) {
            const auto node = queue.front();
            queue.pop_front();
            for (const char c : m_nodes[node].children) {
                const auto next = child(node, c);
                m_nodes[next].fail = step(m_nodes[node].fail, c);
                const auto& suffix = m_nodes[m_nodes[next].fail];
                m_nodes[next].outputLink = suffix.terminal ? m_nodes[next].fail : suffix.outputLink;
                queue.push_back(next);
            }
        }
    }

    // Counts text `t` once for each pattern ending here. A pattern already counted for
    // this text had its own suffixes counted with it, so the walk stops there: each
    // text costs its length plus the patterns it holds.
    void visit(std::size_t node, std::size_t t, std::vector<std::size_t>& hits,
               std::vector<std::size_t>& lastText) const {
        for (auto n = m_nodes[node].terminal ? node : m_nodes[node].outputLink; n != kNone;
             n = m_nodes[n].outputLink) {
            if (lastText[n] == t) {
                return;
            }
            lastText[n] = t;
            ++hits[n];
        }
    }

    std::vector<Node> m_nodes;
    std::unordered_map<std::uint64_t, std::size_t> m_edges;
    std::vector<std::size_t> m_patternNodes;
};

} // namespace

std::vector<std::size_t> countTextsContaining(const std::vector<std::string_view>& patterns,
                                              const std::vector<std::string_view>& texts) {
    return PatternAutomaton(patterns).count(texts);
}

} // namespace velinor
