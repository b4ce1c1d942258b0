#include "core/bank/question_bank.h"

#include "core/files/file_trust.h"
#include "core/bank/bank_text.h"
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
    BankText families = readBankText(folder / kFamilyFileName, kFamilyFileName);
    BankText formulas = readBankText(folder / kFormulaFileName, kFormulaFileName);
    if (formulas.bytes.size() > FormulaLines::kMaxBytes) {
        throw cannotOpenFile(kFormulaFileName);
    }
    QuestionBank bank = makeBank(splitLines(families.bytes),
                                 FormulaLines::fromFileBytes(std::move(formulas.bytes)));
    bank.textFaults = std::move(families.faults);
    bank.textFaults.insert(bank.textFaults.end(), formulas.faults.begin(), formulas.faults.end());
    return bank;
}

} // namespace velinor
