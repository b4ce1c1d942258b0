/*
 * Turns drawing codes or French names into SMILES or formulas, one line each, or exports a
 * folder's formula file as an SD file. runStructure picks one of three workers from the options. A
 * bad item does not stop a worker: it is reported, the next ones are still handled, and the exit
 * code becomes 1. Codes and names are converted to Windows-1252 for the readers, and text is
 * converted back to UTF-8 on the way out.
 */
#include "tools/tool_commands.h"

#include "chem/code_structure.h"
#include "chem/floor_molecule.h"
#include "chem/molecule_io.h"
#include "core/bank/question_bank.h"
#include "core/bank/bank_text.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"
#include "nomenclature/name_reading.h"
#include "tools/output_file.h"
#include "tools/text_faults.h"
#include "tools/tool_folder.h"
#include "tools/tool_options.h"

#include <GraphMol/FileParsers/MolWriters.h>

#include <filesystem>
#include <iostream>
#include <sstream>

namespace velinor::tool {

namespace {

// Joins the findings that are not warnings with " ; ", so A and B give "A ; B". It is used when a
// code gave no molecule.
std::string errorsOf(const chem::CodeStructure& structure) {
    std::string all;
    for (const auto& f : structure.findings) {
        if (!f.warning) {
            all += (all.empty() ? "" : " ; ") + f.message;
        }
    }
    return all;
}

// Each code gives one line on standard output, a failed one included, so the output stays in step
// with the operands.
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
        // Warnings go to standard error and leave the status alone, because the code may still
        // have given a molecule.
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

// One line per name: its molecule, or why it names none.
int printNamedStructures(const std::vector<std::string>& names) {
    int status = 0;
    for (const std::string& argument : names) {
        const Windows1252Text name = utf8ToWindows1252(argument);
        if (!name.lossless) {
            std::cout << "nom illisible : un caractère qui n'est d'aucun nom français\n";
            status = 1;
            continue;
        }
        const auto reading = nomenclature::readName(name.bytes);
        if (!reading.molecule) {
            // The failure is read only when there is no molecule, and this counts on readName
            // having set it in that case. Its kind chooses the prefix: a name out of the field, or
            // one that cannot be read.
            const bool outside = reading.failure->kind == nomenclature::FailureKind::OutOfField;
            std::cout << (outside ? "hors du champ : " : "nom illisible : ")
                      << windows1252ToUtf8(reading.failure->reason) << '\n';
            status = 1;
            continue;
        }
        std::cout << chem::isomericSmiles(*reading.molecule) << '\n';
    }
    return status;
}

// Exports what can be read of the formula file. A result of 1 can mean that nothing was written,
// or that the file was written without some lines.
int writeSdFile(const std::filesystem::path& folder, const std::filesystem::path& output) {
    std::vector<std::string> lines;
    try {
        BankText text = readBankText(folder / kFormulaFileName, kFormulaFileName);
        warnTextFaults(text.faults);
        lines = splitLines(text.bytes);
    } catch (const VelinorError& error) {
        std::cerr << windows1252ToUtf8(error.what()) << '\n';
        return 1;
    }
    std::ostringstream sd;
    int status = 0;
    {
        // The writer has its own scope so that it is closed and destroyed before sd.str() is read;
        // text it still held would otherwise be absent from the file.
        RDKit::SDWriter writer(&sd);
        writer.setProps({"FormulaCode"});
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const FormulaLine line = splitFormulaLine(lines[i]);
            chem::CodeStructure structure = chem::readCodeStructure(std::string(line.code));
            if (!structure.mol) {
                std::cerr << kFormulaFileName << ':' << i + 1 << ": " << errorsOf(structure)
                          << '\n';
                // The line is left out and the export goes on; the status remembers it for the
                // return after the file is saved.
                status = 1;
                continue;
            }
            // RDKit writes the "_Name" property as the title line of the record. FormulaCode
            // becomes a data field because setProps named it above.
            structure.mol->setProp("_Name", windows1252ToUtf8(line.name));
            structure.mol->setProp("FormulaCode", windows1252ToUtf8(line.code));
            writer.write(*structure.mol);
        }
        writer.close();
    }
    // The SD text is complete in memory before the save begins, so a failure while reading codes
    // cannot leave a partial export.
    if (!writeOutputFile(output, sd.str())) {
        return 1;
    }
    return status;
}

// The SD export is settled first and returns, because its operand is an optional folder, where the
// other forms need at least one code or name.
int runStructure(const Arguments& args) {
    static constexpr OptionSpec kOptions[] = {{"--smiles", false},
                                              {"--formula", false},
                                              {"--sdf", false},
                                              {"--nom", false},
                                              {"-o", true}};
    const ToolOptions options(args, kOptions);
    if (options.has("--sdf")) {
        options.exclusive("--sdf", "--smiles");
        options.exclusive("--sdf", "--formula");
        options.require("-o");
        options.operandCount(0, 1, "un dossier");
        return writeSdFile(bankFolderToRead(options.operands()),
                           options.value("-o"));
    }
    // --smiles only names the default: apart from these exclusions it is not consulted, and
    // --formula alone decides what printStructures writes.
    options.exclusive("--smiles", "--formula");
    if (options.has("--nom")) {
        options.exclusive("--nom", "--smiles");
        options.exclusive("--nom", "--formula");
        options.exclusive("--nom", "--sdf");
    }
    // An SD export has already returned by now, so an -o found here belongs to a form that prints
    // to standard output.
    if (options.has("-o")) {
        throw BadArgument("l'option « -o » ne sert qu'avec « --sdf »");
    }
    if (options.has("--nom")) {
        options.operandCount(1, SIZE_MAX, "un nom");
        return printNamedStructures(options.operands());
    }
    options.operandCount(1, SIZE_MAX, "un code");
    return printStructures(options.operands(), options.has("--formula"));
}

} // namespace

const ToolCommand kStructureCommand{
    "structure", runStructure,
    "velinor-tool structure [--smiles|--formula] CODE...\n"
    "velinor-tool structure --nom NOM...\n"
    "velinor-tool structure [DOSSIER] --sdf -o FICHIER.sdf\n"
    "  --smiles   le SMILES canonique isomérique, E/Z compris (par défaut)\n"
    "  --formula  la formule brute de Hill\n"
    "  --nom      lit chaque NOM français et écrit le SMILES isomérique de sa molécule\n"
    "  --sdf      toute la banque en fichier SD, chaque molécule titrée de son nom\n",
    false, "Écrit la molécule que chaque code dessine."};

} // namespace velinor::tool
