#include "tools/tool_commands.h"

#include "chem/bank_names.h"
#include "chem/code_structure.h"
#include "chem/code_writer.h"
#include "chem/french_name.h"
#include "chem/input_limits.h"
#include "chem/molecule_io.h"
#include "core/bank/accepted_forms.h"
#include "core/files/atomic_file.h"
#include "core/files/file_lock.h"
#include "core/bank/formula_lines.h"
#include "core/drawing/formula_renderer.h"
#include "core/bank/question_bank.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"
#include "paint/qt_drawing_surface.h"
#include "tools/output_file.h"
#include "tools/tool_options.h"

#include <QDir>
#include <QTemporaryFile>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <unistd.h>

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
    return loadAcceptedForms(folder).accepts(utf8ToWindows1252(generated).bytes,
                                             utf8ToWindows1252(name).bytes);
}

// The molecule the code draws, as `check` will read it back: what the drawing cannot show
// (R/S, an E/Z it draws otherwise) is already gone, so a duplicate is caught here and not
// by the next `check`.
std::string drawnSmiles(const std::string& code) {
    const auto structure = chem::readCodeStructure(code);
    return structure.mol ? chem::canonicalSmiles(*structure.mol) : std::string();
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

constexpr const char* kPreviewNotWritten = "(aperçu non écrit)";

// The picture of the line added. Where the teacher names a file it stays there; otherwise
// it lives in the temporary folder only while the command runs, so that a day of `add`
// leaves nothing behind, and a teacher at a terminal looks at it before pressing Entrée.
class Preview {
public:
    Preview(const std::string& code, const std::string& requested, std::size_t lineNumber) {
        QtDrawingSurface surface;
        FormulaRenderer renderer(surface);
        drawFormulaPicture(renderer, surface, code);
        if (!requested.empty()) {
            // The bank is written already: a preview that cannot be written is said, not fatal.
            m_shown = writePngFile(surface.image(), requested) ? requested : kPreviewNotWritten;
            return;
        }
        // The temporary folder is shared by every teacher on the machine: a name of our
        // own, made there exclusively, so that two banks adding the same line never meet.
        m_temporary.emplace(
            QDir(QDir::tempPath())
                .filePath(QString::fromStdString("velinor-ligne-" + std::to_string(lineNumber) +
                                                 "-XXXXXX.png")));
        if (!m_temporary->open() || !surface.image().save(&*m_temporary, "PNG") ||
            !m_temporary->flush()) {
            m_shown = kPreviewNotWritten;
            return;
        }
        m_shown = m_temporary->fileName().toStdString();
    }

    const std::string& shown() const { return m_shown; }

    // At a terminal a temporary preview waits for the teacher; a script gets it removed.
    void awaitTeacher() const {
        if (m_temporary && m_shown != kPreviewNotWritten && isatty(STDIN_FILENO) &&
            isatty(STDOUT_FILENO)) {
            std::cout << "Aperçu ci-dessus, effacé quand vous appuyez sur Entrée." << std::flush;
            std::getchar();
        }
    }

private:
    std::optional<QTemporaryFile> m_temporary;
    std::string m_shown;
};

struct AddRequest {
    fs::path folder = ".";
    std::string smiles;
    std::string name;
    std::string preview;
};

AddRequest parse(const Arguments& args) {
    static constexpr OptionSpec kOptions[] = {
        {"--smiles", true}, {"--name", true}, {"--apercu", true}};
    const ToolOptions options(args, kOptions);
    options.require("--smiles");
    options.operandCount(0, 1, "un dossier");
    AddRequest request;
    if (!options.operands().empty()) {
        request.folder = options.operands()[0];
    }
    request.smiles = options.value("--smiles");
    request.name = options.value("--name");
    request.preview = options.value("--apercu");
    if (request.smiles.empty()) {
        throw BadArgument("le SMILES est vide");
    }
    if (options.has("--apercu") && !request.preview.ends_with(".png")) {
        throw BadArgument("l'aperçu s'écrit en .png, pas dans " + inGuillemets(request.preview));
    }
    return request;
}

int runAdd(const Arguments& args) {
    const AddRequest request = parse(args);
    auto read = chem::readSmiles(request.smiles);
    if (auto* error = std::get_if<chem::SmilesError>(&read)) {
        return refuse(error->reason);
    }
    const auto& mol = *std::get<std::unique_ptr<RDKit::RWMol>>(read);
    if (auto beyond = chem::drawingBeyondLimits(mol)) {
        return refuse("ne peut être dessiné : " + *beyond);
    }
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
        std::string added;
        std::size_t lineNumber = 0;
        {
            // Under the bank's lock from the read to the write: two teachers adding at once
            // both keep their line, and the second sees the first's line as a duplicate.
            const FileLock bank(resolveSaveTarget(file, displayName), displayName,
                                FileLock::Timing{std::chrono::seconds(60)},
                                FileLock::Missing::Refuse);
            std::string bytes = bank.read();
            const std::vector<std::string> lines = splitLines(bytes);
            if (const std::size_t line = lineOfStructure(lines, drawnSmiles(code))) {
                return refuse("déjà dans la banque, ligne " + std::to_string(line) + " : " +
                              windows1252ToUtf8(lines[line - 1]));
            }
            if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') {
                bytes += "\r\n";
            }
            added = nameBytes.bytes + "!" + code;
            bytes += added + "\r\n";
            // The whole bank is written beside and renamed over: an interruption leaves the
            // old bank or the new one, never half a line.
            bank.replace(bytes);
            lineNumber = lines.size() + 1;
        }
        // The lock is let go before the preview waits for the teacher, so that another
        // add is never held up by a picture left open.
        const Preview preview(code, request.preview, lineNumber);
        std::cout << preview.shown() << '\n' << windows1252ToUtf8(added) << '\n';
        preview.awaitTeacher();
        return 0;
    } catch (const VelinorError& error) {
        return refuse(windows1252ToUtf8(error.what()) + kNothingAdded);
    }
}

} // namespace

const ToolCommand kAddCommand{
    "add", runAdd,
    "velinor-tool add [DOSSIER] --smiles SMILES [--name NOM] [--apercu FICHIER.png]\n"
    "  Ajoute la ligne nom!code à DOSSIER/formule.txt, sans jamais laisser un fichier à\n"
    "  moitié écrit, puis écrit le chemin de l'aperçu et la ligne. Refuse une molécule\n"
    "  déjà présente et un NOM qui n'est pas le nom calculé ni un nom admis.\n"
    "  --apercu FICHIER.png  garde l'aperçu dans ce fichier ; sans elle, il est\n"
    "                        effacé quand la commande s'arrête\n",
    true, "Dessine et nomme une molécule, puis l'ajoute à la banque."};

} // namespace velinor::tool
