// `velinor-tool check` on any three files: every fault is a finding, nothing throws.

#include "core/bank/bank_check.h"
#include "core/bank/question_bank.h"
#include "core/text/text_lines.h"

#include "fuzz_input.h"

#include <cstdlib>

// Cuts the input into three texts, checks the encoding of each, then builds a bank from the first
// two and runs the formula, family and score checks. Each finding must carry a line number of at
// least 1 and format to a non-empty text, or the run aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto files = velinor::fuzz::splitFiles(data, size, 3);
    for (const auto& bytes : files) {
        for (const auto& finding : velinor::checkEncoding("f", bytes)) {
            if (finding.line < 1 || velinor::formatFinding(finding).empty()) {
                std::abort();
            }
        }
    }
    // The bank is built whatever the encoding check found, since the family and score checks need
    // it.
    const auto familyLines = velinor::splitLines(files[0]);
    const auto formulaLines = velinor::splitLines(files[1]);
    const auto bank = velinor::makeQuestionBank(familyLines, formulaLines);
    for (const auto& list :
         {velinor::checkFormulaFile(formulaLines), velinor::checkFamilyFile(familyLines, bank),
          velinor::checkScoreFile(velinor::splitLines(files[2]), bank.familyLabels.size())}) {
        for (const auto& finding : list) {
            if (finding.line < 1 || velinor::formatFinding(finding).empty()) {
                std::abort();
            }
        }
    }
    return 0;
}
