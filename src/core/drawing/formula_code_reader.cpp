/*
 * Walks a code with one cursor that next and readBranch share, so the chain goes on reading right
 * after a branch's closing sign.
 */
#include "core/drawing/formula_code_reader.h"

#include "core/drawing/drawing_language.h"

namespace velinor {

std::optional<char> FormulaCodeReader::next() {
    if (m_position >= static_cast<int>(m_code.size())) {
        return std::nullopt;
    }
    return m_code[static_cast<std::size_t>(m_position++)];
}

FormulaCodeReader::Branch FormulaCodeReader::readBranch() {
    const auto start = static_cast<std::size_t>(m_position);
    while (const std::optional<char> c = next()) {
        if (signOf(*c).inBranch == BranchRole::Close) {
            // In "*CH3/" start is 1 and m_position ends at 5, giving three characters.
            return {m_code.substr(start, static_cast<std::size_t>(m_position) - 1 - start), *c};
        }
    }
    return {m_code.substr(start), std::nullopt};
}

} // namespace velinor
