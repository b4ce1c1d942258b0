#include "tools/tool_commands.h"

#include "chem/code_structure.h"
#include "chem/molecule_io.h"
#include "core/question_bank.h"
#include "core/text_lines.h"
#include "core/velinor_error.h"
#include "core/windows1252.h"
#include "tools/output_file.h"

#include <GraphMol/FileParsers/MolWriters.h>

#include <filesystem>
#include <iostream>
#include <sstream>

namespace velinor::tool {

namespace {

std::string errorsOf(const chem::CodeStructure& structure) {
    std::string all;
    for (const auto& f : structure.findings) {
        if (!f.warning) {
            all += (all.empty() ? "" : " ; ") + f.message;
        }
    }
    return all;
}

int printStructures(const std::vector<std::string>& codes, bool formula) {
    int status = 0;
    for (const std::string& argument : codes) {
        const Windows1252Text code = utf8ToWindows1252(argument);
        if (!code.lossless) {
            std::cout << "hors du champ : un caractère que Windows-1252 ne peut pas "
                         "écrire\n";
            status = 1;
            continue;
        }
        const chem::CodeStructure structure = chem::readCodeStructure(code.bytes);
        for (const auto& f : structure.findings) {
            if (f.warning) {
                std::cerr << argument << ": avertissement : " << f.message << '\n';
            }
        }
        if (!structure.mol) {
            std::cout << "hors du champ : " << errorsOf(structure) << '\n';
            status = 1;
            continue;
        }
        std::cout << (formula ? chem::hillFormula(*structure.mol)
                              : chem::canonicalSmiles(*structure.mol))
                  << '\n';
    }
    return status;
}

int writeSdFile(const std::filesystem::path& folder, const std::filesystem::path& output) {
    std::vector<std::string> lines;
    try {
        lines = readLines(folder / kFormulaFileName, kFormulaFileName);
    } catch (const VelinorError& error) {
        std::cerr << windows1252ToUtf8(error.what()) << '\n';
        return 1;
    }
    std::ostringstream sd;
    int status = 0;
    {
        RDKit::SDWriter writer(&sd);
        writer.setProps({"FormulaCode"});
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const FormulaLine line = splitFormulaLine(lines[i]);
            chem::CodeStructure structure = chem::readCodeStructure(std::string(line.code));
            if (!structure.mol) {
                std::cerr << kFormulaFileName << ':' << i + 1 << ": " << errorsOf(structure)
                          << '\n';
                status = 1;
                continue;
            }
            structure.mol->setProp("_Name", windows1252ToUtf8(line.name));
            structure.mol->setProp("FormulaCode", windows1252ToUtf8(line.code));
            writer.write(*structure.mol);
        }
        writer.close();
    }
    if (!writeOutputFile(output, sd.str())) {
        return 1;
    }
    return status;
}

int runStructure(const Arguments& args) {
    bool smiles = false;
    bool formula = false;
    bool sdf = false;
    std::string output;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--smiles") {
            smiles = true;
        } else if (args[i] == "--formula") {
            formula = true;
        } else if (args[i] == "--sdf") {
            sdf = true;
        } else if (args[i] == "-o" && i + 1 < args.size()) {
            output = args[++i];
        } else {
            rest.push_back(args[i]);
        }
    }
    if (sdf) {
        if (smiles || formula || output.empty() || rest.size() > 1) {
            return kUsageError;
        }
        return writeSdFile(rest.empty() ? "." : rest[0], output);
    }
    if ((smiles && formula) || !output.empty() || rest.empty()) {
        return kUsageError;
    }
    return printStructures(rest, formula);
}

} // namespace

const ToolCommand kStructureCommand{"structure", runStructure,
                                    "velinor-tool structure [--smiles|--formula] CODE...\n"
                                    "velinor-tool structure [DIR] --sdf -o FILE.sdf\n",
                                    false};

} // namespace velinor::tool
