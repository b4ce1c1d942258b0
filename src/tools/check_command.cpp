#include "tools/tool_commands.h"

#include "chem/bank_chemistry.h"
#include "chem/bank_names.h"
#include "core/bank_check.h"
#include "core/best_times.h"
#include "core/class_folder.h"
#include "core/question_bank.h"
#include "core/text_lines.h"
#include "core/velinor_error.h"
#include "core/windows1252.h"

#include <filesystem>
#include <iostream>
#include <optional>

namespace velinor::tool {

namespace {

// The lines of one file of the bank, read the way the drill reads them, after its
// encoding faults are printed; a file that cannot be opened is reported with the
// drill's own message.
std::optional<std::vector<std::string>> readBankFile(const std::filesystem::path& folder,
                                                     const char* fileName, bool& faulty) {
    try {
        const std::string bytes = readFileBytes(folder / fileName, fileName);
        for (const auto& finding : checkEncoding(fileName, bytes)) {
            std::cout << windows1252ToUtf8(formatFinding(finding)) << '\n';
            faulty = true;
        }
        return splitLines(bytes);
    } catch (const VelinorError& error) {
        std::cout << windows1252ToUtf8(error.what()) << '\n';
        faulty = true;
        return std::nullopt;
    }
}

void print(const std::vector<BankFinding>& findings) {
    for (const auto& finding : findings) {
        std::cout << windows1252ToUtf8(formatFinding(finding)) << '\n';
    }
}

// French counts 0 and 1 in the singular.
std::string molecules(std::size_t count) {
    return std::to_string(count) + (count > 1 ? " molécules" : " molécule");
}

// Every name against the one generated from its drawing; false when one differs. A
// molecule the generator leaves out of its scope is reported without failing the bank.
bool checkNames(const std::filesystem::path& folder, const std::vector<std::string>& formulaLines) {
    std::vector<std::string> alternatives;
    if (std::filesystem::exists(folder / chem::kAlternativeNamesFileName)) {
        bool faulty = false;
        const auto lines = readBankFile(folder, chem::kAlternativeNamesFileName, faulty);
        if (!lines || faulty) {
            return false;
        }
        alternatives = *lines;
    }
    const chem::NameCheck check = chem::checkBankNames(formulaLines, alternatives);
    for (const auto& finding : check.errors) {
        std::cout << formatFinding(finding) << '\n';
    }
    for (const auto& finding : check.unproved) {
        std::cout << formatFinding(finding) << '\n';
    }
    return check.errors.empty();
}

int runCheck(const Arguments& args) {
    if (args.size() > 1 || (!args.empty() && args[0].starts_with('-'))) {
        return kUsageError;
    }
    const std::filesystem::path folder = args.empty() ? "." : args[0];
    bool faulty = false;
    const auto familyLines = readBankFile(folder, kFamilyFileName, faulty);
    const auto formulaLines = readBankFile(folder, kFormulaFileName, faulty);
    const auto scoreLines = readBankFile(folder, kScoreFileName, faulty);

    std::vector<FamilyPoolSize> pools;
    if (formulaLines) {
        const auto findings = checkFormulaFile(*formulaLines);
        print(findings);
        faulty = faulty || !findings.empty();
        for (const auto& finding : chem::checkBankChemistry(*formulaLines)) {
            std::cout << chem::formatChemistryFinding(finding) << '\n';
            faulty = faulty || !finding.warning;
        }
    }
    if (formulaLines) {
        const auto names = checkNames(folder, *formulaLines);
        faulty = faulty || !names;
    }
    if (familyLines && formulaLines) {
        const QuestionBank bank = makeQuestionBank(*familyLines, *formulaLines);
        const auto findings = checkFamilyFile(*familyLines, bank);
        print(findings);
        faulty = faulty || !findings.empty();
        pools = familyPoolSizes(bank);
    }
    if (scoreLines) {
        // Without famille.txt every row of the table is taken to belong to a family.
        const std::size_t families =
            familyLines ? makeQuestionBank(*familyLines, {}).familyLabels.size() : kScoreRows;
        const auto findings = checkScoreFile(*scoreLines, families);
        print(findings);
        faulty = faulty || !findings.empty();
    }

    for (const auto& fault : classFolderFaults(folder)) {
        std::cout << folder.string() << " : " << windows1252ToUtf8(fault) << '\n';
        faulty = true;
    }

    for (std::size_t i = 0; i < pools.size(); ++i) {
        std::cout << "famille " << i + 1 << " \"" << windows1252ToUtf8(pools[i].label) << "\" ("
                  << windows1252ToUtf8(pools[i].code) << ") : " << molecules(pools[i].size) << '\n';
    }
    if (formulaLines && !formulaLines->empty()) {
        std::cout << molecules(formulaLines->size() - 1) << " dans " << kFormulaFileName << '\n';
    }
    return faulty ? 1 : 0;
}

} // namespace

const ToolCommand kCheckCommand{
    "check", runCheck,
    "velinor-tool check [DIR]\n"
    "  Checks the three files of DIR: one fault a line as file:line: message, then the\n"
    "  number of molecules of each family; exits with 1 when it found a fault.\n",
    false};

} // namespace velinor::tool
