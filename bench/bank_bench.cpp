#include "core/bank/question_bank.h"
#include "core/drill/question_pool.h"
#include "core/text/text_lines.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Bank folders made for the run, removed at its end.
class BankFolders {
public:
    ~BankFolders() {
        for (const auto& [molecules, folder] : m_folders) {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    }
    fs::path& operator[](long molecules) { return m_folders[molecules]; }

private:
    std::map<long, fs::path> m_folders;
};

// The shipped famille.txt beside a formule.txt of `molecules` lines made by repeating the
// shipped molecules in turn, so that every family keeps its share of a large bank.
const fs::path& bankFolder(long molecules) {
    static BankFolders folders;
    auto& folder = folders[molecules];
    if (!folder.empty()) {
        return folder;
    }
    folder = fs::temp_directory_path() /
             ("velinor-bench-" + std::to_string(getpid()) + "-" + std::to_string(molecules));
    fs::create_directories(folder);
    const fs::path data = VELINOR_DATA_DIR;
    fs::copy_file(data / velinor::kFamilyFileName, folder / velinor::kFamilyFileName,
                  fs::copy_options::overwrite_existing);
    const auto shipped =
        velinor::splitLines(velinor::readFileBytes(data / velinor::kFormulaFileName, "formule"));
    std::string bytes = shipped.front() + "\r\n";
    for (long i = 0; i < molecules; ++i) {
        bytes += shipped[1 + static_cast<std::size_t>(i) % (shipped.size() - 1)];
        bytes += "\r\n";
    }
    const fs::path formulas = folder / velinor::kFormulaFileName;
    std::ofstream(fs::path(formulas).concat(".part"), std::ios::binary) << bytes;
    fs::rename(fs::path(formulas).concat(".part"), formulas);
    return folder;
}

// Small blocks and the large ones malloc maps apart.
std::size_t heapInUse() {
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Loading as a program start does: on memory never touched before. Left alone, malloc
// would keep the pages of a bank under 32 MiB from one iteration to the next and those of
// a larger one not, which makes the sizes incomparable.
void BM_LoadBank(benchmark::State& state) {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const fs::path& folder = bankFolder(state.range(0));
    for (auto _ : state) {
        auto bank = velinor::loadQuestionBank(folder);
        benchmark::DoNotOptimize(bank.formulaLines.size());
    }
    state.SetComplexityN(state.range(0));
    // What the bank and the largest of its series keep, against the file's size.
    const std::size_t before = heapInUse();
    std::size_t largest = 0;
    {
        const auto bank = velinor::loadQuestionBank(folder);
        velinor::QuestionPool pool;
        for (std::size_t family = 0; family < bank.familyCodes.size(); ++family) {
            velinor::QuestionPool series;
            velinor::buildQuestionPool(series, bank, family);
            if (series.size() >= largest) {
                largest = series.size();
                velinor::buildQuestionPool(pool, bank, family);
            }
        }
        state.counters["memory_per_file_byte"] =
            static_cast<double>(heapInUse() - before) /
            static_cast<double>(fs::file_size(folder / velinor::kFormulaFileName));
    }
}
BENCHMARK(BM_LoadBank)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Choosing a family: every family of the shipped list in turn, on a bank of the given size.
void BM_FamilyChange(benchmark::State& state) {
    const auto bank = velinor::loadQuestionBank(bankFolder(state.range(1)));
    const auto family = static_cast<std::size_t>(state.range(0));
    velinor::QuestionPool pool;
    for (auto _ : state) {
        velinor::buildQuestionPool(pool, bank, family);
        benchmark::DoNotOptimize(pool.size());
    }
    state.SetLabel(bank.familyCodes.at(family));
    state.counters["questions"] = static_cast<double>(pool.size());
}
BENCHMARK(BM_FamilyChange)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 14, 1), {100'000}})
    ->Args({14, 1'000'000})
    ->Unit(benchmark::kMillisecond);

// An answered question leaves the largest series at its first place, the worst place:
// every later entry moves.
void BM_RemoveAnswered(benchmark::State& state) {
    const auto bank = velinor::loadQuestionBank(bankFolder(state.range(0)));
    const std::size_t family = bank.familyCodes.size() - 1;
    velinor::QuestionPool pool;
    velinor::buildQuestionPool(pool, bank, family);
    const std::size_t full = pool.size();
    for (auto _ : state) {
        pool.removeAt(0);
        if (pool.size() < full - full / 10) {
            state.PauseTiming();
            velinor::buildQuestionPool(pool, bank, family);
            state.ResumeTiming();
        }
    }
    state.counters["questions"] = static_cast<double>(full);
}
BENCHMARK(BM_RemoveAnswered)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
