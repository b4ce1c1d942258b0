#include "tools/tool_commands.h"

#include "core/drawing/formula_renderer.h"
#include "core/text/velinor_error.h"
#include "paint/qt_drawing_surface.h"
#include "tools/output_file.h"
#include "tools/tool_options.h"

#include <QString>

#include <cstdio>
#include <iostream>

namespace velinor::tool {

namespace {

int runRender(const Arguments& args) {
    static constexpr OptionSpec kOptions[] = {{"-o", true}};
    const ToolOptions options(args, kOptions);
    options.require("-o");
    options.operandCount(1, SIZE_MAX, "un code à dessiner");
    const std::string& output = options.value("-o");
    std::vector<std::string> codes;
    for (const auto& operand : options.operands()) {
        codes.push_back(codeFromArgument(operand));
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
    "velinor-tool render CODE... -o FICHIER.png\n"
    "  Plusieurs codes sont dessinés l'un sur l'autre.\n",
    true, "Dessine chaque code comme le programme le dessine, dans une image PNG."};

} // namespace velinor::tool
