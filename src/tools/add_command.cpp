#include "tools/tool_commands.h"

#include "core/drawing/formula_renderer.h"
#include "core/text/windows1252.h"
#include "paint/qt_drawing_surface.h"
#include "teacher/molecule_addition.h"
#include "tools/output_file.h"
#include "tools/tool_folder.h"
#include "tools/tool_options.h"

#include <QDir>
#include <QTemporaryFile>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <unistd.h>

namespace velinor::tool {

namespace {

int refuse(const std::string& message) {
    std::cout << message << '\n';
    return 1;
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
            std::cout << "Le dessin de la molécule est dans l'image " << m_shown
                      << " : ouvrez-la pour le voir. Appuyez sur Entrée quand vous l'avez vu ;"
                         " l'image sera alors effacée."
                      << std::flush;
            std::getchar();
        }
    }

private:
    std::optional<QTemporaryFile> m_temporary;
    std::string m_shown;
};

struct AddRequest {
    std::vector<std::string> folders;
    std::string smiles;
    std::string frenchName; // the molecule given by its name instead of a SMILES
    std::string name;
    std::string preview;
};

AddRequest parse(const Arguments& args) {
    static constexpr OptionSpec kOptions[] = {
        {"--smiles", true}, {"--nom", true}, {"--name", true}, {"--apercu", true}};
    const ToolOptions options(args, kOptions);
    options.exclusive("--smiles", "--nom");
    if (!options.has("--nom")) {
        options.require("--smiles");
    }
    options.operandCount(0, 1, "un dossier");
    AddRequest request;
    request.smiles = options.value("--smiles");
    request.frenchName = options.value("--nom");
    request.name = options.value("--name");
    request.preview = options.value("--apercu");
    if (options.has("--nom") ? request.frenchName.empty() : request.smiles.empty()) {
        throw BadArgument(options.has("--nom") ? "le nom est vide" : "le SMILES est vide");
    }
    if (options.has("--apercu") && !request.preview.ends_with(".png")) {
        throw BadArgument("l'aperçu s'écrit en .png, pas dans " + inGuillemets(request.preview));
    }
    request.folders = options.operands();
    return request;
}

int runAdd(const Arguments& args) {
    const AddRequest request = parse(args);
    const teacher::MoleculeProposal proposal = request.frenchName.empty()
                                                   ? teacher::proposeFromSmiles(request.smiles)
                                                   : teacher::proposeFromName(request.frenchName);
    // Refused before the folder is chosen, so that no copy of the installed bank is made
    // for a molecule that is not added.
    if (!proposal.accepted()) {
        return refuse(proposal.refusal);
    }
    const teacher::AddOutcome outcome =
        teacher::addToBank(bankFolderToWrite(request.folders), proposal, request.name);
    if (!outcome.added) {
        return refuse(outcome.message);
    }
    // The lock is let go before the preview waits for the teacher, so that another add is
    // never held up by a picture left open.
    const Preview preview(proposal.code, request.preview, outcome.lineNumber);
    std::cout << preview.shown() << '\n' << windows1252ToUtf8(outcome.line) << '\n';
    preview.awaitTeacher();
    return 0;
}

} // namespace

const ToolCommand kAddCommand{
    "add", runAdd,
    "velinor-tool add [DOSSIER] --smiles SMILES [--name NOM] [--apercu FICHIER.png]\n"
    "velinor-tool add [DOSSIER] --nom NOM [--name NOM] [--apercu FICHIER.png]\n"
    "  Ajoute la ligne nom!code à DOSSIER/formule.txt, sans jamais laisser un fichier à\n"
    "  moitié écrit, puis écrit le chemin de l'aperçu et la ligne. Refuse une molécule\n"
    "  déjà présente et un NOM qui n'est pas le nom calculé ni un nom admis.\n"
    "  --nom NOM             la molécule que ce nom français désigne, au lieu d'un SMILES\n"
    "  --apercu FICHIER.png  garde l'aperçu dans ce fichier ; sans elle, il est\n"
    "                        effacé quand la commande s'arrête\n",
    true, "Dessine et nomme une molécule, puis l'ajoute à la banque."};

} // namespace velinor::tool
