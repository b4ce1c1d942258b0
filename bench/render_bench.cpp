#include "core/bank/family_filter.h"
#include "core/bank/question_bank.h"
#include "core/drawing/formula_renderer.h"
#include "core/drawing/recording_surface.h"
#include "core/drill/question_pool.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A long code that uses every glyph: the interpreter's cost a character.
void BM_RadEveryGlyph(benchmark::State& state) {
    velinor::RecordingSurface surface;
    velinor::FormulaRenderer renderer(surface);
    const std::string code = "CH3_*CH3*CH2_W;CH3,2CH3_P_*P*_AB_E_CH3_Z_CH3_D_o_a_c_M_V";
    for (auto _ : state) {
        surface.clearOps();
        velinor::drawFormulaPicture(renderer, surface, code);
        benchmark::DoNotOptimize(surface.ops().data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(code.size()));
}
BENCHMARK(BM_RadEveryGlyph);

// Building a pool from a bank of a thousand molecules, as choosing a family does.
void BM_BuildPool(benchmark::State& state) {
    std::vector<std::string> formulas{"premier"};
    for (int i = 0; i < 1000; ++i) {
        formulas.push_back("nom " + std::to_string(i) + "!CH3_CH2_" + (i % 3 ? "A" : "o"));
    }
    const auto bank = velinor::makeQuestionBank({"aldehydes/A", "tout/tf1"}, formulas);
    velinor::QuestionPool pool;
    for (auto _ : state) {
        velinor::buildQuestionPool(pool, bank, static_cast<std::size_t>(state.range(0)));
        benchmark::DoNotOptimize(pool.size());
    }
}
BENCHMARK(BM_BuildPool)->Arg(0)->Arg(1);

} // namespace
