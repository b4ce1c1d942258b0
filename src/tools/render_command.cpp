#include "tools/tool_commands.h"

#include "core/formula_renderer.h"
#include "core/velinor_error.h"
#include "paint/qt_drawing_surface.h"
#include "tools/output_file.h"

#include <QString>

#include <cstdio>
#include <iostream>

namespace velinor::tool {

namespace {

int runRender(const Arguments& args) {
    std::vector<std::string> codes;
    std::string output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size()) {
            output = args[++i];
        } else {
            codes.push_back(codeFromArgument(args[i]));
        }
    }
    if (output.empty() || codes.empty()) {
        return kUsageError;
    }
    QtDrawingSurface surface;
    FormulaRenderer renderer(surface);
    for (const auto& code : codes) {
        try {
            drawFormulaPicture(renderer, surface, code);
        } catch (const VelinorError& error) {
            std::cerr << windows1252ToUtf8(error.what()) << '\n';
        }
    }
    if (!writePngFile(surface.image(), output)) {
        return 1;
    }
    return 0;
}

} // namespace

const ToolCommand kRenderCommand{
    "render", runRender,
    "velinor-tool render CODE... -o FILE.png\n"
    "  The picture the drill draws, the codes drawn one over the other.\n",
    true};

} // namespace velinor::tool
