// The drawing interpreter on any FormulaCode. A code that `check` passes must draw to
// its end without an error; any other code may stop with the drill's error, nothing worse.

#include "core/bank/bank_check.h"
#include "core/drawing/formula_renderer.h"
#include "core/drawing/recording_surface.h"
#include "core/text/velinor_error.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string code(reinterpret_cast<const char*>(data), size);
    velinor::RecordingSurface surface;
    velinor::FormulaRenderer renderer(surface);
    try {
        velinor::drawFormulaPicture(renderer, surface, code);
    } catch (const velinor::VelinorError& error) {
        if (velinor::formulaCodeProblems(code).empty()) {
            std::fprintf(stderr, "check passes a code that stops the drawing: %s\n", error.what());
            std::abort();
        }
    }
    return 0;
}
