#include "core/bank/question_bank.h"
#include "core/drill/progress.h"
#include "core/drill/progress_series.h"
#include "core/text/text_lines.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<std::string> shippedLines(const char* file) {
    const fs::path data = VELINOR_DATA_DIR;
    return velinor::splitLines(velinor::readFileBytes(data / file, file));
}

std::vector<std::string> shippedNames() {
    std::vector<std::string> names;
    for (const std::string& line : shippedLines(velinor::kFormulaFileName)) {
        names.push_back(line.substr(0, line.find('!')));
    }
    names.erase(names.begin());
    return names;
}

// A pupil's answers over the whole shipped bank, one in four wrong.
velinor::AnswerRecord answerNumber(const std::vector<std::string>& names, long i) {
    const std::string& name = names[static_cast<std::size_t>(i) % names.size()];
    return {"2026-12-19 15:04", "alcanes", name, name, i % 4 != 0};
}

// The first need of the progress: a file of `answers` answers, each on its line as an
// unbounded file would hold them, read back and folded as it is read.
void BM_ReadProgress(benchmark::State& state) {
    const auto names = shippedNames();
    std::string bytes = "Velinor progression 1\r\n";
    for (long i = 0; i < state.range(0); ++i) {
        const velinor::AnswerRecord answer = answerNumber(names, i);
        bytes += "r\xE9ponse\t" + answer.date + "\t" + answer.series + "\t" + answer.name + "\t" +
                 answer.typed + "\t" + (answer.right ? "juste" : "faux") + "\r\n";
    }
    for (auto _ : state) {
        const auto read = velinor::Progress::fromFileBytes(bytes);
        benchmark::DoNotOptimize(read.progress.answerCount());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadProgress)->Arg(100'000)->Unit(benchmark::kMillisecond);

// What an answer costs before the disk: recorded, then the whole bounded file made, after
// 100,000 answers.
void BM_AnswerRecorded(benchmark::State& state) {
    const auto names = shippedNames();
    velinor::Progress progress;
    long i = 0;
    for (; i < 100'000; ++i) {
        progress.record(answerNumber(names, i));
    }
    std::size_t size = 0;
    for (auto _ : state) {
        progress.record(answerNumber(names, i++));
        size = progress.fileBytes().size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_AnswerRecorded)->Unit(benchmark::kMillisecond);

// « Mes progrès » and « Mes révisions » on a bank of 100,000 molecules, every shipped
// molecule answered.
void BM_MasteryAndRevision(benchmark::State& state) {
    const auto formulas = shippedLines(velinor::kFormulaFileName);
    std::vector<std::string> lines{formulas.front()};
    for (long i = 0; i < state.range(0); ++i) {
        lines.push_back(formulas[1 + static_cast<std::size_t>(i) % (formulas.size() - 1)]);
    }
    const auto bank = velinor::makeQuestionBank(shippedLines(velinor::kFamilyFileName), lines);
    const auto names = shippedNames();
    velinor::Progress progress;
    for (long i = 0; i < 100'000; ++i) {
        progress.record(answerNumber(names, i * 7));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(velinor::familyMastery(bank, progress).size());
        benchmark::DoNotOptimize(velinor::revisionLines(bank, progress).size());
    }
}
BENCHMARK(BM_MasteryAndRevision)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
