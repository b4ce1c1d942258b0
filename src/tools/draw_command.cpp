#include "tools/tool_commands.h"

#include "chem/code_writer.h"
#include "chem/input_limits.h"
#include "chem/molecule_io.h"
#include "tools/tool_options.h"

#include <iostream>

namespace velinor::tool {

namespace {

int runDraw(const Arguments& args) {
    static constexpr OptionSpec kOptions[] = {{"--smiles", false}};
    const ToolOptions options(args, kOptions);
    options.require("--smiles");
    options.operandCount(1, SIZE_MAX, "un SMILES");
    int status = 0;
    for (const auto& text : options.operands()) {
        auto read = chem::readSmiles(text);
        if (auto* error = std::get_if<chem::SmilesError>(&read)) {
            std::cout << error->reason << '\n';
            status = 1;
            continue;
        }
        const auto& mol = *std::get<std::unique_ptr<RDKit::RWMol>>(read);
        if (auto beyond = chem::drawingBeyondLimits(mol)) {
            std::cout << "ne peut être dessiné : " << *beyond << '\n';
            status = 1;
            continue;
        }
        auto code = chem::writeCode(mol);
        if (auto* refusal = std::get_if<chem::CannotDraw>(&code)) {
            std::cout << chem::refusalText(*refusal) << '\n';
            status = 1;
            continue;
        }
        // Codes are plain ASCII: the drawing language has no letter above 127.
        std::cout << std::get<std::string>(code) << '\n';
    }
    return status;
}

} // namespace

const ToolCommand kDrawCommand{"draw", runDraw,
                               "velinor-tool draw --smiles SMILES...\n"
                               "  Un code par ligne, ou « ne peut être dessiné : RAISON ».\n",
                               false,
                               "Écrit un code de formule qui dessine chaque molécule, dans le "
                               "style de la banque."};

} // namespace velinor::tool
