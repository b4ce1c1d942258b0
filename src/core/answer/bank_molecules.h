#pragma once

#include "core/answer/answer_judge.h"

#include <cstddef>
#include <map>
#include <string>

namespace velinor {

struct QuestionBank;

// The bank's own molecules by their canonical form: a wrong answer that names another
// molecule of the bank gets its name and its code from there, with no chemistry library.
// The bank's names are read a few at a time, as questions are drawn and at the judgements
// that need them, so that no answer waits for a large bank to be read whole.
class BankMolecules : public MoleculeNamer {
public:
    // The bank stays the caller's and must outlive this index.
    explicit BankMolecules(const QuestionBank* bank) : m_bank(bank) {}

    std::optional<KnownMolecule> known(const nomenclature::Molecule& molecule,
                                       const std::string& canonical) override;

    // Reads at most `count` more names of the bank; true once every name is read.
    bool readMore(std::size_t count);

    // The names read while a question is drawn, about a millisecond.
    static constexpr std::size_t kNamesPerQuestion = 50;

private:
    const QuestionBank* m_bank;
    std::size_t m_nextLine = 1; // the first line of formule.txt is never a question
    std::map<std::string, std::size_t, std::less<>> m_lineOf;
};

} // namespace velinor
