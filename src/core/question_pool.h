#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velinor {

struct QuestionBank;

// The questions still open in the series: names (the expected answers) and
// FormulaCodes, two lists that always have the same length and file order.
class QuestionPool {
public:
    std::size_t size() const { return m_names.size(); }
    bool empty() const { return m_names.empty(); }
    const std::string& name(std::size_t position) const { return m_names.at(position); }
    const std::string& code(std::size_t position) const { return m_codes.at(position); }

    void clear();
    void append(std::string name, std::string code);
    // Removes the entry at `position` from both lists; false when there is none.
    bool removeAt(std::size_t position);

private:
    std::vector<std::string> m_names;
    std::vector<std::string> m_codes;
};

// Refills `pool` with the molecules of family `familyIndex`, in file order; the
// first line of formule.txt never takes part.
void buildQuestionPool(QuestionPool& pool, const QuestionBank& bank, std::size_t familyIndex);

} // namespace velinor
