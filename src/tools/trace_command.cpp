#include "tools/tool_commands.h"

#include "core/drawing/formula_renderer.h"
#include "core/drawing/recording_surface.h"
#include "core/text/velinor_error.h"
#include "paint/qt_drawing_surface.h"
#include "tools/tool_options.h"

#include <QFontMetrics>

#include <iostream>

namespace velinor::tool {

namespace {

// Real font widths, taken from the surface the program draws on.
TextMetrics realFontMetrics() {
    return [surface = std::make_shared<QtDrawingSurface>()](const std::string& text, int points) {
        surface->setFontSize(points);
        return surface->textWidth(text);
    };
}

int runTrace(const Arguments& args) {
    static constexpr OptionSpec kOptions[] = {{"--fixed-metrics", false}};
    const ToolOptions options(args, kOptions);
    options.operandCount(1, SIZE_MAX, "un code à tracer");
    const bool fixedMetrics = options.has("--fixed-metrics");
    std::vector<std::string> codes;
    for (const auto& operand : options.operands()) {
        codes.push_back(codeFromArgument(operand));
    }
    RecordingSurface surface(fixedMetrics ? TextMetrics(fixedTextWidth) : realFontMetrics());
    FormulaRenderer renderer(surface);
    for (const auto& code : codes) {
        std::string error;
        try {
            drawFormulaPicture(renderer, surface, code);
        } catch (const VelinorError& e) {
            error = e.what();
        }
        // The clearing of the picture is not part of the trace.
        for (std::size_t i = 1; i < surface.ops().size(); ++i) {
            std::cout << formatDrawOp(surface.ops()[i]) << '\n';
        }
        surface.clearOps();
        if (!error.empty()) {
            DrawOp message;
            message.text = error;
            // Reuse the text quoting of the trace for the message.
            const std::string line = formatDrawOp(message);
            std::cout << "error " << line.substr(line.find('"')) << '\n';
        }
        const Point end = renderer.chainPos();
        std::cout << "end " << end.x << ' ' << end.y << '\n';
    }
    return 0;
}

} // namespace

const ToolCommand kTraceCommand{
    "trace", runTrace,
    "velinor-tool trace [--fixed-metrics] CODE...\n"
    "  Puis, pour chaque code, où sa chaîne s'arrête.\n"
    "  --fixed-metrics  mesure les textes avec une table de largeurs fixe au lieu de\n"
    "                   la police, pour un résultat identique sur toute machine\n",
    true, "Écrit les opérations de dessin de chaque code, une par ligne."};

} // namespace velinor::tool
