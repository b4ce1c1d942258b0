#pragma once

#include "core/bank/formula_lines.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace velinor {

struct QuestionBank;

// The questions still open in the series, in file order: one list of the places of their
// lines in the bank, which outlives the pool. A series is built without copying a text,
// and an answered question leaves by moving small numbers only.
class QuestionPool {
public:
    std::size_t size() const { return m_lines.size(); }
    bool empty() const { return m_lines.empty(); }
    // The question at `position`; throws std::out_of_range past the end.
    FormulaLine at(std::size_t position) const;
    std::string_view name(std::size_t position) const { return at(position).name; }
    std::string_view code(std::size_t position) const { return at(position).code; }

    // The place in formule.txt of the question at `position`; throws past the end.
    std::uint32_t lineAt(std::size_t position) const { return m_lines.at(position); }

    // Removes the question at `position`, closing the gap; false when there is none.
    bool removeAt(std::size_t position);

    // Puts the question at `position` after all the others; false when there is none.
    bool moveToEnd(std::size_t position);

    // Keeps `count` questions drawn at random (`random(n)` draws from 0 to n - 1), still
    // in file order; all of them when there are no more.
    void keepAtRandom(std::size_t count, const std::function<int(int)>& random);

    friend void buildQuestionPool(QuestionPool& pool, const QuestionBank& bank,
                                  std::size_t familyIndex);
    friend void buildQuestionPool(QuestionPool& pool, const QuestionBank& bank,
                                  std::vector<std::uint32_t> lines);

private:
    const FormulaLines* m_bank = nullptr;
    std::vector<std::uint32_t> m_lines;
};

// Refills `pool` with the molecules of family `familyIndex`, in file order; the
// first line of formule.txt never takes part.
void buildQuestionPool(QuestionPool& pool, const QuestionBank& bank, std::size_t familyIndex);

// Refills `pool` with the molecules at `lines` of formule.txt, in that order; a place
// outside the bank, or its first line, is left out.
void buildQuestionPool(QuestionPool& pool, const QuestionBank& bank,
                       std::vector<std::uint32_t> lines);

} // namespace velinor
