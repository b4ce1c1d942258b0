// The judge on any bank name, answer and variantes.txt: a verdict and its sentence for
// every answer, nothing thrown, the bank's name itself always right.

#include "core/answer/answer_judge.h"
#include "core/answer/verdict_wording.h"
#include "core/text/text_lines.h"

#include "fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto files = velinor::fuzz::splitFiles(data, size, 3);
    velinor::AnswerJudge judge;
    judge.setAcceptedForms(velinor::AcceptedForms(velinor::splitLines(files[2])));
    const std::string expected(files[0]);
    const std::string answer(files[1]);
    for (const velinor::NameRule rule :
         {velinor::NameRule::BankOnly, velinor::NameRule::Systematic, velinor::NameRule::Usual}) {
        judge.setRule(rule);
        const velinor::Verdict verdict = judge.judge(expected, answer);
        const std::string sentence = velinor::verdictSentence(verdict);
        if (verdict.kind != velinor::VerdictKind::BankName && sentence.empty()) {
            std::abort();
        }
        if (!judge.judge(expected, expected).right()) {
            std::abort();
        }
    }
    return 0;
}
