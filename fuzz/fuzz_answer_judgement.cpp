// The drill's judgement of one answer, on any answer, any expected name, any
// variantes.txt and either rule of the folder: a verdict always, right for the bank's
// name itself, with a sentence for the pupil whenever the answer is not the bank's name.

#include "core/answer/answer_judge.h"
#include "core/answer/verdict_wording.h"
#include "core/text/text_lines.h"

#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto files = velinor::fuzz::splitFiles(data, size, 3);
    const std::string answer(files[0]);
    const std::string expected(files[1]);
    velinor::AnswerJudge judge;
    judge.setAcceptedForms(velinor::AcceptedForms(velinor::splitLines(files[2])));
    constexpr velinor::NameRule kRules[] = {
        velinor::NameRule::BankOnly, velinor::NameRule::Systematic, velinor::NameRule::Usual};
    judge.setRule(kRules[answer.empty() ? 0 : static_cast<unsigned char>(answer[0]) % 3]);
    const velinor::Verdict verdict = judge.judge(expected, answer);
    if (verdict.kind != velinor::VerdictKind::BankName &&
        velinor::verdictSentence(verdict).empty()) {
        std::fprintf(stderr, "a verdict of kind %d without its sentence\n",
                     static_cast<int>(verdict.kind));
        std::abort();
    }
    if (!expected.empty() && !judge.judge(expected, expected).right()) {
        std::fprintf(stderr, "the bank's name judged wrong\n");
        std::abort();
    }
    judge.judge(expected, std::nullopt);
    return 0;
}
