#include "tools/tool_commands.h"

#include "chem/bank_names.h"
#include "chem/code_structure.h"
#include "chem/code_writer.h"
#include "chem/french_name.h"
#include "chem/molecule_io.h"
#include "core/atomic_file.h"
#include "core/formula_lines.h"
#include "core/formula_renderer.h"
#include "core/question_bank.h"
#include "core/text_lines.h"
#include "core/velinor_error.h"
#include "paint/qt_drawing_surface.h"
#include "tools/output_file.h"

#include <QDir>
#include <QTemporaryFile>

#include <filesystem>
#include <iostream>

namespace velinor::tool {

namespace {

namespace fs = std::filesystem;

constexpr const char* kNothingAdded = " : rien n'est ajouté";

int refuse(const std::string& message) {
    std::cout << message << '\n';
    return 1;
}

// Whether the bank's alternatives file lets `name` stand for the generated name.
bool isAcceptedAlternative(const fs::path& folder, const std::string& generated,
                           const std::string& name) {
    const fs::path file = folder / chem::kAlternativeNamesFileName;
    if (!fs::exists(file)) {
        return false;
    }
    const std::string generatedBytes = utf8ToWindows1252(generated).bytes;
    const std::string nameBytes = utf8ToWindows1252(name).bytes;
    for (const auto& line : readLines(file, chem::kAlternativeNamesFileName)) {
        const FormulaLine pair = splitFormulaLine(line);
        if (pair.name == generatedBytes && pair.code == nameBytes) {
            return true;
        }
    }
    return false;
}

// The line of the bank (counted from 1) that already draws this structure, or 0.
std::size_t lineOfStructure(const std::vector<std::string>& lines, const std::string& smiles) {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto structure =
            chem::readCodeStructure(std::string(splitFormulaLine(lines[i]).code));
        if (structure.mol && chem::canonicalSmiles(*structure.mol) == smiles) {
            return i + 1;
        }
    }
    return 0;
}

std::string writePreview(const std::string& code, std::size_t lineNumber) {
    QtDrawingSurface surface;
    FormulaRenderer renderer(surface);
    drawFormulaPicture(renderer, surface, code);
    // The temporary folder is shared by every teacher on the machine: a name of our own,
    // made there exclusively, so that two banks adding the same line never meet.
    QTemporaryFile reserved(
        QDir(QDir::tempPath())
            .filePath(QString::fromStdString("velinor-ligne-" + std::to_string(lineNumber) +
                                             "-XXXXXX.png")));
    reserved.setAutoRemove(false);
    if (!reserved.open()) {
        return "(aperçu non écrit)";
    }
    const fs::path path = reserved.fileName().toStdString();
    reserved.close();
    // The bank is written already: a preview that cannot be written is said, not fatal.
    if (!writePngFile(surface.image(), path)) {
        std::error_code ignored;
        fs::remove(path, ignored);
        return "(aperçu non écrit)";
    }
    return path.string();
}

struct AddRequest {
    fs::path folder = ".";
    std::string smiles;
    std::string name;
};

bool parse(const Arguments& args, AddRequest& request) {
    bool folderGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--smiles" && i + 1 < args.size()) {
            request.smiles = args[++i];
        } else if (args[i] == "--name" && i + 1 < args.size()) {
            request.name = args[++i];
        } else if (!folderGiven && !args[i].starts_with("--")) {
            request.folder = args[i];
            folderGiven = true;
        } else {
            return false;
        }
    }
    return !request.smiles.empty();
}

int runAdd(const Arguments& args) {
    AddRequest request;
    if (!parse(args, request)) {
        return kUsageError;
    }
    auto read = chem::readSmiles(request.smiles);
    if (auto* error = std::get_if<chem::SmilesError>(&read)) {
        return refuse(error->reason);
    }
    const auto& mol = *std::get<std::unique_ptr<RDKit::RWMol>>(read);
    const auto written = chem::writeCode(mol);
    if (auto* refusal = std::get_if<chem::CannotDraw>(&written)) {
        return refuse(chem::refusalText(*refusal));
    }
    const std::string& code = std::get<std::string>(written);
    const auto named = chem::frenchName(mol);
    if (auto* outside = std::get_if<chem::OutOfScope>(&named)) {
        return refuse("hors du champ : " + outside->reason);
    }
    const std::string& generated = std::get<std::string>(named);
    const fs::path file = request.folder / kFormulaFileName;
    const std::string displayName = file.string();
    try {
        const std::string& name = request.name.empty() ? generated : request.name;
        if (name != generated && !isAcceptedAlternative(request.folder, generated, name)) {
            return refuse("nom « " + name + " » refusé : le nom attendu est « " + generated + " »");
        }
        const auto nameBytes = utf8ToWindows1252(name);
        if (!nameBytes.lossless) {
            return refuse("nom « " + name + " » : un caractère n'existe pas en Windows-1252");
        }
        std::string bytes = readFileBytes(file, displayName);
        const std::vector<std::string> lines = splitLines(bytes);
        if (const std::size_t line = lineOfStructure(lines, chem::canonicalSmiles(mol))) {
            return refuse("déjà dans la banque, ligne " + std::to_string(line) + " : " +
                          windows1252ToUtf8(lines[line - 1]));
        }
        if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') {
            bytes += "\r\n";
        }
        const std::string added = nameBytes.bytes + "!" + code;
        bytes += added + "\r\n";
        // The whole bank is written beside and renamed over: an interruption leaves the
        // old bank or the new one, never half a line.
        writeFileAtomically(file, bytes, displayName);
        const std::size_t lineNumber = lines.size() + 1;
        std::cout << writePreview(code, lineNumber) << '\n' << windows1252ToUtf8(added) << '\n';
        return 0;
    } catch (const VelinorError& error) {
        return refuse(windows1252ToUtf8(error.what()) + kNothingAdded);
    }
}

} // namespace

const ToolCommand kAddCommand{"add", runAdd,
                              "velinor-tool add [DIR] --smiles SMILES [--name NAME]\n"
                              "  draws and names the molecule, appends \"name!code\" to\n"
                              "  DIR/formule.txt and prints the picture's path and the line;\n"
                              "  refuses a molecule already in the bank or a wrong name\n",
                              true};

} // namespace velinor::tool
