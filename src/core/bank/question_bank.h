#pragma once

#include "core/bank/bank_finding.h"
#include "core/bank/formula_lines.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velinor {

inline constexpr const char* kFamilyFileName = "famille.txt";
inline constexpr const char* kFormulaFileName = "formule.txt";

// The families and molecules as loaded at start-up; nothing changes them afterwards.
struct QuestionBank {
    std::vector<std::string> familyLabels; // the entries of the family list, in file order
    std::vector<std::string> familyCodes;  // the FamilyCode of each family, same order
    FormulaLines formulaLines;             // every line of formule.txt, the first included
    // What of famille.txt and formule.txt could not be read as written (readBankText).
    std::vector<BankFinding> textFaults;
};

// A line of famille.txt split at its first "/"; false when it holds no "/".
struct FamilyLine {
    std::string label;
    std::string code;
};
bool splitFamilyLine(std::string_view line, FamilyLine& out);

// Builds the bank from the lines of the two files.
QuestionBank makeQuestionBank(const std::vector<std::string>& familyFileLines,
                              const std::vector<std::string>& formulaFileLines);

// Reads famille.txt then formule.txt from `folder`, each as readBankText reads it;
// throws cannotOpenFile with the bare file name when one of them cannot be opened,
// untrustedFile when a user other than the teacher could have changed it (see
// whyOthersMayChange).
QuestionBank loadQuestionBank(const std::filesystem::path& folder);

} // namespace velinor
