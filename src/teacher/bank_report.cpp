#include "teacher/bank_report.h"

#include "chem/bank_chemistry.h"
#include "chem/bank_names.h"
#include "core/bank/accepted_forms.h"
#include "core/bank/bank_text.h"
#include "core/bank/question_bank.h"
#include "core/drill/best_times.h"
#include "core/files/class_folder.h"
#include "core/files/class_folder_init.h"
#include "core/files/file_trust.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <tuple>

namespace velinor::teacher {

namespace {

// Several checks look at the same file; the report gives their findings file by file.
class Findings {
public:
    void add(std::string_view file, int line, std::string text, bool fault) {
        m_findings.push_back({std::string(file), line, std::move(text), fault});
    }
    void add(const std::vector<BankFinding>& findings) {
        for (const auto& finding : findings) {
            add(finding.file, finding.line, windows1252ToUtf8(formatFinding(finding)), true);
        }
    }

    std::vector<ReportedFinding> ordered() && {
        std::stable_sort(m_findings.begin(), m_findings.end(),
                         [](const ReportedFinding& a, const ReportedFinding& b) {
                             return std::tuple(rankOf(a.file), a.line) <
                                    std::tuple(rankOf(b.file), b.line);
                         });
        return std::move(m_findings);
    }

private:
    // A file that cannot be opened has line 0: its message comes before its lines'.
    static int rankOf(std::string_view file) {
        const std::string_view order[] = {kFamilyFileName, kFormulaFileName,
                                          chem::kAlternativeNamesFileName, kScoreFileName};
        const auto found = std::find(std::begin(order), std::end(order), file);
        return static_cast<int>(found - std::begin(order));
    }

    std::vector<ReportedFinding> m_findings;
};

// The lines of one file of the bank, read the way the drill reads them, its encoding
// faults noted; a file that cannot be opened is reported with the drill's own message.
// A file that is not text Velinor reads is that one fault: its lines would each be
// another, saying nothing more.
std::optional<std::vector<std::string>> readBankFile(const std::filesystem::path& folder,
                                                     const char* fileName, bool& faulty,
                                                     Findings& findings) {
    try {
        // score.txt is written by the drill alone, always in Windows-1252. Who may write
        // the files is the folder check's to say.
        std::string bytes = readFileBytes(folder / fileName, fileName);
        const BankText text = std::string_view(fileName) == kScoreFileName
                                  ? BankText{std::move(bytes), {}}
                                  : decodeBankText(fileName, std::move(bytes));
        findings.add(text.faults);
        faulty = faulty || !text.faults.empty();
        if (text.unreadable) {
            return std::nullopt;
        }
        const auto encoding = checkEncoding(fileName, text.bytes);
        findings.add(encoding);
        faulty = faulty || !encoding.empty();
        return splitLines(text.bytes);
    } catch (const VelinorError& error) {
        findings.add(fileName, 0, windows1252ToUtf8(error.what()), true);
        faulty = true;
        return std::nullopt;
    }
}

// Every name against the one generated from its drawing; false when one differs. A
// molecule the generator leaves out of its scope is reported without failing the bank.
bool checkNames(const std::filesystem::path& folder, const std::vector<std::string>& formulaLines,
                Findings& findings) {
    std::vector<std::string> alternatives;
    std::error_code error;
    // A link that leads nowhere, to itself or in a loop is a file that cannot be read.
    if (std::filesystem::symlink_status(folder / chem::kAlternativeNamesFileName, error).type() !=
        std::filesystem::file_type::not_found) {
        bool faulty = false;
        const auto lines = readBankFile(folder, chem::kAlternativeNamesFileName, faulty, findings);
        if (!lines || faulty) {
            return false;
        }
        alternatives = *lines;
        const AcceptedForms forms(alternatives);
        for (const int line : forms.tooLongLines()) {
            findings.add(chem::kAlternativeNamesFileName, line,
                         std::string(chem::kAlternativeNamesFileName) + ":" + std::to_string(line) +
                             ": ligne plus longue que tout nom (plus de " +
                             std::to_string(kMaxAcceptedLineLength) +
                             " caractères) : le programme l'ignore",
                         true);
        }
    }
    const chem::NameCheck check = chem::checkBankNames(formulaLines, alternatives);
    // These messages are UTF-8 already.
    for (const auto& finding : check.errors) {
        findings.add(finding.file, finding.line, formatFinding(finding), true);
    }
    for (const auto& finding : check.unproved) {
        findings.add(finding.file, finding.line, formatFinding(finding), false);
    }
    return check.errors.empty();
}

// Every teacher's file a pupil could write, replace or delete (or, where it is missing,
// create): the drill will not judge with it. A file that could not be read is reported
// as such already.
bool checkTeacherFiles(const std::filesystem::path& folder,
                       const std::vector<std::string_view>& unread, Findings& findings) {
    bool faulty = false;
    for (const char* name : kTeacherFileNames) {
        if (std::find(unread.begin(), unread.end(), name) != unread.end()) {
            continue;
        }
        const std::filesystem::path file = folder / name;
        std::error_code error;
        const bool present = std::filesystem::symlink_status(file, error).type() !=
                             std::filesystem::file_type::not_found;
        const auto why = present ? whyOthersMayChange(file) : whyOthersMayCreateIn(folder);
        if (why) {
            findings.add(name, 0,
                         std::string(name) + ":0: " +
                             (present ? "un élève peut l'écrire, le remplacer ou le supprimer ("
                                      : "absent, et un élève peut le créer (") +
                             windows1252ToUtf8(*why) +
                             ") : le programme ne s'en sert pas ; refaites le dossier avec "
                             "« velinor-tool init DOSSIER --groupe GROUPE »",
                         true);
            faulty = true;
        }
    }
    return faulty;
}

} // namespace

BankReport checkBankFolder(const std::filesystem::path& folder) {
    BankReport report;
    bool& faulty = report.faulty;
    Findings findings;
    const auto familyLines = readBankFile(folder, kFamilyFileName, faulty, findings);
    const auto formulaLines = readBankFile(folder, kFormulaFileName, faulty, findings);
    const std::filesystem::path records = recordsFolder(folder);
    const auto scoreLines = readBankFile(records, kScoreFileName, faulty, findings);
    std::vector<std::string_view> unread;
    if (!familyLines) {
        unread.push_back(kFamilyFileName);
    }
    if (!formulaLines) {
        unread.push_back(kFormulaFileName);
    }
    faulty = checkTeacherFiles(folder, unread, findings) || faulty;

    if (formulaLines) {
        const auto formulaFindings = checkFormulaFile(*formulaLines);
        findings.add(formulaFindings);
        faulty = faulty || !formulaFindings.empty();
        for (const auto& finding : chem::checkBankChemistry(*formulaLines)) {
            findings.add(kFormulaFileName, finding.line, chem::formatChemistryFinding(finding),
                         !finding.warning);
            faulty = faulty || !finding.warning;
        }
        const bool namesRight = checkNames(folder, *formulaLines, findings);
        faulty = faulty || !namesRight;
        if (!formulaLines->empty()) {
            report.moleculeCount = formulaLines->size() - 1;
        }
    }
    if (familyLines && formulaLines) {
        const QuestionBank bank = makeQuestionBank(*familyLines, *formulaLines);
        const auto familyFindings = checkFamilyFile(*familyLines, bank);
        findings.add(familyFindings);
        faulty = faulty || !familyFindings.empty();
        report.pools = familyPoolSizes(bank);
    }
    if (scoreLines) {
        // Without famille.txt every row of the table is taken to belong to a family.
        const std::size_t families =
            familyLines ? makeQuestionBank(*familyLines, {}).familyLabels.size() : kScoreRows;
        const auto scoreFindings = checkScoreFile(*scoreLines, families);
        findings.add(scoreFindings);
        faulty = faulty || !scoreFindings.empty();
    }
    report.findings = std::move(findings).ordered();
    if (records == folder && whyOthersMayCreateIn(folder)) {
        report.folderFaults.push_back(
            "dossier partagé sans dossier resultats, où les élèves peuvent changer la banque : "
            "refaites-le avec « velinor-tool init DOSSIER --groupe GROUPE »");
        faulty = true;
    }
    for (const auto& fault : classFolderFaults(records)) {
        report.folderFaults.push_back(windows1252ToUtf8(fault));
        faulty = true;
    }
    return report;
}

} // namespace velinor::teacher
