#include "tools/tool_commands.h"

#include "chem/bank_chemistry.h"
#include "chem/bank_names.h"
#include "core/bank/bank_check.h"
#include "core/drill/best_times.h"
#include "core/files/class_folder.h"
#include "core/bank/question_bank.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"
#include "tools/tool_options.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <tuple>

namespace velinor::tool {

namespace {

// Several checks look at the same file; the teacher reads their findings file by file,
// each file in the order of its lines, so that one pass through the editor mends them.
class OrderedFindings {
public:
    // `text` is the whole line printed, UTF-8.
    void add(std::string_view file, int line, std::string text) {
        m_findings.push_back({rankOf(file), line, std::move(text)});
    }
    void add(const std::vector<BankFinding>& findings) {
        for (const auto& finding : findings) {
            add(finding.file, finding.line, windows1252ToUtf8(formatFinding(finding)));
        }
    }

    void print() {
        std::stable_sort(m_findings.begin(), m_findings.end(),
                         [](const Finding& a, const Finding& b) {
                             return std::tie(a.fileRank, a.line) < std::tie(b.fileRank, b.line);
                         });
        for (const auto& finding : m_findings) {
            std::cout << finding.text << '\n';
        }
    }

private:
    struct Finding {
        int fileRank;
        int line;
        std::string text;
    };

    // A file that cannot be opened has line 0: its message comes before its lines'.
    static int rankOf(std::string_view file) {
        const std::string_view order[] = {kFamilyFileName, kFormulaFileName,
                                          chem::kAlternativeNamesFileName, kScoreFileName};
        const auto found = std::find(std::begin(order), std::end(order), file);
        return static_cast<int>(found - std::begin(order));
    }

    std::vector<Finding> m_findings;
};

// The lines of one file of the bank, read the way the drill reads them, its encoding
// faults noted; a file that cannot be opened is reported with the drill's own message.
std::optional<std::vector<std::string>> readBankFile(const std::filesystem::path& folder,
                                                     const char* fileName, bool& faulty,
                                                     OrderedFindings& findings) {
    try {
        const std::string bytes = readFileBytes(folder / fileName, fileName);
        const auto encoding = checkEncoding(fileName, bytes);
        findings.add(encoding);
        faulty = faulty || !encoding.empty();
        return splitLines(bytes);
    } catch (const VelinorError& error) {
        findings.add(fileName, 0, windows1252ToUtf8(error.what()));
        faulty = true;
        return std::nullopt;
    }
}

// French counts 0 and 1 in the singular.
std::string molecules(std::size_t count) {
    return std::to_string(count) + (count > 1 ? " molécules" : " molécule");
}

// Every name against the one generated from its drawing; false when one differs. A
// molecule the generator leaves out of its scope is reported without failing the bank.
bool checkNames(const std::filesystem::path& folder, const std::vector<std::string>& formulaLines,
                OrderedFindings& findings) {
    std::vector<std::string> alternatives;
    if (std::filesystem::exists(folder / chem::kAlternativeNamesFileName)) {
        bool faulty = false;
        const auto lines = readBankFile(folder, chem::kAlternativeNamesFileName, faulty, findings);
        if (!lines || faulty) {
            return false;
        }
        alternatives = *lines;
    }
    const chem::NameCheck check = chem::checkBankNames(formulaLines, alternatives);
    // These messages are UTF-8 already.
    for (const auto* list : {&check.errors, &check.unproved}) {
        for (const auto& finding : *list) {
            findings.add(finding.file, finding.line, formatFinding(finding));
        }
    }
    return check.errors.empty();
}

int runCheck(const Arguments& args) {
    const ToolOptions options(args, {});
    options.operandCount(0, 1, "un dossier");
    const std::filesystem::path folder = options.operands().empty() ? "." : options.operands()[0];
    bool faulty = false;
    OrderedFindings findings;
    const auto familyLines = readBankFile(folder, kFamilyFileName, faulty, findings);
    const auto formulaLines = readBankFile(folder, kFormulaFileName, faulty, findings);
    const auto scoreLines = readBankFile(folder, kScoreFileName, faulty, findings);

    std::vector<FamilyPoolSize> pools;
    if (formulaLines) {
        const auto formulaFindings = checkFormulaFile(*formulaLines);
        findings.add(formulaFindings);
        faulty = faulty || !formulaFindings.empty();
        for (const auto& finding : chem::checkBankChemistry(*formulaLines)) {
            findings.add(kFormulaFileName, finding.line, chem::formatChemistryFinding(finding));
            faulty = faulty || !finding.warning;
        }
    }
    if (formulaLines) {
        const auto names = checkNames(folder, *formulaLines, findings);
        faulty = faulty || !names;
    }
    if (familyLines && formulaLines) {
        const QuestionBank bank = makeQuestionBank(*familyLines, *formulaLines);
        const auto familyFindings = checkFamilyFile(*familyLines, bank);
        findings.add(familyFindings);
        faulty = faulty || !familyFindings.empty();
        pools = familyPoolSizes(bank);
    }
    if (scoreLines) {
        // Without famille.txt every row of the table is taken to belong to a family.
        const std::size_t families =
            familyLines ? makeQuestionBank(*familyLines, {}).familyLabels.size() : kScoreRows;
        const auto scoreFindings = checkScoreFile(*scoreLines, families);
        findings.add(scoreFindings);
        faulty = faulty || !scoreFindings.empty();
    }
    findings.print();

    for (const auto& fault : classFolderFaults(folder)) {
        std::cout << folder.string() << " : " << windows1252ToUtf8(fault) << '\n';
        faulty = true;
    }

    for (std::size_t i = 0; i < pools.size(); ++i) {
        std::cout << "famille " << i + 1 << " « " << windows1252ToUtf8(pools[i].label) << " » ("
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
    "velinor-tool check [DOSSIER]\n"
    "  Un défaut par ligne sous la forme fichier:ligne: message, dans l'ordre des\n"
    "  lignes, puis le nombre de molécules de chaque famille ; code de retour 1 quand\n"
    "  un défaut est trouvé. Les chevauchements de textes ne sont que des\n"
    "  avertissements.\n",
    false, "Vérifie les trois fichiers de questions d'un dossier."};

} // namespace velinor::tool
