#include "core/drill/question_pool.h"

#include "core/bank/family_filter.h"
#include "core/bank/question_bank.h"

#include <stdexcept>
#include <string>

namespace velinor {

FormulaLine QuestionPool::at(std::size_t position) const {
    if (position >= m_lines.size()) {
        throw std::out_of_range("QuestionPool: no question " + std::to_string(position));
    }
    return m_bank->at(m_lines[position]);
}

bool QuestionPool::removeAt(std::size_t position) {
    if (position >= m_lines.size()) {
        return false;
    }
    m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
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
