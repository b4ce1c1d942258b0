#include "core/bank_check.h"

#include "core/best_times.h"
#include "core/drawing_language.h"
#include "core/formula_code_reader.h"
#include "core/question_pool.h"

#include <algorithm>
#include <unordered_map>

namespace velinor {

namespace {

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string at(std::size_t position) {
    return " en position " + std::to_string(position);
}

} // namespace

std::string formatFinding(const BankFinding& finding) {
    return finding.file + ":" + std::to_string(finding.line) + ": " + finding.message;
}

std::vector<std::string> formulaCodeProblems(std::string_view code) {
    std::vector<std::string> problems;
    if (code.empty()) {
        problems.emplace_back("code de formule vide");
        return problems;
    }
    bool doubleBondSeen = false;
    FormulaCodeReader reader(code);
    while (const std::optional<char> c = reader.next()) {
        const auto position = static_cast<std::size_t>(reader.position());
        switch (signOf(*c).onChain) {
        case ChainRole::BranchAbove:
        case ChainRole::BranchBelow:
            if (!reader.readBranch().closingSign) {
                problems.push_back("branche ouverte" + at(position) +
                                   " jamais ferm\xE9"
                                   "e");
            }
            break;
        case ChainRole::DoubleBond:
            doubleBondSeen = true;
            break;
        case ChainRole::LowerRight:
            if (!doubleBondSeen) {
                problems.push_back("\";\"" + at(position) + " avant tout \"W\"");
            }
            break;
        case ChainRole::LowerLeft: {
            if (!doubleBondSeen) {
                problems.push_back("\",\"" + at(position) + " avant tout \"W\"");
            }
            const std::optional<char> digit = reader.next();
            if (!digit) {
                problems.push_back("\",\"" + at(position) + " en fin de code");
                return problems;
            }
            if (!digitValue(*digit)) {
                problems.push_back("\",\"" + at(position) + " non suivie d'un chiffre");
                return problems;
            }
            break;
        }
        default:
            break;
        }
    }
    return problems;
}

std::vector<BankFinding> checkFormulaFile(const std::vector<std::string>& formulaFileLines) {
    std::vector<BankFinding> findings;
    std::unordered_map<std::string, int> firstLineOfName;
    for (std::size_t i = 1; i < formulaFileLines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        auto report = [&](std::string message) {
            findings.push_back({kFormulaFileName, lineNumber, std::move(message)});
        };
        const std::string& line = formulaFileLines[i];
        if (line.find('!') == std::string::npos) {
            report("ligne sans \"!\"");
        }
        const FormulaLine formula = splitFormulaLine(line);
        for (auto& problem : formulaCodeProblems(formula.code)) {
            report(std::move(problem));
        }
        if (formula.name.empty()) {
            continue;
        }
        const auto [known, inserted] = firstLineOfName.emplace(formula.name, lineNumber);
        if (!inserted) {
            report("nom " + inQuotes(formula.name) + " d\xE9j\xE0 en ligne " +
                   std::to_string(known->second));
        }
    }
    return findings;
}

std::vector<BankFinding> checkFamilyFile(const std::vector<std::string>& familyFileLines,
                                         const QuestionBank& bank) {
    std::vector<BankFinding> findings;
    QuestionPool pool;
    std::size_t familyIndex = 0;
    FamilyLine family;
    for (std::size_t i = 0; i < familyFileLines.size(); ++i) {
        if (!splitFamilyLine(familyFileLines[i], family)) {
            continue;
        }
        const int lineNumber = static_cast<int>(i) + 1;
        if (familyIndex >= static_cast<std::size_t>(kScoreRows)) {
            findings.push_back({kFamilyFileName, lineNumber,
                                "famille " + inQuotes(family.label) + " au-del\xE0 de la " +
                                    std::to_string(kScoreRows) +
                                    "e : aucune place dans les meilleurs temps"});
        }
        buildQuestionPool(pool, bank, familyIndex);
        if (pool.empty()) {
            findings.push_back({kFamilyFileName, lineNumber,
                                "famille " + inQuotes(family.label) + " (code " +
                                    inQuotes(family.code) +
                                    ") : aucune mol\xE9"
                                    "cule"});
        }
        ++familyIndex;
    }
    return findings;
}

std::vector<BankFinding> checkScoreFile(const std::vector<std::string>& scoreLines,
                                        std::size_t familyCount) {
    std::vector<BankFinding> findings;
    if (scoreLines.size() < static_cast<std::size_t>(kScoreLines)) {
        findings.push_back({kScoreFileName, static_cast<int>(scoreLines.size()) + 1,
                            "ligne manquante : le fichier a " + std::to_string(scoreLines.size()) +
                                " lignes, il en faut " + std::to_string(kScoreLines)});
    }
    const std::size_t rows = std::min(familyCount, static_cast<std::size_t>(kScoreRows));
    for (std::size_t row = 1; row <= rows; ++row) {
        const std::size_t index = row + kScoreRows - 1;
        if (index >= scoreLines.size()) {
            break;
        }
        const int time = readBestTime(scoreLines[index]);
        if (time <= 0) {
            findings.push_back({kScoreFileName, static_cast<int>(index) + 1,
                                "temps " + inQuotes(scoreLines[index]) + " de la famille " +
                                    std::to_string(row) + " lu comme " + std::to_string(time) +
                                    " : jamais battu"});
        }
    }
    return findings;
}

std::vector<FamilyPoolSize> familyPoolSizes(const QuestionBank& bank) {
    std::vector<FamilyPoolSize> sizes;
    QuestionPool pool;
    for (std::size_t i = 0; i < bank.familyCodes.size(); ++i) {
        buildQuestionPool(pool, bank, i);
        sizes.push_back({bank.familyLabels[i], bank.familyCodes[i], pool.size()});
    }
    return sizes;
}

} // namespace velinor
