/*
 * Keeps the open questions of a series as line numbers into the bank, so a text is looked up only
 * when asked for. One builder filters the bank by family, the other takes a given list; both store
 * a pointer to the bank's lines, which at() then reads.
 */
#include "core/drill/question_pool.h"

#include "core/bank/family_filter.h"
#include "core/bank/question_bank.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace velinor {

FormulaLine QuestionPool::at(std::size_t position) const {
    if (position >= m_lines.size()) {
        throw std::out_of_range("QuestionPool: no question " + std::to_string(position));
    }
    return m_bank->at(m_lines[position]);
}

// Later questions move down one place, so a position held from before the call now means the next
// question.
bool QuestionPool::removeAt(std::size_t position) {
    if (position >= m_lines.size()) {
        return false;
    }
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

bool QuestionPool::moveToEnd(std::size_t position) {
    if (position >= m_lines.size()) {
        return false;
    }
    const auto begin = m_lines.begin() + static_cast<std::ptrdiff_t>(position);
    std::rotate(begin, begin + 1, m_lines.end());
    return true;
}

void QuestionPool::keepAtRandom(std::size_t count, const std::function<int(int)>& random) {
    // The first `count` of a shuffle that stops there, then put back in file order.
    for (std::size_t i = 0; i < count && i + 1 < m_lines.size(); ++i) {
        // Draws only among the places not yet fixed: with 5 lines, i = 1 asks for 0 to 3 and j
        // falls in 1 to 4.
        const auto j = i + static_cast<std::size_t>(random(static_cast<int>(m_lines.size() - i)));
        std::swap(m_lines[i], m_lines[j]);
    }
    if (m_lines.size() > count) {
        m_lines.resize(count);
    }
    std::sort(m_lines.begin(), m_lines.end());
}

void buildQuestionPool(QuestionPool& pool, const QuestionBank& bank,
                       std::vector<std::uint32_t> lines) {
    pool.m_bank = &bank.formulaLines;
    // In a bank of 5 lines, 3, 0, 7, 2 leaves 3, 2.
    std::erase_if(lines, [&bank](std::uint32_t line) {
        return line == 0 || line >= bank.formulaLines.size();
    });
    pool.m_lines = std::move(lines);
}

void buildQuestionPool(QuestionPool& pool, const QuestionBank& bank, std::size_t familyIndex) {
    const FamilyFilter filter(bank.familyCodes.at(familyIndex));
    const FormulaLines& lines = bank.formulaLines;
    pool.m_bank = &lines;
    pool.m_lines.clear();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (filter.passes(lines.at(i).code)) {
            pool.m_lines.push_back(static_cast<std::uint32_t>(i));
        }
    }
}

} // namespace velinor
