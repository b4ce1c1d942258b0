#pragma once

#include "core/bank/bank_finding.h"
#include "core/bank/question_bank.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velinor {

// What in a FormulaCode would make the drawing stop early or jump to a place left by
// another molecule: an empty code, a "," without its digit, a branch never closed, a
// "," or ";" before any "W". Characters inside a branch are the branch's own text, so
// the rules on "," and ";" apply only outside branches. Drawing stops at a "," without
// digit, so nothing after it is examined.
std::vector<std::string> formulaCodeProblems(std::string_view code);

// formule.txt: bad FormulaCodes, lines without "!", names found twice. The first line
// is never a question and is not examined.
std::vector<BankFinding> checkFormulaFile(const std::vector<std::string>& formulaFileLines);

// famille.txt: families that select no molecule, families beyond the best-times table.
std::vector<BankFinding> checkFamilyFile(const std::vector<std::string>& familyFileLines,
                                         const QuestionBank& bank);

// score.txt: fewer lines than the table needs (read as empty records), lines longer than
// the record box allows (cut when read), and stored times that are no record (read as 0
// or less) in the rows of the `familyCount` families that have one.
std::vector<BankFinding> checkScoreFile(const std::vector<std::string>& scoreLines,
                                        std::size_t familyCount);

// Bytes the drill would misread, at their line: a NUL byte, where the drill stops
// reading. `bytes` are the file's text as readBankText gives it, whose own faults are
// those of its encoding.
std::vector<BankFinding> checkEncoding(const std::string& fileName, std::string_view bytes);

struct FamilyPoolSize {
    std::string label;
    std::string code;
    std::size_t size = 0;
};

// The number of molecules each family's series asks, in family order.
std::vector<FamilyPoolSize> familyPoolSizes(const QuestionBank& bank);

} // namespace velinor
