#include "core/question_pool.h"

#include "core/family_filter.h"
#include "core/question_bank.h"

namespace velinor {

void QuestionPool::clear() {
    m_names.clear();
    m_codes.clear();
}

void QuestionPool::append(std::string name, std::string code) {
    m_names.push_back(std::move(name));
    m_codes.push_back(std::move(code));
}

bool QuestionPool::removeAt(std::size_t position) {
    if (position >= m_names.size()) {
        return false;
    }
    m_names.erase(m_names.begin() + static_cast<std::ptrdiff_t>(position));
    m_codes.erase(m_codes.begin() + static_cast<std::ptrdiff_t>(position));
    return true;
}

void buildQuestionPool(QuestionPool& pool, const QuestionBank& bank, std::size_t familyIndex) {
    const std::string& familyCode = bank.familyCodes.at(familyIndex);
    pool.clear();
    for (std::size_t i = 1; i < bank.formulaLines.size(); ++i) {
        auto line = splitFormulaLine(bank.formulaLines[i]);
        if (familyFilterPasses(familyCode, line.code)) {
            pool.append(std::move(line.name), std::move(line.code));
        }
    }
}

} // namespace velinor
