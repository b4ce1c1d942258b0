#include "chem/bank_chemistry.h"

#include "chem/code_structure.h"
#include "chem/molecule_io.h"
#include "core/bank/bank_check.h"
#include "core/bank/question_bank.h"
#include "core/text/windows1252.h"

#include <algorithm>
#include <map>
#include <regex>

namespace velinor::chem {

namespace {

std::string descriptorText(char letter) {
    return std::string("(") + letter + ")";
}

std::string descriptorList(const std::string& letters) {
    std::string out;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        out +=
            (i == 0 ? "" : (i + 1 == letters.size() ? " et " : ", ")) + descriptorText(letters[i]);
    }
    return out;
}

// The E/Z of each C=C of the drawing that has one, from the CIP labeler when it could
// label the bond.
std::string drawnStereo(const RDKit::ROMol& mol) {
    std::string letters;
    for (const RDKit::Bond* bond : mol.bonds()) {
        if (bond->getBondType() != RDKit::Bond::DOUBLE || bond->getIsAromatic() ||
            bond->getBeginAtom()->getAtomicNum() != 6 || bond->getEndAtom()->getAtomicNum() != 6) {
            continue;
        }
        const auto stereo = bond->getStereo();
        if (stereo == RDKit::Bond::STEREONONE || stereo == RDKit::Bond::STEREOANY) {
            continue;
        }
        std::string cip;
        if (bond->getPropIfPresent(RDKit::common_properties::_CIPCode, cip) &&
            (cip == "E" || cip == "Z")) {
            letters += cip;
        } else if (stereo == RDKit::Bond::STEREOE || stereo == RDKit::Bond::STEREOTRANS) {
            letters += 'E';
        } else {
            letters += 'Z';
        }
    }
    return letters;
}

void checkStereo(int line, const std::string& name, const RDKit::ROMol& mol,
                 std::vector<ChemistryFinding>& findings) {
    std::string named = nameStereoDescriptors(name);
    std::string drawn = drawnStereo(mol);
    if (named.empty() && drawn.empty()) {
        return;
    }
    if (named.empty()) {
        findings.push_back(
            {line, false,
             drawn.size() == 1
                 ? "la double liaison C=C du dessin est " + descriptorText(drawn[0]) +
                       " mais le nom ne porte ni (E) ni (Z)"
                 : "les doubles liaisons C=C du dessin sont " + descriptorList(drawn) +
                       " mais le nom ne porte ni (E) ni (Z)"});
        return;
    }
    if (drawn.empty()) {
        findings.push_back({line, false,
                            "le nom porte " + descriptorList(named) +
                                " mais aucune double liaison C=C du dessin n'a d'isomérie "
                                "(E)/(Z)"});
        return;
    }
    std::sort(named.begin(), named.end());
    std::sort(drawn.begin(), drawn.end());
    if (named != drawn) {
        findings.push_back({line, false,
                            "le nom porte " + descriptorList(named) + " mais le dessin montre " +
                                descriptorList(drawn)});
    }
}

} // namespace

std::string formatChemistryFinding(const ChemistryFinding& finding) {
    return std::string(kFormulaFileName) + ':' + std::to_string(finding.line) + ": " +
           (finding.warning ? "avertissement : " : "") + finding.message;
}

std::string nameStereoDescriptors(const std::string& name) {
    static const std::regex group(R"(\(((?:\d+)?[EZ](?:,(?:\d+)?[EZ])*)\))");
    std::string letters;
    for (auto it = std::sregex_iterator(name.begin(), name.end(), group);
         it != std::sregex_iterator(); ++it) {
        for (const char c : (*it)[1].str()) {
            if (c == 'E' || c == 'Z') {
                letters += c;
            }
        }
    }
    return letters;
}

std::vector<ChemistryFinding> checkBankChemistry(const std::vector<std::string>& formulaFileLines) {
    std::vector<ChemistryFinding> findings;
    struct FirstSeen {
        int line;
        std::string name;
    };
    std::map<std::string, FirstSeen> bySmiles;
    for (std::size_t i = 1; i < formulaFileLines.size(); ++i) {
        const int line = static_cast<int>(i + 1);
        const FormulaLine formula = splitFormulaLine(formulaFileLines[i]);
        // The drawing-language check reports these codes; their picture would be read
        // from a drawing cut short or placed by another molecule.
        if (!formulaCodeProblems(formula.code).empty()) {
            continue;
        }
        const std::string name = windows1252ToUtf8(formula.name);
        const CodeStructure structure = readCodeStructure(std::string(formula.code));
        for (const auto& f : structure.findings) {
            findings.push_back({line, f.warning, f.message});
        }
        if (!structure.mol) {
            continue;
        }
        const std::string smiles = canonicalSmiles(*structure.mol);
        const auto [seen, fresh] = bySmiles.emplace(smiles, FirstSeen{line, name});
        if (!fresh) {
            findings.push_back({line, false,
                                "même molécule que la ligne " + std::to_string(seen->second.line) +
                                    " « " + seen->second.name + " » (" + smiles + ")"});
        }
        checkStereo(line, name, *structure.mol, findings);
    }
    return findings;
}

} // namespace velinor::chem
