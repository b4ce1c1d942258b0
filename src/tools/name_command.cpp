/*
 * Prints one line per operand, either a molecule's French name or the reason it has none. Codes
 * and SMILES take separate routes to an RDKit molecule and meet again in printName. The helpers
 * return true only when a name was printed, and runName turns these results into the exit code.
 */
#include "tools/tool_commands.h"

#include "chem/code_structure.h"
#include "chem/french_name.h"
#include "chem/input_limits.h"
#include "chem/molecule_io.h"
#include "core/text/windows1252.h"
#include "tools/tool_options.h"

#include <iostream>

namespace velinor::tool {

namespace {

const std::string kOutside = "hors du champ : ";

// One line for one molecule; false when the line is not a name.
bool printName(const RDKit::ROMol& mol) {
    // Limits are tested first, so frenchName is never run on a molecule beyond them.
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
        // The reason may already open with this prefix, and then it is printed alone. A bare
        // reason X becomes "SMILES illisible : X".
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
        // Without a molecule, the findings that are not warnings explain why. Two of them, A and
        // B, print as "A ; B".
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
    static constexpr OptionSpec kOptions[] = {{"--smiles", false}};
    const ToolOptions options(args, kOptions);
    const bool smiles = options.has("--smiles");
    options.operandCount(1, SIZE_MAX, smiles ? "un SMILES" : "un code");
    bool allNamed = true;
    for (const auto& operand : options.operands()) {
        // The print call stands to the left of &&. The other way round, the first failure would
        // short-circuit the rest and later operands would get no line.
        allNamed = (smiles ? printSmilesName(operand) : printCodeName(operand)) && allNamed;
    }
    return allNamed ? 0 : 1;
}

} // namespace

const ToolCommand kNameCommand{
    "name", runName,
    "velinor-tool name CODE...\n"
    "velinor-tool name --smiles SMILES...\n"
    "  Une molécule hors du programme reçoit « hors du champ : RAISON », un SMILES\n"
    "  illisible « SMILES illisible : ... » ; code de retour 1 quand une ligne n'est\n"
    "  pas un nom.\n",
    false, "Écrit le nom systématique français de chaque molécule, un par ligne."};

} // namespace velinor::tool
