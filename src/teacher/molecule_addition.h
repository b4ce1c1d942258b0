#pragma once

#include "core/bank/question_bank.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace velinor::teacher {

// Why a molecule cannot join the bank, apart from the sentence that says it.
enum class Refusal {
    None,
    Unreadable, // neither a SMILES nor a French name Velinor reads
    OutOfScope, // a molecule beyond the lycée programme, or one its rules leave undecided
    CannotDraw, // in the programme, but no clear picture of it fits the drill's
};

// A molecule as the bank would hold it, or why it cannot join the bank.
struct MoleculeProposal {
    std::string code;          // the FormulaCode, Windows-1252; empty when refused
    std::string generatedName; // the name Velinor computes, UTF-8
    std::string refusal;       // the sentence a teacher reads, UTF-8; empty when drawable
    Refusal kind = Refusal::None;
    bool accepted() const { return refusal.empty(); }
};

// Reads a SMILES, draws it in the bank's style and names it. A molecule outside the
// programme gets the very line `name` gives it ("hors du champ : ..."), one the language
// cannot draw "ne peut être dessiné : ...".
MoleculeProposal proposeFromSmiles(const std::string& smiles);

// A French name (UTF-8), read as the drill reads the pupils' answers, drawn and named;
// a name that names nothing is refused with the reader's reason.
MoleculeProposal proposeFromName(const std::string& name);

// What a teacher typed or pasted (UTF-8): a SMILES, or else a French name, read as the
// drill reads the pupils' answers. Blanks around it do not count.
MoleculeProposal proposeFromText(const std::string& text);

// The families of `bank` whose series would ask a molecule drawn by `code`, by index.
std::vector<std::size_t> familiesOfCode(const QuestionBank& bank, const std::string& code);

struct AddOutcome {
    bool added = false;
    std::string message;           // why nothing was added, UTF-8; empty when added
    std::string line;              // the line written, Windows-1252
    std::string lineAbove;         // the line it was written under
    std::size_t lineNumber = 0;    // its place in formule.txt, counted from 1
    std::size_t duplicateLine = 0; // the line that draws the same molecule, if that is why
    std::string duplicateName;     // that line's name, UTF-8
};

// Appends `name!code` to `folder`/formule.txt with every check of the bank: `name`
// (UTF-8; empty for the generated one) must be the generated name or one variantes.txt
// accepts for it and must be Windows-1252, and no line may already draw the same molecule.
// The bank's lock is held from its reading to its renaming, so two teachers adding at
// once both keep their line.
AddOutcome addToBank(const std::filesystem::path& folder, const MoleculeProposal& proposal,
                     const std::string& name);

} // namespace velinor::teacher
