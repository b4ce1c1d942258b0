#pragma once

#include <string>
#include <vector>

namespace velinor::chem {

// A fault of a molecule of formule.txt that only chemistry sees. The message is French,
// in UTF-8; a warning does not make the bank faulty.
struct ChemistryFinding {
    int line = 0; // line of formule.txt, counted from 1
    bool warning = false;
    std::string message;
    bool operator==(const ChemistryFinding&) const = default;
};

// "formule.txt:LINE: message", warnings marked "avertissement : ".
std::string formatChemistryFinding(const ChemistryFinding& finding);

// The (E)/(Z) descriptors of a name (UTF-8), in the order written: "(E)-but-2-ène"
// gives "E", "(2E,4Z)-hexa-2,4-diène" gives "EZ".
std::string nameStereoDescriptors(const std::string& name);

// Reads the structure each line of formule.txt draws (the first line is never a
// question) whose code the drawing-language check finds sound, and reports: drawings a chemist
// cannot read as one molecule (valence, bonds to nothing, pieces, unknown letters), two lines
// drawing the same molecule, and an (E)/(Z) of the name that the drawing does not show.
std::vector<ChemistryFinding> checkBankChemistry(const std::vector<std::string>& formulaFileLines);

} // namespace velinor::chem
