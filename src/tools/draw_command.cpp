#include "tools/tool_commands.h"

#include "chem/code_writer.h"
#include "chem/molecule_io.h"

#include <iostream>

namespace velinor::tool {

namespace {

int runDraw(const Arguments& args) {
    std::vector<std::string> smiles;
    bool smilesMode = false;
    for (const auto& arg : args) {
        if (arg == "--smiles") {
            smilesMode = true;
        } else {
            smiles.push_back(arg);
        }
    }
    if (!smilesMode || smiles.empty()) {
        return kUsageError;
    }
    int status = 0;
    for (const auto& text : smiles) {
        auto read = chem::readSmiles(text);
        if (auto* error = std::get_if<chem::SmilesError>(&read)) {
            std::cout << error->reason << '\n';
            status = 1;
            continue;
        }
        const auto& mol = *std::get<std::unique_ptr<RDKit::RWMol>>(read);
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
                               "  one FormulaCode a line, in the bank's style, or why the\n"
                               "  molecule cannot be drawn\n",
                               false};

} // namespace velinor::tool
