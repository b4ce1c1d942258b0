#include "core/bank/question_bank.h"

#include "core/files/file_trust.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"

namespace velinor {

bool splitFamilyLine(std::string_view line, FamilyLine& out) {
    const auto slash = line.find('/');
    if (slash == std::string_view::npos) {
        return false;
    }
    out.label = std::string(line.substr(0, slash));
    out.code = std::string(line.substr(slash + 1));
    return true;
}

namespace {

QuestionBank makeBank(const std::vector<std::string>& familyFileLines, FormulaLines formulaLines) {
    QuestionBank bank;
    bank.formulaLines = std::move(formulaLines);
    FamilyLine family;
    for (const auto& line : familyFileLines) {
        if (splitFamilyLine(line, family)) {
            bank.familyLabels.push_back(family.label);
            bank.familyCodes.push_back(family.code);
        }
    }
    return bank;
}

} // namespace

QuestionBank makeQuestionBank(const std::vector<std::string>& familyFileLines,
                              const std::vector<std::string>& formulaFileLines) {
    return makeBank(familyFileLines, FormulaLines(formulaFileLines));
}

QuestionBank loadQuestionBank(const std::filesystem::path& folder) {
    const auto familyLines =
        splitLines(readTeacherFile(folder / kFamilyFileName, kFamilyFileName));
    auto formulaBytes = readTeacherFile(folder / kFormulaFileName, kFormulaFileName);
    if (formulaBytes.size() > FormulaLines::kMaxBytes) {
        throw cannotOpenFile(kFormulaFileName);
    }
    return makeBank(familyLines, FormulaLines::fromFileBytes(std::move(formulaBytes)));
}

} // namespace velinor
