#include "teacher/molecule_addition.h"

#include "chem/code_structure.h"
#include "chem/code_writer.h"
#include "chem/floor_molecule.h"
#include "chem/french_name.h"
#include "chem/input_limits.h"
#include "chem/molecule_io.h"
#include "core/bank/accepted_forms.h"
#include "core/bank/bank_text.h"
#include "core/bank/family_filter.h"
#include "core/files/atomic_file.h"
#include "core/files/file_lock.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"
#include "nomenclature/name_reading.h"

#include <algorithm>
#include <chrono>

namespace velinor::teacher {

namespace {

namespace fs = std::filesystem;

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

// A name has letters SMILES never writes, blanks, or accents: what does not read as a SMILES
// is then read as a name.
bool looksLikeName(std::string_view text) {
    return text.find_first_of(" '-") != std::string_view::npos ||
           std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) ||
           text.find_first_of("adefghijklmqrtuvwxyz") != std::string_view::npos;
}

AddOutcome refused(std::string message) {
    AddOutcome outcome;
    outcome.message = std::move(message);
    return outcome;
}

MoleculeProposal proposeFromMolecule(const RDKit::ROMol& mol) {
    MoleculeProposal proposal;
    if (auto beyond = chem::drawingBeyondLimits(mol)) {
        proposal.refusal = "ne peut être dessiné : " + *beyond;
        proposal.kind = Refusal::CannotDraw;
        return proposal;
    }
    const auto written = chem::writeCode(mol);
    if (auto* refusal = std::get_if<chem::CannotDraw>(&written)) {
        proposal.refusal = chem::refusalText(*refusal);
        proposal.kind = refusal->outsideProgramme ? Refusal::OutOfScope : Refusal::CannotDraw;
        return proposal;
    }
    const auto named = chem::frenchName(mol);
    if (auto* outside = std::get_if<chem::OutOfScope>(&named)) {
        proposal.refusal = "hors du champ : " + outside->reason;
        proposal.kind = Refusal::OutOfScope;
        return proposal;
    }
    proposal.code = std::get<std::string>(written);
    proposal.generatedName = std::get<std::string>(named);
    return proposal;
}

} // namespace

MoleculeProposal proposeFromSmiles(const std::string& smiles) {
    auto read = chem::readSmiles(smiles);
    if (auto* error = std::get_if<chem::SmilesError>(&read)) {
        MoleculeProposal proposal;
        proposal.refusal = error->reason;
        proposal.kind = Refusal::Unreadable;
        return proposal;
    }
    return proposeFromMolecule(*std::get<std::unique_ptr<RDKit::RWMol>>(read));
}

MoleculeProposal proposeFromText(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    const std::string trimmed =
        first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    auto read = chem::readSmiles(trimmed);
    if (auto* molecule = std::get_if<std::unique_ptr<RDKit::RWMol>>(&read)) {
        return proposeFromMolecule(**molecule);
    }
    MoleculeProposal proposal;
    proposal.kind = Refusal::Unreadable;
    if (trimmed.empty()) {
        proposal.refusal = "écrivez le nom de la molécule ou collez son SMILES";
        return proposal;
    }
    if (!looksLikeName(trimmed)) {
        proposal.refusal = std::get<chem::SmilesError>(read).reason;
        return proposal;
    }
    return proposeFromName(trimmed);
}

MoleculeProposal proposeFromName(const std::string& text) {
    MoleculeProposal proposal;
    // A French name, read by the same rules as the pupils' answers.
    const Windows1252Text name = utf8ToWindows1252(text);
    if (!name.lossless) {
        proposal.refusal = "nom illisible : un caractère qui n'est d'aucun nom français";
        return proposal;
    }
    const auto reading = nomenclature::readName(name.bytes);
    if (!reading.molecule) {
        const bool outside = reading.failure->kind == nomenclature::FailureKind::OutOfField;
        proposal.refusal = (outside ? "hors du champ : " : "nom illisible : ") +
                           windows1252ToUtf8(reading.failure->reason);
        proposal.kind = outside ? Refusal::OutOfScope : Refusal::Unreadable;
        return proposal;
    }
    std::unique_ptr<RDKit::RWMol> mol;
    try {
        mol = chem::toRdkit(*reading.molecule);
    } catch (const std::exception&) {
        // RDKit refuses a structure whose valences do not hold: it is said, never drawn.
        proposal.refusal = "ne peut être dessiné : la molécule de ce nom n'est pas une structure "
                           "valable";
        proposal.kind = Refusal::CannotDraw;
        return proposal;
    }
    return proposeFromMolecule(*mol);
}

std::vector<std::size_t> familiesOfCode(const QuestionBank& bank, const std::string& code) {
    std::vector<std::size_t> families;
    for (std::size_t i = 0; i < bank.familyCodes.size(); ++i) {
        if (familyFilterPasses(bank.familyCodes[i], code)) {
            families.push_back(i);
        }
    }
    return families;
}

AddOutcome addToBank(const fs::path& folder, const MoleculeProposal& proposal,
                     const std::string& requestedName) {
    if (!proposal.accepted()) {
        return refused(proposal.refusal);
    }
    const std::string& generated = proposal.generatedName;
    const std::string& name = requestedName.empty() ? generated : requestedName;
    const fs::path file = folder / kFormulaFileName;
    const std::string displayName = file.string();
    try {
        if (name != generated &&
            !loadAcceptedForms(folder).accepts(utf8ToWindows1252(generated).bytes,
                                               utf8ToWindows1252(name).bytes)) {
            return refused("nom « " + name + " » refusé : le nom attendu est « " + generated +
                           " »");
        }
        const auto nameBytes = utf8ToWindows1252(name);
        if (!nameBytes.lossless) {
            return refused("nom « " + name + " » : un caractère n'existe pas en Windows-1252");
        }
        // Under the bank's lock from the read to the write: two teachers adding at once
        // both keep their line, and the second sees the first's line as a duplicate.
        const FileLock bank(resolveSaveTarget(file, displayName), displayName,
                            FileLock::Timing{std::chrono::seconds(60)}, FileLock::Missing::Refuse);
        // Written back in Windows-1252 whichever way the teacher's editor saved it.
        std::string bytes = textToRewrite(kFormulaFileName, bank.read());
        const std::vector<std::string> lines = splitLines(bytes);
        if (const std::size_t line = lineOfStructure(lines, drawnSmiles(proposal.code))) {
            AddOutcome outcome = refused("déjà dans la banque, ligne " + std::to_string(line) +
                                         " : " + windows1252ToUtf8(lines[line - 1]));
            outcome.duplicateLine = line;
            outcome.duplicateName =
                windows1252ToUtf8(std::string(splitFormulaLine(lines[line - 1]).name));
            return outcome;
        }
        if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') {
            bytes += "\r\n";
        }
        AddOutcome outcome;
        outcome.line = nameBytes.bytes + "!" + proposal.code;
        outcome.lineAbove = lines.empty() ? std::string() : lines.back();
        bytes += outcome.line + "\r\n";
        // The whole bank is written beside and renamed over: an interruption leaves the
        // old bank or the new one, never half a line.
        bank.replace(bytes);
        outcome.added = true;
        outcome.lineNumber = lines.size() + 1;
        return outcome;
    } catch (const VelinorError& error) {
        return refused(windows1252ToUtf8(error.what()) + " : rien n'est ajouté");
    }
}

} // namespace velinor::teacher
