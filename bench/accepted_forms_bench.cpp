#include "core/bank/accepted_forms.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Pairs of lines each of which merges the group built so far into a new name: the order
// in which moving names from group to group grows with the square of the file.
std::vector<std::string> mergingLines(long pairs) {
    std::vector<std::string> lines;
    for (long i = 0; i < pairs; ++i) {
        lines.push_back("nom " + std::to_string(2 * i) + "!nom " + std::to_string(2 * i + 1));
        lines.push_back("nom " + std::to_string(2 * i + 1) + "!nom " + std::to_string(2 * i + 2));
    }
    return lines;
}

void BM_LoadAcceptedForms(benchmark::State& state) {
    const auto lines = mergingLines(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(velinor::AcceptedForms(lines));
    }
}
BENCHMARK(BM_LoadAcceptedForms)->Arg(8'000)->Arg(80'000)->Unit(benchmark::kMillisecond);

} // namespace
