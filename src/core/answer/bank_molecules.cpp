#include "core/answer/bank_molecules.h"

#include "core/bank/question_bank.h"
#include "nomenclature/canonical_form.h"
#include "nomenclature/name_reading.h"

namespace velinor {

namespace {

// Names read at each judgement that needs them: a name takes about 20 µs to read, so a
// judgement stays well under 5 ms with them.
constexpr std::size_t kNamesPerJudgement = 120;

} // namespace

bool BankMolecules::readMore(std::size_t count) {
    if (!m_bank) {
        return true;
    }
    const FormulaLines& lines = m_bank->formulaLines;
    for (; count > 0 && m_nextLine < lines.size(); --count, ++m_nextLine) {
        const FormulaLine line = lines.at(m_nextLine);
        const auto reading = nomenclature::readName(line.name);
        if (!reading.molecule || !reading.slips.empty() || !reading.breaches.empty()) {
            continue;
        }
        if (auto canonical = nomenclature::canonicalForm(*reading.molecule)) {
            // The first line of a molecule speaks for it.
            m_lineOf.emplace(std::move(*canonical), m_nextLine);
        }
    }
    return m_nextLine >= lines.size();
}

std::optional<KnownMolecule> BankMolecules::known(const nomenclature::Molecule&,
                                                  const std::string& canonical) {
    readMore(kNamesPerJudgement);
    const auto found = m_lineOf.find(canonical);
    if (found == m_lineOf.end()) {
        return std::nullopt;
    }
    const FormulaLine line = m_bank->formulaLines.at(found->second);
    return KnownMolecule{std::string(line.name), std::string(line.code)};
}

} // namespace velinor
