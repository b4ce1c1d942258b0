#include "nomenclature/name_reading.h"

#include "core/text/windows1252.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Names that make the reader try the most: locants left out, each reading built and
// compared, up to the readings it allows; a name of the bank beside them as the floor.
const std::vector<std::string>& hardNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const char* utf8 :
             {"2,2,4-triméthylpentane", "dodécaméthylcyclohexane", "hexaméthylbenzène",
              "tétraméthyldodécane", "hexachlorocyclohexane",
              "1,2,3,4,5,6-hexakis(1,1-diméthyléthyl)benzène", "tétrakis(1,1-diméthyléthyl)méthane",
              "décaméthyldodécane", "hexaéthyldodécanol", "tétrachlorododéc-2-ène"}) {
            list.push_back(velinor::utf8ToWindows1252(utf8).bytes);
        }
        return list;
    }();
    return names;
}

void BM_ReadName(benchmark::State& state) {
    const std::string& name = hardNames().at(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(velinor::nomenclature::readName(name));
    }
}
BENCHMARK(BM_ReadName)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

} // namespace
