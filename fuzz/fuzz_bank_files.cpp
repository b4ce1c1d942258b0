// The loading of famille.txt and formule.txt, and the series built from them: every
// family's series is the one the check counts.

#include "core/bank/bank_check.h"
#include "core/bank/question_bank.h"
#include "core/drill/question_pool.h"
#include "core/text/text_lines.h"

#include "fuzz_input.h"

#include <cstdio>
#include <cstdlib>

// Builds a bank from two texts, then compares, family by family, the count from familyPoolSizes
// with the size of the pool that buildQuestionPool fills. A difference aborts the run, as does a
// bank whose labels and codes differ in number.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto files = velinor::fuzz::splitFiles(data, size, 2);
    const auto familyLines = velinor::splitLines(files[0]);
    const velinor::QuestionBank bank =
        velinor::makeQuestionBank(familyLines, velinor::splitLines(files[1]));
    if (bank.familyLabels.size() != bank.familyCodes.size()) {
        std::abort();
    }
    const auto sizes = velinor::familyPoolSizes(bank);
    velinor::QuestionPool pool;
    for (std::size_t i = 0; i < bank.familyCodes.size(); ++i) {
        velinor::buildQuestionPool(pool, bank, i);
        if (sizes[i].size != pool.size()) {
            std::fprintf(stderr, "family %zu: check counts %zu, the drill asks %zu\n", i,
                         sizes[i].size, pool.size());
            std::abort();
        }
        // Draws the questions out from the front; the loop ends only when removeAt returns false,
        // which it must do once the pool is empty.
        while (pool.removeAt(0)) {
        }
    }
    return 0;
}
