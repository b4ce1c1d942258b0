#include "tools/tool_commands.h"

#include "core/drawing/drawing_language.h"
#include "core/drawing/formula_renderer.h"
#include "core/text/velinor_error.h"
#include "paint/qt_drawing_surface.h"
#include "tools/output_file.h"
#include "tools/tool_options.h"

#include <QString>

#include <cstdio>
#include <iostream>
#include <string_view>

namespace velinor::tool {

namespace {

// A word typed where a code was meant, a name most often: two letters in a row, or an
// accented one, that no sign of the language reads and that start no element symbol.
// Codes write their letters as signs (o, a, c) or as atoms (C, H, Cl).
bool isWordNotCode(std::string_view code) {
    int plainLetters = 0;
    char before = ' ';
    for (const char c : code) {
        const bool plainLowercase = c >= 'a' && c <= 'z' && signOf(c).characters.empty() &&
                                    !(before >= 'A' && before <= 'Z');
        if (static_cast<unsigned char>(c) >= 0xC0 || (plainLowercase && ++plainLetters >= 2)) {
            return true;
        }
        if (!plainLowercase) {
            plainLetters = 0;
        }
        before = c;
    }
    return false;
}

int runRender(const Arguments& args) {
    static constexpr OptionSpec kOptions[] = {{"-o", true}};
    const ToolOptions options(args, kOptions);
    options.require("-o");
    options.operandCount(1, SIZE_MAX, "un code à dessiner");
    const std::string& output = options.value("-o");
    std::vector<std::string> codes;
    for (const auto& operand : options.operands()) {
        codes.push_back(codeFromArgument(operand));
        if (isWordNotCode(codes.back())) {
            throw BadArgument(inGuillemets(operand) +
                              " n'est pas un code de dessin (un code s'écrit comme CH3_CH2_o) ; "
                              "velinor-tool draw --smiles SMILES donne le code d'une molécule");
        }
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
