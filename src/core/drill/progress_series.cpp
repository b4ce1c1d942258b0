/*
 * Matches the pupil's progress, kept by molecule name, against the bank's numbered formula lines,
 * to count the mastery of each family and to list the lines still to revise.
 */
#include "core/drill/progress_series.h"

#include "core/bank/family_filter.h"
#include "core/bank/question_bank.h"

#include <string_view>
#include <unordered_map>

namespace velinor {

std::vector<FamilyMastery> familyMastery(const QuestionBank& bank, const Progress& progress) {
    std::vector<FamilyMastery> rows;
    const FormulaLines& lines = bank.formulaLines;
    // Each molecule's progress found once, not once a family.
    std::vector<const MoleculeProgress*> known(lines.size(), nullptr);
    // Entry 0 is passed over here and in the loops below; places count from 1.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        known[i] = progress.molecule(lines.at(i).name);
    }
    for (std::size_t family = 0; family < bank.familyCodes.size(); ++family) {
        FamilyMastery row{bank.familyLabels.at(family)};
        const FamilyFilter filter(bank.familyCodes[family]);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (!filter.passes(lines.at(i).code)) {
                continue;
            }
            // Lines are counted, not names: a name on two lines of the family adds 2.
            ++row.total;
            if (known[i] != nullptr) {
                ++row.seen;
                row.mastered += known[i]->mastered() ? 1 : 0;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::uint32_t> revisionLines(const QuestionBank& bank, const Progress& progress) {
    const FormulaLines& lines = bank.formulaLines;
    std::unordered_map<std::string_view, std::uint32_t> firstLine;
    for (std::size_t i = lines.size(); i-- > 1;) {
        firstLine[lines.at(i).name] = static_cast<std::uint32_t>(i);
    }
    std::vector<std::uint32_t> places;
    for (const std::string& name : progress.toRevise()) {
        if (const auto found = firstLine.find(name); found != firstLine.end()) {
            places.push_back(found->second);
        }
    }
    return places;
}

} // namespace velinor
