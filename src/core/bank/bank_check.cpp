/*
 * Examines the contents of the bank's files and describes their faults, as findings placed by line
 * or, for a single formula code, as bare messages. checkFormulaFile passes each line's code
 * through formulaCodeProblems and adds the faults of the line itself. checkFamilyFile and
 * familyPoolSizes both rest on poolSizes, whose counts follow the order of the bank's family
 * codes. The functions work on text already read and keep no state between calls, so they can run
 * in any order.
 */
#include "core/bank/bank_check.h"

#include "core/drill/best_times.h"
#include "core/drawing/drawing_language.h"
#include "core/bank/family_filter.h"
#include "core/drawing/formula_code_reader.h"
#include "core/answer/substring_counts.h"
#include "core/text/windows1252_literal.h"

#include <algorithm>
#include <unordered_map>

namespace velinor {

namespace {

// The French quotes every message of the teacher's tool uses, in Windows-1252.
std::string inQuotes(std::string_view text) {
    // The two bytes are the opening and closing guillemets in Windows-1252, written as escapes so
    // that they do not depend on the encoding of this source.
    return "\xAB " + std::string(text) + " \xBB";
}

std::string at(std::size_t position) {
    return " en position " + std::to_string(position);
}

// The size of each family's series without building any: the codes sought by plain
// search are all sought in one pass over the molecules, and each reserved code is
// judged once, whatever the number of families that share it. A family-by-family
// filter would cost families times molecules.
std::vector<std::size_t> poolSizes(const QuestionBank& bank) {
    // `texts` views these strings, so the vector must be complete before `texts` is built and stay
    // unchanged until the counting is done.
    std::vector<std::string> formulaCodes;
    // Entry 0 is the file's first line, which is not a question.
    for (std::size_t i = 1; i < bank.formulaLines.size(); ++i) {
        formulaCodes.emplace_back(bank.formulaLines.at(i).code);
    }
    const std::vector<std::string_view> texts(formulaCodes.begin(), formulaCodes.end());
    std::vector<std::string_view> searched;
    std::unordered_map<std::string_view, std::size_t> otherSizes;
    for (const auto& code : bank.familyCodes) {
        if (familyCodeIsSearched(code)) {
            // Repeated codes are kept, one entry for each searched family in family order; the
            // final loop depends on it.
            searched.push_back(code);
        } else if (!otherSizes.contains(code)) {
            otherSizes[code] = static_cast<std::size_t>(
                std::count_if(texts.begin(), texts.end(), [&](std::string_view text) {
                    return familyFilterPasses(code, text);
                }));
        }
    }
    const auto searchedSizes = countTextsContaining(searched, texts);
    std::vector<std::size_t> sizes;
    std::size_t next = 0;
    for (const auto& code : bank.familyCodes) {
        // `next` moves on for searched families alone. With a searched, a reserved and a searched
        // family, searchedSizes holds two counts, which go to the first and the third.
        sizes.push_back(familyCodeIsSearched(code) ? searchedSizes[next++] : otherSizes[code]);
    }
    return sizes;
}

// The line (from 1) that holds byte `position`, lines ending as the drill ends them.
int lineAt(std::string_view bytes, std::size_t position) {
    int line = 1;
    for (std::size_t i = 0; i < position; ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

} // namespace

std::vector<BankFinding> checkEncoding(const std::string& fileName, std::string_view bytes) {
    std::vector<BankFinding> findings;
    // The first NUL is enough, since the text after it is ignored anyway.
    const auto nul = bytes.find('\0');
    if (nul != std::string_view::npos) {
        findings.push_back(
            {fileName, lineAt(bytes, nul), "octet NUL : la suite du fichier est ignorée"_w1252});
    }
    return findings;
}

std::vector<std::string> formulaCodeProblems(std::string_view code) {
    std::vector<std::string> problems;
    if (code.empty()) {
        problems.emplace_back("code de formule vide");
        return problems;
    }
    bool doubleBondSeen = false;
    // "z" then "Z" leaves a place for ";" as a C=C does.
    bool secondAmideGroup = false;
    // Lets ";" through without a "W". The second-group sign arms secondAmideGroup, and the next
    // amide sign turns it into a place for ";" and disarms it. The "," gets no such exception.
    bool lowerRightPlaced = false;
    FormulaCodeReader reader(code);
    while (const std::optional<char> c = reader.next()) {
        // Taken before a branch or a digit moves the reader, so that the message points at the
        // sign that opened it.
        const auto position = static_cast<std::size_t>(reader.position());
        switch (signOf(*c).onChain) {
        case ChainRole::BranchAbove:
        case ChainRole::BranchBelow:
            // readBranch takes the branch's characters from the reader, which keeps them out of
            // this switch.
            if (!reader.readBranch().closingSign) {
                problems.push_back("branche ouverte" + at(position) + " jamais fermée"_w1252);
            }
            break;
        case ChainRole::DoubleBond:
            doubleBondSeen = true;
            break;
        case ChainRole::AmideSecondGroup:
            secondAmideGroup = true;
            break;
        case ChainRole::Amide:
            lowerRightPlaced = lowerRightPlaced || secondAmideGroup;
            secondAmideGroup = false;
            break;
        case ChainRole::LowerRight:
            if (!doubleBondSeen && !lowerRightPlaced) {
                problems.push_back(inQuotes(";") + at(position) + " avant tout " + inQuotes("W"));
            }
            break;
        case ChainRole::LowerLeft: {
            if (!doubleBondSeen) {
                problems.push_back(inQuotes(",") + at(position) + " avant tout " + inQuotes("W"));
            }
            // Reading the digit here keeps the loop from treating it as a sign. This happens even
            // when the missing "W" was just reported, so the code "," alone gives two problems.
            const std::optional<char> digit = reader.next();
            if (!digit) {
                problems.push_back(inQuotes(",") + at(position) + " en fin de code");
                return problems;
            }
            if (!digitValue(*digit)) {
                problems.push_back(inQuotes(",") + at(position) + " non suivie d'un chiffre");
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
        // The line is still split and its code checked after this report, so one line can give
        // several findings.
        if (line.find('!') == std::string::npos) {
            report("ligne sans " + inQuotes("!"));
        }
        const FormulaLine formula = splitFormulaLine(line);
        for (auto& problem : formulaCodeProblems(formula.code)) {
            report(std::move(problem));
        }
        // Without this, nameless lines would be reported as duplicates of one another.
        if (formula.name.empty()) {
            continue;
        }
        const auto [known, inserted] = firstLineOfName.emplace(formula.name, lineNumber);
        if (!inserted) {
            report("nom " + inQuotes(formula.name) + " déjà en ligne "_w1252 +
                   std::to_string(known->second));
        }
    }
    return findings;
}

std::vector<BankFinding> checkFamilyFile(const std::vector<std::string>& familyFileLines,
                                         const QuestionBank& bank) {
    std::vector<BankFinding> findings;
    // These counts are matched to the file by position, so `bank` must come from the same family
    // lines.
    const auto sizes = poolSizes(bank);
    std::size_t familyIndex = 0;
    FamilyLine family;
    for (std::size_t i = 0; i < familyFileLines.size(); ++i) {
        // A line that is not a family takes no index; counting it would shift the counts and table
        // rows of the families after it.
        if (!splitFamilyLine(familyFileLines[i], family)) {
            continue;
        }
        const int lineNumber = static_cast<int>(i) + 1;
        // familyIndex counts from 0, so the first kScoreRows families have a row and the next one
        // is the first without.
        if (familyIndex >= static_cast<std::size_t>(kScoreRows)) {
            findings.push_back({kFamilyFileName, lineNumber,
                                "famille " + inQuotes(family.label) + " au-delà de la "_w1252 +
                                    std::to_string(kScoreRows) +
                                    "e : aucune place dans les meilleurs temps"});
        }
        // The bound covers a bank with fewer families than the file has lines for. A family beyond
        // the table can get this finding as well.
        if (familyIndex < sizes.size() && sizes[familyIndex] == 0) {
            findings.push_back({kFamilyFileName, lineNumber,
                                "famille " + inQuotes(family.label) + " (code " +
                                    inQuotes(family.code) + ") : aucune molécule"_w1252});
        }
        ++familyIndex;
    }
    return findings;
}

std::vector<BankFinding> checkScoreFile(const std::vector<std::string>& scoreLines,
                                        std::size_t familyCount) {
    std::vector<BankFinding> findings;
    // Placed at the first missing line: a file one line short is reported at line kScoreLines.
    if (scoreLines.size() < static_cast<std::size_t>(kScoreLines)) {
        findings.push_back({kScoreFileName, static_cast<int>(scoreLines.size()) + 1,
                            "ligne manquante : le fichier a " + std::to_string(scoreLines.size()) +
                                " lignes, il en faut " + std::to_string(kScoreLines) +
                                " ; les records manquants sont lus vides"});
    }
    // Lines past the table are not examined.
    const std::size_t shown = std::min(scoreLines.size(), static_cast<std::size_t>(kScoreLines));
    for (std::size_t index = 0; index < shown; ++index) {
        if (scoreLines[index].size() > kMaxHolderLength) {
            findings.push_back({kScoreFileName, static_cast<int>(index) + 1,
                                "ligne de " + std::to_string(scoreLines[index].size()) +
                                    " caractères, coupée à "_w1252 +
                                    std::to_string(kMaxHolderLength) + " à la lecture"_w1252});
        }
    }
    const std::size_t rows = std::min(familyCount, static_cast<std::size_t>(kScoreRows));
    for (std::size_t row = 1; row <= rows; ++row) {
        // Times start after a first block of kScoreRows lines: row 1 is at index kScoreRows, which
        // is line kScoreRows + 1.
        const std::size_t index = row + kScoreRows - 1;
        if (index >= scoreLines.size()) {
            break;
        }
        if (!isRecordTime(scoreLines[index])) {
            // Cut to 40 bytes so that a broken line does not swell the message.
            const std::string_view text = std::string_view(scoreLines[index]).substr(0, 40);
            findings.push_back({kScoreFileName, static_cast<int>(index) + 1,
                                "temps " + inQuotes(std::string(text)) + " de la famille " +
                                    std::to_string(row) + " lu comme " +
                                    std::to_string(readBestTime(scoreLines[index])) +
                                    " : ce n'est pas un nombre entier positif, il compte comme "
                                    "aucun record"});
        }
    }
    return findings;
}

std::vector<FamilyPoolSize> familyPoolSizes(const QuestionBank& bank) {
    const auto counts = poolSizes(bank);
    std::vector<FamilyPoolSize> sizes;
    for (std::size_t i = 0; i < bank.familyCodes.size(); ++i) {
        // Labels, codes and counts are parallel: the bank must hold a label for each code.
        sizes.push_back({bank.familyLabels[i], bank.familyCodes[i], counts[i]});
    }
    return sizes;
}

} // namespace velinor
