#include "core/question_bank.h"

#include "core/text_lines.h"

namespace velinor {

FormulaLine splitFormulaLine(std::string_view line) {
    const auto bang = line.find('!');
    if (bang == std::string_view::npos) {
        return {std::string(), std::string(line)};
    }
    return {std::string(line.substr(0, bang)), std::string(line.substr(bang + 1))};
}

bool splitFamilyLine(std::string_view line, FamilyLine& out) {
    const auto slash = line.find('/');
    if (slash == std::string_view::npos) {
        return false;
    }
    out.label = std::string(line.substr(0, slash));
    out.code = std::string(line.substr(slash + 1));
    return true;
}

QuestionBank makeQuestionBank(const std::vector<std::string>& familyFileLines,
                              std::vector<std::string> formulaFileLines) {
    QuestionBank bank;
    bank.formulaLines = std::move(formulaFileLines);
    FamilyLine family;
    for (const auto& line : familyFileLines) {
        if (splitFamilyLine(line, family)) {
            bank.familyLabels.push_back(family.label);
            bank.familyCodes.push_back(family.code);
        }
    }
    return bank;
}

QuestionBank loadQuestionBank(const std::filesystem::path& folder) {
    auto familyLines = readLines(folder / kFamilyFileName, kFamilyFileName);
    auto formulaLines = readLines(folder / kFormulaFileName, kFormulaFileName);
    return makeQuestionBank(familyLines, std::move(formulaLines));
}

} // namespace velinor
