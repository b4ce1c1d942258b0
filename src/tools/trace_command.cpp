#include "tools/tool_commands.h"

#include "core/formula_renderer.h"
#include "core/recording_surface.h"
#include "core/velinor_error.h"
#include "paint/qt_drawing_surface.h"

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
    bool fixedMetrics = false;
    std::vector<std::string> codes;
    for (const auto& arg : args) {
        if (arg == "--fixed-metrics") {
            fixedMetrics = true;
        } else {
            codes.push_back(codeFromArgument(arg));
        }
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
    "  The drawing operations of each code, one a line, then where its chain ends.\n",
    true};

} // namespace velinor::tool
