#include "tools/tool_commands.h"

#include "chem/code_structure.h"
#include "chem/french_name.h"
#include "chem/input_limits.h"
#include "chem/molecule_io.h"
#include "core/windows1252.h"

#include <iostream>

namespace velinor::tool {

namespace {

const std::string kOutside = "hors du champ : ";

// One line for one molecule; false when the line is not a name.
bool printName(const RDKit::ROMol& mol) {
    if (auto beyond = chem::moleculeBeyondLimits(mol)) {
        std::cout << kOutside << *beyond << '\n';
        return false;
    }
    const auto name = chem::frenchName(mol);
    if (const auto* outside = std::get_if<chem::OutOfScope>(&name)) {
        std::cout << kOutside << outside->reason << '\n';
        return false;
    }
    std::cout << std::get<std::string>(name) << '\n';
    return true;
}

bool printSmilesName(const std::string& smiles) {
    auto read = chem::readSmiles(smiles);
    if (const auto* error = std::get_if<chem::SmilesError>(&read)) {
        const std::string prefix = "SMILES illisible";
        std::cout << (error->reason.starts_with(prefix) ? error->reason
                                                        : prefix + " : " + error->reason)
                  << '\n';
        return false;
    }
    return printName(*std::get<std::unique_ptr<RDKit::RWMol>>(read));
}

bool printCodeName(const std::string& argument) {
    const Windows1252Text code = utf8ToWindows1252(argument);
    if (!code.lossless) {
        std::cout << kOutside << "un caractère que Windows-1252 ne peut pas écrire\n";
        return false;
    }
    const chem::CodeStructure structure = chem::readCodeStructure(code.bytes);
    if (!structure.mol) {
        std::string errors;
        for (const auto& finding : structure.findings) {
            if (!finding.warning) {
                errors += (errors.empty() ? "" : " ; ") + finding.message;
            }
        }
        std::cout << kOutside << errors << '\n';
        return false;
    }
    return printName(*structure.mol);
}

int runName(const Arguments& args) {
    const bool smiles = !args.empty() && args[0] == "--smiles";
    const std::size_t first = smiles ? 1 : 0;
    if (args.size() <= first || (!smiles && args[0].starts_with("--"))) {
        return kUsageError;
    }
    bool allNamed = true;
    for (std::size_t i = first; i < args.size(); ++i) {
        allNamed = (smiles ? printSmilesName(args[i]) : printCodeName(args[i])) && allNamed;
    }
    return allNamed ? 0 : 1;
}

} // namespace

const ToolCommand kNameCommand{
    "name", runName,
    "velinor-tool name CODE...\n"
    "velinor-tool name --smiles SMILES...\n"
    "  The French name of each molecule, one a line in UTF-8, or hors du champ : REASON;\n"
    "  exits with 1 when a line is not a name.\n",
    false};

} // namespace velinor::tool
