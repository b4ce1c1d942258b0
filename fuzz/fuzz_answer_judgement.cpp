// The judgement of one answer as the drill makes it, on any answer, any expected name
// and any variantes.txt: an answer equal to the name or tied to it by the file is right
// and says which form was typed, any other gets one sentence saying what differs.

#include "core/answer/answer_reason.h"
#include "core/bank/accepted_forms.h"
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
    const velinor::AcceptedForms forms(velinor::splitLines(files[2]));
    const bool exact = answer == expected;
    const bool otherForm = !exact && forms.accepts(expected, answer);
    if (otherForm && velinor::acceptedFormSentence(answer).empty()) {
        std::fprintf(stderr, "an accepted form without its sentence\n");
        std::abort();
    }
    if (!exact && !otherForm) {
        const auto others = forms.formsOf(expected);
        if (velinor::wrongAnswerReason(answer, expected, others).empty() ||
            velinor::wrongAnswerReason(std::nullopt, expected, others).empty()) {
            std::fprintf(stderr, "a wrong answer without its reason\n");
            std::abort();
        }
    }
    return 0;
}
