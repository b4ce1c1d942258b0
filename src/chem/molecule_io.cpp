#include "chem/molecule_io.h"

#include "chem/input_limits.h"

#include <GraphMol/Descriptors/MolDescriptors.h>
#include <GraphMol/SmilesParse/SmilesParse.h>
#include <GraphMol/SmilesParse/SmilesWrite.h>
#include <RDGeneral/RDLog.h>

#include <mutex>

namespace velinor::chem {

namespace {

void silenceRdkitLogs() {
    static std::once_flag once;
    std::call_once(once, [] {
        RDLog::InitLogs();
        boost::logging::disable_logs("rdApp.*");
    });
}

// A French name given where a SMILES was asked: an accented letter, or three lower-case
// letters in a row, one of them not among the aromatic atoms (b, c, n, o, p, s), the
// only letters a SMILES writes in lower case.
std::string nameHint(const std::string& text) {
    std::size_t run = 0;
    bool beyondAromatic = false;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0xC0) {
            beyondAromatic = true;
            run = 3;
            break;
        }
        if (c >= 'a' && c <= 'z') {
            ++run;
            beyondAromatic =
                beyondAromatic || std::string_view("bcnops").find(c) == std::string_view::npos;
            if (run >= 3 && beyondAromatic) {
                break;
            }
        } else {
            run = 0;
            beyondAromatic = false;
        }
    }
    if (run < 3 || !beyondAromatic) {
        return {};
    }
    return " ; c'est un nom, pas un SMILES : donnez un nom avec --nom au lieu de --smiles";
}

} // namespace

std::variant<std::unique_ptr<RDKit::RWMol>, SmilesError> readSmiles(const std::string& smiles) {
    silenceRdkitLogs();
    if (smiles.empty()) {
        return SmilesError{"SMILES vide"};
    }
    // RDKit reads and canonicalizes in more than linear time: a text no lycée molecule
    // needs is refused before it is read.
    if (auto beyond = smilesBeyondLimits(smiles)) {
        return SmilesError{*beyond};
    }
    std::unique_ptr<RDKit::RWMol> mol;
    try {
        mol.reset(RDKit::SmilesToMol(smiles));
    } catch (const std::exception& e) {
        return SmilesError{std::string("SMILES illisible : ") + e.what() + nameHint(smiles)};
    }
    if (!mol) {
        return SmilesError{"SMILES illisible : « " + smiles + " »" + nameHint(smiles)};
    }
    // RDKit lets an aromatic atom of a ring it cannot make aromatic keep bonds beyond
    // its valence (an oxygen with three), and a "~" bond closing a ring is written out
    // but read back as a single bond. Whatever the cause, a structure whose canonical
    // SMILES does not read back as itself is not one molecule we can name or draw.
    try {
        const std::string canonical = canonicalSmiles(*mol);
        const std::unique_ptr<RDKit::RWMol> again(RDKit::SmilesToMol(canonical));
        if (!again || canonicalSmiles(*again) != canonical) {
            return SmilesError{"structure impossible : « " + smiles + " »"};
        }
    } catch (const std::exception&) {
        return SmilesError{"structure impossible : « " + smiles + " »"};
    }
    return mol;
}

std::string canonicalSmiles(const RDKit::ROMol& mol) {
    return RDKit::MolToSmiles(mol, /*doIsomericSmiles=*/true);
}

std::string hillFormula(const RDKit::ROMol& mol) {
    return RDKit::Descriptors::calcMolFormula(mol);
}

} // namespace velinor::chem
