/*
 * Checks the French names that frenchName gives to molecules written as SMILES, and the French
 * reasons it returns when it declines to name one. nameOf turns a SMILES into an RDKit molecule
 * and hands it over; the result is a variant holding either a name or an OutOfScope. The name
 * tables all run through one test body that demands the exact name, while kOutside runs through a
 * second one that demands the exact reason. A separate test ties kBank to formule.txt by name and
 * by count, so table and data file have to change together.
 */
#include "chem/french_name.h"

#include "chem/molecule_io.h"
#include "core/text/text_lines.h"
#include "core/text/windows1252.h"

#include <gtest/gtest.h>

#include <set>

namespace velinor::chem {
namespace {

// What a SMILES without the E/Z of a stereogenic C=C gets, with how to write it.
constexpr const char* kUnsetDoubleBond =
    "configuration E/Z non précisée : un SMILES l'écrit par / et \\ de part et d'autre de la "
    "double liaison, C/C=C/C pour (E), C/C=C\\C pour (Z)";

// Holds plain pointers to string literals, so the tables are constant data with no constructors to
// run. They are therefore ready before GoogleTest asks for their rows, whatever the order in which
// other static objects are set up.
struct NameCase {
    // A backslash bond has to be doubled in the C++ literal: "C/C=C\\C" reaches the reader as
    // C/C=C\C. The direction of these marks decides between E and Z, so a lost or swapped one
    // changes the expected name.
    const char* smiles;
    // Compared byte for byte with the generated name, accents, hyphens, commas and brackets
    // included. The literals have to be UTF-8, because the bank test compares these same strings
    // with text it has converted to UTF-8.
    const char* name;
};

// Gives both test bodies a single result type. A SMILES that cannot be read becomes an OutOfScope
// of its own instead of an exception or a null molecule, so a typing error in a table shows up as
// an ordinary failure of its row. On success the molecule lives only until this function returns;
// the variant comes back by value.
std::variant<std::string, OutOfScope> nameOf(const std::string& smiles) {
    auto read = readSmiles(smiles);
    // Only the alternative that holds a molecule is accepted. Whatever else readSmiles returned is
    // dropped, so to learn why a row cannot be read, call readSmiles on it directly.
    if (!std::holds_alternative<std::unique_ptr<RDKit::RWMol>>(read)) {
        // This English text matches no reason in kOutside, so an unreadable SMILES cannot pass for
        // an expected refusal. In a name table it fails as well, and the message quotes the SMILES
        // to look for.
        return OutOfScope{"unreadable test SMILES " + smiles};
    }
    // Dereferences the pointer without a null check: this relies on readSmiles putting a molecule
    // in the variant whenever it returns this alternative.
    return frenchName(*std::get<std::unique_ptr<RDKit::RWMol>>(read));
}

// A readable test name from the expected French name.
std::string caseName(const std::string& text, std::size_t index) {
    // GoogleTest accepts only ASCII letters, digits and underscores in the name of a parameterized
    // test, while the French names contain accents, commas, hyphens and brackets. The loop keeps
    // the allowed characters and puts an underscore in place of each other byte.
    std::string id;
    // The bytes are read as unsigned because std::isalnum is undefined for negative values other
    // than EOF, and an accented letter in UTF-8 consists of bytes that are negative where char is
    // signed.
    for (const unsigned char c : text) {
        // The test against 0x80 is needed besides isalnum, whose answer depends on the locale and
        // may accept high bytes as letters. The replacement works on bytes, not characters: the é
        // of "méthane" takes two bytes in UTF-8 and becomes two underscores, giving "m__thane".
        id += std::isalnum(c) != 0 && c < 0x80 ? static_cast<char>(c) : '_';
    }
    // The index keeps the names unique within one table, which GoogleTest requires. Replacing
    // punctuation can make different texts equal, as "a-b" and "a,b" both become "a_b". With the
    // index, the first row of kBank gives "m__thane_0" and its eighth, 2-méthylpropane, gives
    // "2_m__thylpropane_7".
    return id + "_" + std::to_string(index);
}

// Every name of the shipped bank, with the structure its formula draws.
const NameCase kBank[] = {
    {"C", "méthane"},
    {"CC", "éthane"},
    {"CCC", "propane"},
    {"CCCC", "butane"},
    {"CCCCC", "pentane"},
    {"CCCCCC", "hexane"},
    {"CCCCCCC", "heptane"},
    {"CC(C)C", "2-méthylpropane"},
    {"CC(C)CC", "2-méthylbutane"},
    {"CC(C)(C)C", "2,2-diméthylpropane"},
    {"CC(C)CCC", "2-méthylpentane"},
    {"CCC(C)CC", "3-méthylpentane"},
    {"CC(C)C(C)C", "2,3-diméthylbutane"},
    {"CC(C)(C)CC", "2,2-diméthylbutane"},
    {"CCC(CC)CC", "3-éthylpentane"},
    {"CC(C)CC(C)C", "2,4-diméthylpentane"},
    {"CC(C)C(CC)CC", "3-éthyl-2-méthylpentane"},
    {"CC(C)(C)CC(C)C", "2,2,4-triméthylpentane"},
    {"CCC(C)(C)CC", "3,3-diméthylpentane"},
    {"CC(C)CCCC", "2-méthylhexane"},
    {"CCCC(C)CC", "3-méthylhexane"},
    {"CCC(C)(CC)CC", "3-éthyl-3-méthylpentane"},
    {"C=C", "éthène"},
    {"C=CC", "propène"},
    {"C=CCC", "but-1-ène"},
    {"C/C=C\\C", "(Z)-but-2-ène"},
    {"C/C=C/C", "(E)-but-2-ène"},
    {"C=CCCC", "pent-1-ène"},
    {"C/C=C\\CC", "(Z)-pent-2-ène"},
    {"C/C=C/CC", "(E)-pent-2-ène"},
    {"CC=C(C)C", "2-méthylbut-2-ène"},
    {"C=C(C)CC", "2-méthylbut-1-ène"},
    {"C=CC(C)C", "3-méthylbut-1-ène"},
    {"CC/C=C\\CC", "(Z)-hex-3-ène"},
    {"CC/C=C/CC", "(E)-hex-3-ène"},
    {"C/C=C/CCC", "(E)-hex-2-ène"},
    {"C/C=C\\CCC", "(Z)-hex-2-ène"},
    {"CC(C)=C(C)C", "2,3-diméthylbut-2-ène"},
    {"CC(C)=CCC", "2-méthylpent-2-ène"},
    // The ethyl, not the methyl, is senior on C3: it decides E or Z.
    {"C/C=C(/CC)C", "(E)-3-méthylpent-2-ène"},
    {"C/C=C(\\CC)C", "(Z)-3-méthylpent-2-ène"},
    {"C/C=C/C(C)C", "(E)-4-méthylpent-2-ène"},
    {"C/C=C\\C(C)C", "(Z)-4-méthylpent-2-ène"},
    {"c1ccccc1", "benzène"},
    {"Cc1ccccc1", "méthylbenzène"},
    {"CCc1ccccc1", "éthylbenzène"},
    {"CCCc1ccccc1", "propylbenzène"},
    {"CCCCc1ccccc1", "butylbenzène"},
    {"Cc1ccccc1C", "1,2-diméthylbenzène"},
    {"Cc1cccc(C)c1", "1,3-diméthylbenzène"},
    {"Cc1ccc(C)cc1", "1,4-diméthylbenzène"},
    {"CCc1ccccc1C", "1-éthyl-2-méthylbenzène"},
    {"CCc1ccc(C)cc1", "1-éthyl-4-méthylbenzène"},
    {"Cc1cc(C)cc(C)c1", "1,3,5-triméthylbenzène"},
    {"c1ccccc1Cc1ccccc1", "diphénylméthane"},
    {"c1ccccc1CCc1ccccc1", "1,2-diphényléthane"},
    {"CCc1ccc(CC)cc1", "1,4-diéthylbenzène"},
    {"CCCc1ccc(C)cc1", "1-méthyl-4-propylbenzène"},
    {"CCc1ccccc1CC", "1,2-diéthylbenzène"},
    {"CO", "méthanol"},
    {"CCO", "éthanol"},
    {"CCCO", "propan-1-ol"},
    {"CC(O)C", "propan-2-ol"},
    {"CCCCO", "butan-1-ol"},
    {"CCC(O)C", "butan-2-ol"},
    {"CC(C)CO", "2-méthylpropan-1-ol"},
    {"CC(C)(C)O", "2-méthylpropan-2-ol"},
    {"CCCCCO", "pentan-1-ol"},
    {"CCCC(O)C", "pentan-2-ol"},
    {"CCC(O)CC", "pentan-3-ol"},
    {"CCC(C)(C)O", "2-méthylbutan-2-ol"},
    {"CC(C)C(C)O", "3-méthylbutan-2-ol"},
    {"CC(C)CCO", "3-méthylbutan-1-ol"},
    {"CCC(C)CO", "2-méthylbutan-1-ol"},
    {"CCCCCCO", "hexan-1-ol"},
    {"CCCC(O)CC", "hexan-3-ol"},
    {"CCCC(C)(C)O", "2-méthylpentan-2-ol"},
    {"CC(C)(C)CO", "2,2-diméthylpropan-1-ol"},
    {"CC(C)CC(C)O", "4-méthylpentan-2-ol"},
    {"CCC(O)(CC)CC", "3-éthylpentan-3-ol"},
    {"CC(C)C(C)(C)O", "2,3-diméthylbutan-2-ol"},
    {"CCC(C)(O)CC", "3-méthylpentan-3-ol"},
    {"C=O", "méthanal"},
    {"CC=O", "éthanal"},
    {"CCC=O", "propanal"},
    {"CCCC=O", "butanal"},
    {"CCCCC=O", "pentanal"},
    {"CCCCCC=O", "hexanal"},
    {"CCCCCCC=O", "heptanal"},
    {"CC(C)C=O", "2-méthylpropanal"},
    {"CCC(C)C=O", "2-méthylbutanal"},
    {"CC(C)CC=O", "3-méthylbutanal"},
    {"CC(C)(C)C=O", "2,2-diméthylpropanal"},
    {"CCC(CC)C=O", "2-éthylbutanal"},
    {"CCC(C)CC=O", "3-méthylpentanal"},
    {"CC(C)CCC=O", "4-méthylpentanal"},
    {"CC(C)C(C)C=O", "2,3-diméthylbutanal"},
    {"CCCC(C)C=O", "2-méthylpentanal"},
    {"CC(C)(C)CC=O", "3,3-diméthylbutanal"},
    {"CC(=O)C", "propanone"},
    {"CCC(=O)C", "butanone"},
    {"CCCC(=O)C", "pentan-2-one"},
    {"CCC(=O)CC", "pentan-3-one"},
    {"CCCCC(=O)C", "hexan-2-one"},
    {"CCCC(=O)CC", "hexan-3-one"},
    {"CCCCCC(=O)C", "heptan-2-one"},
    {"CCCC(=O)CCC", "heptan-4-one"},
    {"CC(C)C(=O)C", "3-méthylbutan-2-one"},
    {"CCC(C)C(=O)C", "3-méthylpentan-2-one"},
    {"CC(C)CC(=O)C", "4-méthylpentan-2-one"},
    {"CC(C)C(=O)CC", "2-méthylpentan-3-one"},
    {"CC(C)(C)C(=O)C", "3,3-diméthylbutan-2-one"},
    {"CC(C)C(=O)C(C)C", "2,4-diméthylpentan-3-one"},
    {"CC(C)(C)CC(=O)C", "4,4-diméthylpentan-2-one"},
    {"CCC(CC)C(=O)C", "3-éthylpentan-2-one"},
    {"CCC(=O)CC(C)C", "5-méthylhexan-3-one"},
    {"OC=O", "acide méthanoïque"},
    {"CC(=O)O", "acide éthanoïque"},
    {"CCC(=O)O", "acide propanoïque"},
    {"CCCC(=O)O", "acide butanoïque"},
    {"CCCCC(=O)O", "acide pentanoïque"},
    {"CCCCCC(=O)O", "acide hexanoïque"},
    {"CCCCCCC(=O)O", "acide heptanoïque"},
    {"CC(C)C(=O)O", "acide 2-méthylpropanoïque"},
    {"CCC(C)C(=O)O", "acide 2-méthylbutanoïque"},
    {"CC(C)CC(=O)O", "acide 3-méthylbutanoïque"},
    {"CC(C)(C)C(=O)O", "acide 2,2-diméthylpropanoïque"},
    {"CCC(CC)C(=O)O", "acide 2-éthylbutanoïque"},
    {"CCC(C)CC(=O)O", "acide 3-méthylpentanoïque"},
    {"CC(C)CCC(=O)O", "acide 4-méthylpentanoïque"},
    {"CC(C)C(C)C(=O)O", "acide 2,3-diméthylbutanoïque"},
    {"CCCC(C)C(=O)O", "acide 2-méthylpentanoïque"},
    {"CC(C)(C)CC(=O)O", "acide 3,3-diméthylbutanoïque"},
    {"CCCC(CC)C(=O)O", "acide 2-éthylpentanoïque"},
    {"O=COC", "méthanoate de méthyle"},
    {"O=COCC", "méthanoate d'éthyle"},
    {"O=COCCC", "méthanoate de propyle"},
    {"O=COCCCC", "méthanoate de butyle"},
    {"CC(=O)OC", "éthanoate de méthyle"},
    {"CC(=O)OCC", "éthanoate d'éthyle"},
    {"CC(=O)OCCC", "éthanoate de propyle"},
    {"CC(=O)OCCCC", "éthanoate de butyle"},
    {"CC(=O)OCCCCC", "éthanoate de pentyle"},
    {"CC(=O)OCCC(C)C", "éthanoate de 3-méthylbutyle"},
    {"CC(=O)OCC(C)C", "éthanoate de 2-méthylpropyle"},
    {"CCC(=O)OC", "propanoate de méthyle"},
    {"CCC(=O)OCC", "propanoate d'éthyle"},
    {"CCC(=O)OCCC", "propanoate de propyle"},
    {"CCCC(=O)OC", "butanoate de méthyle"},
    {"CCCC(=O)OCC", "butanoate d'éthyle"},
    {"CCCC(=O)OCCC", "butanoate de propyle"},
    {"CCCCC(=O)OC", "pentanoate de méthyle"},
    {"CC(C)C(=O)OC", "2-méthylpropanoate de méthyle"},
    {"CC(C)C(=O)OCC", "2-méthylpropanoate d'éthyle"},
    {"CC(C)CC(=O)OCC", "3-méthylbutanoate d'éthyle"},
    {"CC(C)(C)C(=O)OC", "2,2-diméthylpropanoate de méthyle"},
    {"CC(=O)Cl", "chlorure d'éthanoyle"},
    {"CCC(=O)Cl", "chlorure de propanoyle"},
    {"CCCC(=O)Cl", "chlorure de butanoyle"},
    {"CCCCC(=O)Cl", "chlorure de pentanoyle"},
    {"CCCCCC(=O)Cl", "chlorure d'hexanoyle"},
    {"CC(C)C(=O)Cl", "chlorure de 2-méthylpropanoyle"},
    {"CCC(C)C(=O)Cl", "chlorure de 2-méthylbutanoyle"},
    {"CC(C)CC(=O)Cl", "chlorure de 3-méthylbutanoyle"},
    {"CC(C)(C)C(=O)Cl", "chlorure de 2,2-diméthylpropanoyle"},
    {"CCC(CC)C(=O)Cl", "chlorure de 2-éthylbutanoyle"},
    {"CCC(C)CC(=O)Cl", "chlorure de 3-méthylpentanoyle"},
    {"CC(C)CCC(=O)Cl", "chlorure de 4-méthylpentanoyle"},
    {"CC(C)C(C)C(=O)Cl", "chlorure de 2,3-diméthylbutanoyle"},
    {"O=COC=O", "anhydride méthanoïque"},
    {"CC(=O)OC(C)=O", "anhydride éthanoïque"},
    {"CCC(=O)OC(=O)CC", "anhydride propanoïque"},
    {"CCCC(=O)OC(=O)CCC", "anhydride butanoïque"},
    {"CCCCC(=O)OC(=O)CCCC", "anhydride pentanoïque"},
    {"CCCCCC(=O)OC(=O)CCCCC", "anhydride hexanoïque"},
    {"CC(C)C(=O)OC(=O)C(C)C", "anhydride 2-méthylpropanoïque"},
    {"CC(C)CC(=O)OC(=O)CC(C)C", "anhydride 3-méthylbutanoïque"},
    {"CC(=O)OC=O", "anhydride éthanoïque méthanoïque"},
    {"CCC(=O)OC(C)=O", "anhydride éthanoïque propanoïque"},
    {"CCCC(=O)OC(C)=O", "anhydride butanoïque éthanoïque"},
    {"CCCC(=O)OC(=O)CC", "anhydride butanoïque propanoïque"},
    {"CN", "méthanamine"},
    {"CCN", "éthanamine"},
    {"CCCN", "propan-1-amine"},
    {"CC(N)C", "propan-2-amine"},
    {"CCCCN", "butan-1-amine"},
    {"CCC(N)C", "butan-2-amine"},
    {"CC(C)CN", "2-méthylpropan-1-amine"},
    {"CC(C)(C)N", "2-méthylpropan-2-amine"},
    {"CCC(N)CC", "pentan-3-amine"},
    {"CC(C)CCN", "3-méthylbutan-1-amine"},
    {"CCCCCCN", "hexan-1-amine"},
    {"CNC", "N-méthylméthanamine"},
    {"CCNC", "N-méthyléthanamine"},
    {"CCNCC", "N-éthyléthanamine"},
    {"CCCNC", "N-méthylpropan-1-amine"},
    {"CC(C)NC", "N-méthylpropan-2-amine"},
    {"CN(C)C", "N,N-diméthylméthanamine"},
    {"CCN(C)C", "N,N-diméthyléthanamine"},
    {"CCN(C)CC", "N-éthyl-N-méthyléthanamine"},
    {"CCN(CC)CC", "N,N-diéthyléthanamine"},
    {"NC=O", "méthanamide"},
    {"CC(N)=O", "éthanamide"},
    {"CCC(N)=O", "propanamide"},
    {"CCCC(N)=O", "butanamide"},
    {"CCCCC(N)=O", "pentanamide"},
    {"CC(C)C(N)=O", "2-méthylpropanamide"},
    {"CC(C)CC(N)=O", "3-méthylbutanamide"},
    {"CC(C)(C)C(N)=O", "2,2-diméthylpropanamide"},
    {"CNC=O", "N-méthylméthanamide"},
    {"CC(=O)NC", "N-méthyléthanamide"},
    {"CC(=O)NCC", "N-éthyléthanamide"},
    {"CC(=O)NCCC", "N-propyléthanamide"},
    {"CCC(=O)NC", "N-méthylpropanamide"},
    {"CCC(=O)NCC", "N-éthylpropanamide"},
    {"CCCC(=O)NC", "N-méthylbutanamide"},
    {"CC(C)C(=O)NC", "N,2-diméthylpropanamide"},
    {"CC(C)C(=O)NCC", "N-éthyl-2-méthylpropanamide"},
    {"CCl", "chlorométhane"},
    {"CCCl", "chloroéthane"},
    {"CCCCl", "1-chloropropane"},
    {"CC(Cl)C", "2-chloropropane"},
    {"CCCCCl", "1-chlorobutane"},
    {"CCC(C)Cl", "2-chlorobutane"},
    {"CC(C)(C)Cl", "2-chloro-2-méthylpropane"},
    {"CC(C)CCl", "1-chloro-2-méthylpropane"},
    {"CCC(C)(C)Cl", "2-chloro-2-méthylbutane"},
    {"CC(C)C(C)Cl", "2-chloro-3-méthylbutane"},
    {"CCC(Cl)CC", "3-chloropentane"},
    {"ClCCCl", "1,2-dichloroéthane"},
    {"CI", "iodométhane"},
    {"CCI", "iodoéthane"},
    {"CC(I)C", "2-iodopropane"},
    {"CCC(C)I", "2-iodobutane"},
    {"CC(C)CI", "1-iodo-2-méthylpropane"},
    {"CF", "fluorométhane"},
    {"CCF", "fluoroéthane"},
    {"CC(F)C", "2-fluoropropane"},
    {"CC(C)(C)F", "2-fluoro-2-méthylpropane"},
    {"OCCO", "éthane-1,2-diol"},
    {"CC(O)CO", "propane-1,2-diol"},
    {"OCCCO", "propane-1,3-diol"},
    {"CC(O)C(C)O", "butane-2,3-diol"},
    {"OCCCCO", "butane-1,4-diol"},
    {"OCC(O)CO", "propane-1,2,3-triol"},
    {"CC(=O)OC(C)C", "éthanoate de 1-méthyléthyle"},
    {"CCC(=O)OC(C)C", "propanoate de 1-méthyléthyle"},
    {"O=COCC(C)C", "méthanoate de 2-méthylpropyle"},
    {"CC(=O)OC(C)CC", "éthanoate de 1-méthylpropyle"},
    {"CC(=O)OC(C)(C)C", "éthanoate de 1,1-diméthyléthyle"},
    // The halogen outranks the methyl on its carbon.
    {"Cl/C(C)=C/C", "(E)-2-chlorobut-2-ène"},
    {"Cl/C(C)=C\\C", "(Z)-2-chlorobut-2-ène"},
    {"C/C=C(/Cl)CC", "(E)-3-chloropent-2-ène"},
    {"C/C=C(\\Cl)CC", "(Z)-3-chloropent-2-ène"},
    {"Cl/C(C)=C/CC", "(E)-2-chloropent-2-ène"},
    {"I/C(C)=C\\C", "(Z)-2-iodobut-2-ène"},
    {"F/C(C)=C/C", "(E)-2-fluorobut-2-ène"},
    {"CC(C)C(CC)CCC", "3-éthyl-2-méthylhexane"},
    {"CC(C)CC(CC)CC", "4-éthyl-2-méthylhexane"},
    {"CC(C)C(CC)C(C)C", "3-éthyl-2,4-diméthylpentane"},
    {"CC(C)(C)C(CC)CC", "3-éthyl-2,2-diméthylpentane"},
    {"CBr", "bromométhane"},
    {"CCBr", "bromoéthane"},
    {"CCCBr", "1-bromopropane"},
    {"CC(C)Br", "2-bromopropane"},
    {"CCCCBr", "1-bromobutane"},
    {"CCC(C)Br", "2-bromobutane"},
    {"CC(C)(C)Br", "2-bromo-2-méthylpropane"},
    {"CC(C)CBr", "1-bromo-2-méthylpropane"},
    {"CCC(C)(C)Br", "2-bromo-2-méthylbutane"},
    {"CCCCCBr", "1-bromopentane"},
    {"CCC(Br)CC", "3-bromopentane"},
    {"CC(C)CCBr", "1-bromo-3-méthylbutane"},
    {"BrCCBr", "1,2-dibromoéthane"},
    {"CN(C)C=O", "N,N-diméthylméthanamide"},
    {"CC(=O)N(C)C", "N,N-diméthyléthanamide"},
    {"CCC(=O)N(C)C", "N,N-diméthylpropanamide"},
    {"CCN(CC)C(C)=O", "N,N-diéthyléthanamide"},
    {"CCC(=O)N(C)CC", "N-éthyl-N-méthylpropanamide"},
    {"OC(=O)c1ccccc1", "acide benzoïque"},
    {"O=Cc1ccccc1", "benzaldéhyde"},
    {"COC(=O)c1ccccc1", "benzoate de méthyle"},
    {"CCOC(=O)c1ccccc1", "benzoate d'éthyle"},
    {"ClC(=O)c1ccccc1", "chlorure de benzoyle"},
    {"NC(=O)c1ccccc1", "benzamide"},
    {"CNC(=O)c1ccccc1", "N-méthylbenzamide"},
    {"C1CCCCC1", "cyclohexane"},
    {"C1CCCC1", "cyclopentane"},
    {"CC1CCCCC1", "méthylcyclohexane"},
    {"CC1CCCC1", "méthylcyclopentane"},
    {"CCC1CCCCC1", "éthylcyclohexane"},
    {"OC1CCCCC1", "cyclohexanol"},
    {"OC1CCCC1", "cyclopentanol"},
    {"O=C1CCCCC1", "cyclohexanone"},
    {"O=C1CCCC1", "cyclopentanone"},
    {"CC1CCCCC1=O", "2-méthylcyclohexan-1-one"},
    {"ClC1CCCCC1", "chlorocyclohexane"},
    {"BrC1CCCCC1", "bromocyclohexane"},
    {"NC1CCCCC1", "cyclohexanamine"},
    {"OC(=O)C1CCCCC1", "acide cyclohexanecarboxylique"},
    {"C/C=C/C(=O)O", "acide (E)-but-2-énoïque"},
    {"C=CCCC(=O)O", "acide pent-4-énoïque"},
    {"C=CCO", "prop-2-én-1-ol"},
    {"C/C=C/CO", "(E)-but-2-én-1-ol"},
    {"C/C=C/C=O", "(E)-but-2-énal"},
    {"C=CC(C)=O", "but-3-én-2-one"},
    {"C/C=C/C(=O)OC", "(E)-but-2-énoate de méthyle"},
    {"ClCCl", "dichlorométhane"},
    {"ClC(Cl)Cl", "trichlorométhane"},
    {"ClC(Cl)(Cl)Cl", "tétrachlorométhane"},
    // Several groups, dienes, diacids, monomers, benzyl and phenyl compounds: each SMILES
    // written from its name by the rules.
    {"CC(O)C(=O)O", "acide 2-hydroxypropanoïque"},
    {"NCC(=O)O", "acide 2-aminoéthanoïque"},
    {"CC(N)C(=O)O", "acide 2-aminopropanoïque"},
    {"CC(=O)CCO", "4-hydroxybutan-2-one"},
    {"ClCC(C)(C)O", "1-chloro-2-méthylpropan-2-ol"},
    {"CC(=O)CCC(=O)O", "acide 4-oxopentanoïque"},
    {"CC(=O)CC=O", "3-oxobutanal"},
    {"CC(=O)C(=O)O", "acide 2-oxopropanoïque"},
    {"C=CC=C", "buta-1,3-diène"},
    {"C=C(C)C=C", "2-méthylbuta-1,3-diène"},
    {"C/C=C/C=C", "(3E)-penta-1,3-diène"},
    {"C=CCC=C", "penta-1,4-diène"},
    {"OC(=O)C(=O)O", "acide éthanedioïque"},
    {"OC(=O)CCC(=O)O", "acide butanedioïque"},
    {"OC(=O)CCCCC(=O)O", "acide hexanedioïque"},
    {"C=CCl", "chloroéthène"},
    {"FC(F)=C(F)F", "tétrafluoroéthène"},
    {"C=CC(=O)O", "acide prop-2-énoïque"},
    {"C=C(C)C(=O)OC", "2-méthylprop-2-énoate de méthyle"},
    {"OCc1ccccc1", "phénylméthanol"},
    {"OC(=O)Cc1ccccc1", "acide 2-phényléthanoïque"},
    {"CC(=O)Nc1ccccc1", "N-phényléthanamide"},
    {"CC(=O)OCc1ccccc1", "éthanoate de benzyle"},
    {"C=Cc1ccccc1", "éthénylbenzène"},
    {"CNCc1ccccc1", "N-méthyl-1-phénylméthanamine"},
    {"c1ccccc1CNCc1ccccc1", "N-benzyl-1-phénylméthanamine"},
    {"OC(=O)/C=C/c1ccccc1", "acide (E)-3-phénylprop-2-énoïque"},
    {"O=C/C=C/c1ccccc1", "(E)-3-phénylprop-2-énal"},
    {"COC(=O)C(=O)OC", "éthanedioate de diméthyle"},
    {"CCOC(=O)CC(=O)OCC", "propanedioate de diéthyle"},
    {"COC(=O)CCC(=O)OC", "butanedioate de diméthyle"},
    {"C/C=C/C=C/C", "(2E,4E)-hexa-2,4-diène"},
    {"C/C=C/C=C/C(=O)O", "acide (2E,4E)-hexa-2,4-diénoïque"},
};

// Textbook examples and traps beyond the bank, each with the rule it holds.
const NameCase kTextbook[] = {
    // Equal longest chains: the one with more branches is the parent.
    {"CC(C)C(CC)CCC", "3-éthyl-2-méthylhexane"},
    {"CCC(C(C)C)C(C)CC", "3-éthyl-2,4-diméthylhexane"},
    // Same locants either way: the prefix cited first takes the lower one.
    {"CCC(C)C(CC)CC", "3-éthyl-4-méthylhexane"},
    {"BrCCCCl", "1-bromo-3-chloropropane"},
    {"CCc1ccc(C)cc1", "1-éthyl-4-méthylbenzène"},
    {"Cc1ccc(Cl)cc1", "1-chloro-4-méthylbenzène"},
    // Lowest locants to all prefixes together before the alphabetical rule.
    {"ClCC(Br)C", "2-bromo-1-chloropropane"},
    {"CC(C)(C)CC(C)C", "2,2,4-triméthylpentane"},
    // A compound substituent: parentheses, first letter of its full name.
    {"CCCC(C(C)C)CCC", "4-(1-méthyléthyl)heptane"},
    {"CCCC(C(C)(C)C)C(C)CCC", "4-(1,1-diméthyléthyl)-5-méthyloctane"},
    // Halogenoalkanes.
    {"CC(C)(C)Cl", "2-chloro-2-méthylpropane"},
    {"CC(C)CBr", "1-bromo-2-méthylpropane"},
    {"CCC(C)I", "2-iodobutane"},
    {"CCl", "chlorométhane"},
    {"ClC(Cl)Cl", "trichlorométhane"},
    {"CCCl", "chloroéthane"},
    {"ClCCCl", "1,2-dichloroéthane"},
    {"CC(F)(F)F", "1,1,1-trifluoroéthane"},
    {"Clc1ccccc1", "chlorobenzène"},
    // A halogen or a branch, not the main chain, decides E or Z.
    {"Cl/C=C/C", "(E)-1-chloroprop-1-ène"},
    {"Cl/C=C\\C", "(Z)-1-chloroprop-1-ène"},
    {"Cl/C(C)=C/C", "(E)-2-chlorobut-2-ène"},
    {"Cl/C(C)=C\\C", "(Z)-2-chlorobut-2-ène"},
    {"Cl/C=C/Cl", "(E)-1,2-dichloroéthène"},
    {"C=CCl", "chloroéthène"},
    // Several double bonds; Z takes the lower locant when nothing else decides.
    {"C=CC=C", "buta-1,3-diène"},
    {"C/C=C/C=C\\C", "(2Z,4E)-hexa-2,4-diène"},
    {"C/C=C/C=C/C", "(2E,4E)-hexa-2,4-diène"},
    {"C=C/C=C/C", "(3E)-penta-1,3-diène"},
    // The chain holds the double bond before it is the longest.
    {"C=C(CC)CC", "2-éthylbut-1-ène"},
    {"C=C(CCC)CCC", "2-propylpent-1-ène"},
    // Principal group first, then double bonds.
    {"C=CC(C)O", "but-3-én-2-ol"},
    {"C=CCO", "prop-2-én-1-ol"},
    {"C/C=C/C(C)=O", "(E)-pent-3-én-2-one"},
    {"C/C=C/C(=O)O", "acide (E)-but-2-énoïque"},
    {"C=CC=O", "prop-2-énal"},
    {"C=C(C)C", "2-méthylprop-1-ène"},
    // Several principal groups.
    {"OCCO", "éthane-1,2-diol"},
    {"OCC(O)CO", "propane-1,2,3-triol"},
    {"CC(=O)CC(C)=O", "pentane-2,4-dione"},
    {"NCCN", "éthane-1,2-diamine"},
    {"O=CCCC=O", "butanedial"},
    {"OC(=O)CCC(=O)O", "acide butanedioïque"},
    // Other groups as prefixes.
    {"CC(=O)CCO", "4-hydroxybutan-2-one"},
    {"CC(N)C(=O)O", "acide 2-aminopropanoïque"},
    {"CC(O)C(=O)O", "acide 2-hydroxypropanoïque"},
    {"CC(=O)CCC(=O)O", "acide 4-oxopentanoïque"},
    {"CC(=O)CC=O", "3-oxobutanal"},
    {"ClCC(=O)O", "acide 2-chloroéthanoïque"},
    {"CC(O)CC(=O)OCC", "3-hydroxybutanoate d'éthyle"},
    // Branched alkyl groups of esters, named from their free valence.
    {"CC(=O)OC(C)C", "éthanoate de 1-méthyléthyle"},
    {"O=COC(C)CC", "méthanoate de 1-méthylpropyle"},
    {"CC(=O)OC(C)(C)C", "éthanoate de 1,1-diméthyléthyle"},
    {"CCC(=O)OCC(C)C", "propanoate de 2-méthylpropyle"},
    {"CC(=O)OCCCCCC", "éthanoate d'hexyle"},
    {"CC(=O)Oc1ccccc1", "éthanoate de phényle"},
    // N-substituted amides and amines.
    {"CC(=O)N(C)C", "N,N-diméthyléthanamide"},
    {"CN(C)C=O", "N,N-diméthylméthanamide"},
    {"CC(=O)Nc1ccccc1", "N-phényléthanamide"},
    {"CCCN(C)C", "N,N-diméthylpropan-1-amine"},
    {"ClCCCNC", "3-chloro-N-méthylpropan-1-amine"},
    // Acyl halides.
    {"CCC(=O)Cl", "chlorure de propanoyle"},
    {"CC(C)C(=O)Br", "bromure de 2-méthylpropanoyle"},
    // Phenyl as a prefix where a chain carries the principal group.
    {"OCc1ccccc1", "phénylméthanol"},
    {"CC(c1ccccc1)c1ccccc1", "1,1-diphényléthane"},
    // R/S is not part of the name at this level.
    {"C[C@H](O)CC", "butan-2-ol"},
};

// A carbonyl group on a benzene ring takes the names French keeps: benzoïque,
// benzaldéhyde, benzoate, benzoyle, benzamide.
const NameCase kBenzeneCarbonyl[] = {
    {"OC(=O)c1ccccc1", "acide benzoïque"},
    {"O=Cc1ccccc1", "benzaldéhyde"},
    {"COC(=O)c1ccccc1", "benzoate de méthyle"},
    {"CCOC(=O)c1ccccc1", "benzoate d'éthyle"},
    {"ClC(=O)c1ccccc1", "chlorure de benzoyle"},
    {"NC(=O)c1ccccc1", "benzamide"},
    {"CNC(=O)c1ccccc1", "N-méthylbenzamide"},
    {"CN(C)C(=O)c1ccccc1", "N,N-diméthylbenzamide"},
    {"O=C(OC(=O)c1ccccc1)c1ccccc1", "anhydride benzoïque"},
    {"Cc1ccc(C(=O)O)cc1", "acide 4-méthylbenzoïque"},
    {"O=Cc1ccccc1Cl", "2-chlorobenzaldéhyde"},
    {"CC(=O)c1ccccc1", "1-phényléthan-1-one"},
    {"OCCc1ccccc1", "2-phényléthan-1-ol"},
    {"OC(=O)Cc1ccccc1", "acide 2-phényléthanoïque"},
    {"Cc1cccc(C=O)c1", "3-méthylbenzaldéhyde"},
    {"CCOC(=O)c1ccc(Cl)cc1", "4-chlorobenzoate d'éthyle"},
    {"O=C(Cl)c1ccc(Br)cc1", "chlorure de 4-bromobenzoyle"},
    {"CC(=O)OC(=O)c1ccccc1", "anhydride benzoïque éthanoïque"},
    {"O=C(c1ccccc1)c1ccccc1", "diphénylméthanone"},
    {"CCNC(=O)c1ccccc1", "N-éthylbenzamide"},
    {"Cc1ccccc1C(N)=O", "2-méthylbenzamide"},
    {"Cc1ccc(C)c(C(=O)O)c1", "acide 2,5-diméthylbenzoïque"},
    {"O=C(OC)c1ccccc1C", "2-méthylbenzoate de méthyle"},
    {"CC(=O)Oc1ccc(C)cc1", "éthanoate de 4-méthylphényle"},
    // The ring numbered from the carbon that bears the group; an ester of a phenol.
    {"CC(C)(C)c1ccc(C(=O)O)cc1", "acide 4-(1,1-diméthyléthyl)benzoïque"},
    {"CNC(=O)c1ccc(C)cc1", "N,4-diméthylbenzamide"},
    {"O=C(OC1CCCCC1)c1ccccc1", "benzoate de cyclohexyle"},
    {"O=C(Oc1ccccc1)c1ccccc1", "benzoate de phényle"},
    {"CC(=O)Oc1ccccc1C", "éthanoate de 2-méthylphényle"},
    // A carbonyl off the ring: the chain is the parent, the ring its (substituted) phenyl.
    {"CCC(=O)c1ccccc1", "1-phénylpropan-1-one"},
    {"OC(c1ccccc1)c1ccccc1", "diphénylméthanol"},
    {"O=C(Cl)Cc1ccccc1", "chlorure de 2-phényléthanoyle"},
    {"OCc1ccc(Cl)cc1", "(4-chlorophényl)méthanol"},
    {"Cc1ccc(CO)cc1", "(4-méthylphényl)méthanol"},
    {"CCCc1ccc(CC(=O)O)cc1", "acide 2-(4-propylphényl)éthanoïque"},
    // A compound prefix inside another one: brackets outside the parentheses.
    {"OCCc1ccc(CCCl)cc1", "2-[4-(2-chloroéthyl)phényl]éthan-1-ol"},
    {"CCc1ccc(CCO)cc1CC(=O)O", "acide 2-[2-éthyl-5-(2-hydroxyéthyl)phényl]éthanoïque"},
    {"O=Cc1ccc(CC=O)cc1", "4-(2-oxoéthyl)benzaldéhyde"},
};

// Cyclopentane and cyclohexane: a ring is senior to a chain unless the principal group
// lies on the chain.
const NameCase kSaturatedRings[] = {
    {"C1CCCCC1", "cyclohexane"},
    {"C1CCCC1", "cyclopentane"},
    {"CC1CCCC1", "méthylcyclopentane"},
    {"CC1CCCCC1C", "1,2-diméthylcyclohexane"},
    {"ClC1CCCCC1", "chlorocyclohexane"},
    {"BrC1CCCC1", "bromocyclopentane"},
    {"OC1CCCCC1", "cyclohexanol"},
    {"CC1CCCCC1O", "2-méthylcyclohexan-1-ol"},
    {"O=C1CCCCC1", "cyclohexanone"},
    {"CC1CCCCC1=O", "2-méthylcyclohexan-1-one"},
    {"NC1CCCCC1", "cyclohexanamine"},
    {"OC(=O)C1CCCCC1", "acide cyclohexanecarboxylique"},
    {"O=CC1CCCCC1", "cyclohexanecarbaldéhyde"},
    {"OCC1CCCCC1", "cyclohexylméthanol"},
    {"CCC1CCCCC1", "éthylcyclohexane"},
    {"O=C1CCCC1", "cyclopentanone"},
    {"OC1CCCC1", "cyclopentanol"},
    {"CC1(C)CCCCC1", "1,1-diméthylcyclohexane"},
    {"CC1CCC(C)CC1", "1,4-diméthylcyclohexane"},
    {"CC1CCCC(Cl)C1", "1-chloro-3-méthylcyclohexane"},
    {"CC1(O)CCCCC1", "1-méthylcyclohexan-1-ol"},
    {"OC1CCCCC1O", "cyclohexane-1,2-diol"},
    {"CCOC(=O)C1CCCCC1", "cyclohexanecarboxylate d'éthyle"},
    {"CC(=O)OC1CCCCC1", "éthanoate de cyclohexyle"},
    {"O=C(Cl)C1CCCCC1", "chlorure de cyclohexanecarbonyle"},
    {"NC(=O)C1CCCCC1", "cyclohexanecarboxamide"},
    {"CNC1CCCCC1", "N-méthylcyclohexanamine"},
    {"OC(=O)CC1CCCC1", "acide 2-cyclopentyléthanoïque"},
    {"CC(=O)C1CCCCC1", "1-cyclohexyléthan-1-one"},
    {"CC(C)C1CCCCC1", "(1-méthyléthyl)cyclohexane"},
    {"C1CCC(C1)C(=O)O", "acide cyclopentanecarboxylique"},
    {"ClCC1CCCCC1", "(chlorométhyl)cyclohexane"},
    {"CCCCC1CCCCC1", "butylcyclohexane"},
    {"CC1CCC(=O)CC1", "4-méthylcyclohexan-1-one"},
    {"CC1CCCC1O", "2-méthylcyclopentan-1-ol"},
    // Lowest locants to the principal groups, then to all prefixes, then to the first cited.
    {"ClC1CCCC(C)C1=O", "2-chloro-6-méthylcyclohexan-1-one"},
    {"CCC1CCCCC1O", "2-éthylcyclohexan-1-ol"},
    {"CCC1CCCCC1C", "1-éthyl-2-méthylcyclohexane"},
    {"O=C1CCCC(=O)C1", "cyclohexane-1,3-dione"},
    {"OC1CCC(O)CC1", "cyclohexane-1,4-diol"},
    {"NC1CCCCC1N", "cyclohexane-1,2-diamine"},
    {"O=C(O)C1CCCCC1C", "acide 2-méthylcyclohexane-1-carboxylique"},
    {"O=CC1CCCCC1Cl", "2-chlorocyclohexane-1-carbaldéhyde"},
    {"CCOC(=O)C1CCC(Br)CC1", "4-bromocyclohexane-1-carboxylate d'éthyle"},
    {"C1CCCCC1C(=O)OC(=O)C1CCCCC1", "anhydride cyclohexanecarboxylique"},
    {"CN(C)C(=O)C1CCCCC1", "N,N-diméthylcyclohexanecarboxamide"},
    {"CN(C)C1CCCCC1", "N,N-diméthylcyclohexanamine"},
    {"OC1CCC(CC1)C1CCCC1", "4-cyclopentylcyclohexan-1-ol"},
    // Rings bonded together: benzene, then the larger ring, is the parent.
    {"c1ccc(C2CCCCC2)cc1", "cyclohexylbenzène"},
    {"Cc1ccc(C2CCCC2)cc1", "1-cyclopentyl-4-méthylbenzène"},
    {"C1CCC(C1)C1CCCCC1", "cyclopentylcyclohexane"},
    // The principal group on the chain: the ring is a prefix.
    {"NCC1CCCCC1", "cyclohexylméthanamine"},
    {"OC(C1CCCCC1)C", "1-cyclohexyléthan-1-ol"},
    {"CC(=O)NC1CCCCC1", "N-cyclohexyléthanamide"},
    {"OCCC1CCC(C)CC1", "2-(4-méthylcyclohexyl)éthan-1-ol"},
    {"CC(=O)C1CCCC1C", "1-(2-méthylcyclopentyl)éthan-1-one"},
    // As many principal groups on the ring as on a chain: the ring is the parent.
    {"OCC1CCC(O)CC1", "4-(hydroxyméthyl)cyclohexan-1-ol"},
    {"NC1CCC(CN)CC1", "4-(aminométhyl)cyclohexan-1-amine"},
    {"O=CC1CCC(C(=O)O)CC1", "acide 4-formylcyclohexane-1-carboxylique"},
    {"O=C(O)CC1CCC(O)CC1", "acide 2-(4-hydroxycyclohexyl)éthanoïque"},
    {"NC1CCC(CO)CC1", "(4-aminocyclohexyl)méthanol"},
    // cis/trans of a ring is not taught: named as its constitution, like R/S.
    {"C[C@H]1CCCC[C@@H]1C", "1,2-diméthylcyclohexane"},
};

// A substituent that carries a halogen: parentheses, first letter of its full name.
const NameCase kHalogenatedSubstituents[] = {
    {"CCCC(CCl)CCC", "4-(chlorométhyl)heptane"},
    {"ClCCc1ccccc1", "(2-chloroéthyl)benzène"},
    {"ClCc1ccccc1", "(chlorométhyl)benzène"},
    {"CCCCC(CCBr)CCCC", "5-(2-bromoéthyl)nonane"},
    {"ClCC(CCl)(CCl)CCl", "1,3-dichloro-2,2-bis(chlorométhyl)propane"},
    {"Cc1ccc(CCl)cc1", "1-(chlorométhyl)-4-méthylbenzène"},
    {"FC(F)(F)c1ccccc1", "(trifluorométhyl)benzène"},
    {"CCC(CCl)C(=O)O", "acide 2-(chlorométhyl)butanoïque"},
    {"CC(=O)OCCCl", "éthanoate de 2-chloroéthyle"},
    {"CC(=O)OC(C)CCl", "éthanoate de 2-chloro-1-méthyléthyle"},
};

// Locants left out where no other constitution fits: one carbon, or every hydrogen of
// the chain replaced by one kind of prefix.
const NameCase kLocantsLeftOut[] = {
    {"ClC(Cl)=C(Cl)Cl", "tétrachloroéthène"},
    {"ClCCl", "dichlorométhane"},
    {"ClC(Cl)(Cl)Cl", "tétrachlorométhane"},
    {"ClC=C(Cl)Cl", "1,1,2-trichloroéthène"},
    {"ClC(Cl)(Cl)C(Cl)(Cl)Cl", "hexachloroéthane"},
    {"ClC(Cl)=C", "1,1-dichloroéthène"},
    {"CC(C)(C)Br", "2-bromo-2-méthylpropane"},
    // Locants stay where a position keeps a hydrogen or the prefixes differ.
    {"ClC(Cl)(Cl)C(Cl)Cl", "1,1,1,2,2-pentachloroéthane"},
    {"ClC(Cl)=C(Cl)Br", "1-bromo-1,2,2-trichloroéthène"},
    {"FC(F)(F)C(=O)O", "acide 2,2,2-trifluoroéthanoïque"},
    {"ClC(Cl)=C(Cl)C(Cl)=C(Cl)Cl", "hexachlorobuta-1,3-diène"},
    {"BrCCl", "bromochlorométhane"},
};

// Bromine on a chain, on a benzene ring and on the substituent of a ring. The numbering starts
// from the end that gives the lowest locants: BrCC(Br)C read from the bromine end has them on 1
// and 2, from the other end on 2 and 3, hence 1,2-dibromopropane. A single bromine on benzene
// takes no locant, since the six positions are equivalent. In the last row the bromine sits on the
// side carbon, so the prefix is compound and goes in parentheses.
const NameCase kBromine[] = {
    {"CCCCBr", "1-bromobutane"},
    {"CCC(C)Br", "2-bromobutane"},
    {"BrCC(Br)C", "1,2-dibromopropane"},
    {"Brc1ccccc1", "bromobenzène"},
    {"BrCC1CCCC1", "(bromométhyl)cyclopentane"},
};

// A ring on a substituent stays a prefix of it. C6H5-CH2- is "benzyl", the prefix the
// recommendations of 1993 and 2013 keep for the bare group and that textbooks
// use; a substituted one is named systematically. Between two rings, benzene is the
// parent, being less hydrogenated.
const NameCase kRingsOnSubstituents[] = {
    {"CC(=O)OCc1ccccc1", "éthanoate de benzyle"},
    {"O=C(OCc1ccccc1)c1ccccc1", "benzoate de benzyle"},
    {"CC(=O)NCc1ccccc1", "N-benzyléthanamide"},
    {"OCC(Cc1ccccc1)CC", "2-benzylbutan-1-ol"},
    {"CC(=O)OCCc1ccccc1", "éthanoate de 2-phényléthyle"},
    {"CC(=O)OC(C)c1ccccc1", "éthanoate de 1-phényléthyle"},
    {"CC(=O)OCc1ccc(C)cc1", "éthanoate de (4-méthylphényl)méthyle"},
    {"CC(=O)OCC1CCCCC1", "éthanoate de cyclohexylméthyle"},
    {"c1ccccc1CC1CCCCC1", "(cyclohexylméthyl)benzène"},
};

// Unsaturated functions: the principal group first, then the C=C; N,N-disubstituted
// amides.
const NameCase kUnsaturatedFunctions[] = {
    {"C=CCCC(=O)O", "acide pent-4-énoïque"},
    {"C=CC(C)=O", "but-3-én-2-one"},
    {"C/C=C/CO", "(E)-but-2-én-1-ol"},
    {"C=CC(=O)OC", "prop-2-énoate de méthyle"},
    {"C=CC(=O)Cl", "chlorure de prop-2-énoyle"},
    {"CCC(=O)N(C)CC", "N-éthyl-N-méthylpropanamide"},
    {"C=C(C)C(=O)OC", "2-méthylprop-2-énoate de méthyle"},
    {"C/C=C/C=O", "(E)-but-2-énal"},
    {"O=C(O)/C=C/c1ccccc1", "acide (E)-3-phénylprop-2-énoïque"},
    {"C=CC(O)C1CCCCC1", "1-cyclohexylprop-2-én-1-ol"},
    {"CCN(CC)C(C)=O", "N,N-diéthyléthanamide"},
    // An unsaturated alkyl group on the O of an ester or the N of an amide.
    {"C=CCOC(C)=O", "éthanoate de prop-2-ényle"},
    {"C=C(C)COC(C)=O", "éthanoate de 2-méthylprop-2-ényle"},
    {"C=CC(C)OC=O", "méthanoate de 1-méthylprop-2-ényle"},
    {"C/C=C\\COC(=O)C(C)C", "2-méthylpropanoate de (Z)-but-2-ényle"},
    {"C=CCNC(C)=O", "N-(prop-2-ényl)éthanamide"},
    {"CCN(C/C=C/C)C(=O)c1ccccc1", "N-[(E)-but-2-ényl]-N-éthylbenzamide"},
};

// Several groups, dienes, diacids and diesters, a C=C on a benzene ring, N-benzyl amines
// with a group on N: the names of the textbooks and of the IUPAC rules (1993, 2013).
const NameCase kPolyfunctional[] = {
    {"CC(O)C(=O)O", "acide 2-hydroxypropanoïque"},
    {"NCC(=O)O", "acide 2-aminoéthanoïque"},
    {"CC(N)C(=O)O", "acide 2-aminopropanoïque"},
    {"CC(=O)CCO", "4-hydroxybutan-2-one"},
    {"ClCC(C)(C)O", "1-chloro-2-méthylpropan-2-ol"},
    {"CC(=O)CCC(=O)O", "acide 4-oxopentanoïque"},
    {"CC(=O)C(=O)O", "acide 2-oxopropanoïque"},
    {"CC(=O)CC=O", "3-oxobutanal"},
    {"C=CC=C", "buta-1,3-diène"},
    {"C=C(C)C=C", "2-méthylbuta-1,3-diène"},
    {"C/C=C/C=C", "(3E)-penta-1,3-diène"},
    {"C=CCC=C", "penta-1,4-diène"},
    {"OC(=O)C(=O)O", "acide éthanedioïque"},
    {"OC(=O)CCC(=O)O", "acide butanedioïque"},
    {"OC(=O)CCCCC(=O)O", "acide hexanedioïque"},
    {"COC(=O)CCC(=O)OC", "butanedioate de diméthyle"},
    {"CCOC(=O)C(=O)OCC", "éthanedioate de diéthyle"},
    {"CCOC(=O)CC(=O)OC", "propanedioate d'éthyle et de méthyle"},
    {"C=Cc1ccccc1", "éthénylbenzène"},
    {"C=Cc1ccc(C=C)cc1", "1,4-diéthénylbenzène"},
    {"CNCc1ccccc1", "N-méthyl-1-phénylméthanamine"},
    {"CN(C)Cc1ccccc1", "N,N-diméthyl-1-phénylméthanamine"},
    {"c1ccccc1CNCc1ccccc1", "N-benzyl-1-phénylméthanamine"},
    {"C=CCl", "chloroéthène"},
    {"FC(F)=C(F)F", "tétrafluoroéthène"},
    {"C=CC(=O)O", "acide prop-2-énoïque"},
};

// Carries no state of its own; it exists so that several tables can be attached to one test body.
// A new family of names needs only a table and an INSTANTIATE_TEST_SUITE_P line with a prefix not
// yet used for this fixture.
class BankName : public testing::TestWithParam<NameCase> {};

// Runs once for each row of each attached table. A row passes only if the molecule is named at all
// and the name is the expected one to the last byte; there is no tolerance for a synonym or
// another order of the prefixes.
TEST_P(BankName, IsGeneratedExactly) {
    const auto name = nameOf(GetParam().smiles);
    // This has to be an ASSERT: if no name came back, the test must stop here, because
    // std::get<std::string> below would throw. Reading the OutOfScope in the message is sound, as
    // GoogleTest evaluates the streamed part only when the assertion fails, and then the variant
    // holds the reason.
    ASSERT_TRUE(std::holds_alternative<std::string>(name))
        << GetParam().smiles << ": " << std::get<OutOfScope>(name).reason;
    // One side is a std::string and the other a const char*, so the comparison is on contents and
    // not on addresses. The SMILES is added to the message because the test name has lost its
    // accents and punctuation.
    EXPECT_EQ(std::get<std::string>(name), GetParam().name) << GetParam().smiles;
}

// ValuesIn turns each row into a separate test, so a wrong name does not hide the others. The
// prefix, the fixture and the generated suffix together make the full name, for instance
// Bank/BankName.IsGeneratedExactly/m__thane_0. Inserting a row shifts the index in the names of
// the rows after it, which matters to anyone who selects tests by full name.
INSTANTIATE_TEST_SUITE_P(Bank, BankName, testing::ValuesIn(kBank),
                         [](const auto& info) { return caseName(info.param.name, info.index); });
// Some rows repeat kBank, such as chlorométhane; the prefix keeps their test names apart, so the
// repetition is harmless. An example of the numbering rule: ClCC(Br)C has its halogens on 1 and 2
// from the chlorine end but on 2 and 3 from the other. The first set is lower, so the name is
// 2-bromo-1-chloropropane, although bromo is cited first and gets the higher locant.
INSTANTIATE_TEST_SUITE_P(Textbook, BankName, testing::ValuesIn(kTextbook),
                         [](const auto& info) { return caseName(info.param.name, info.index); });
// An example with nested brackets is CCc1ccc(CCO)cc1CC(=O)O. The acid chain is the parent, so the
// ring is numbered from the carbon bonded to that chain. One direction puts the ethyl on 2 and the
// hydroxyethyl on 5, the other puts them on 6 and 3. The set 2,5 is lower than 3,6, which gives
// 2-[2-éthyl-5-(2-hydroxyéthyl)phényl].
INSTANTIATE_TEST_SUITE_P(BenzeneCarbonyl, BankName, testing::ValuesIn(kBenzeneCarbonyl),
                         [](const auto& info) { return caseName(info.param.name, info.index); });
// ClC1CCCC(C)C1=O shows the order of the rules. The C=O carbon is number 1 because it bears the
// principal group. Chlorine and methyl sit on its two neighbours, so both directions give the set
// 2,6. Only then does the order of citation decide: chloro comes before méthyl and takes 2, hence
// 2-chloro-6-méthylcyclohexan-1-one.
INSTANTIATE_TEST_SUITE_P(SaturatedRings, BankName, testing::ValuesIn(kSaturatedRings),
                         [](const auto& info) { return caseName(info.param.name, info.index); });
// In ClCC(CCl)(CCl)CCl four CH2Cl groups surround one carbon. Two of them become ends of the
// propane chain, with chlorine on 1 and 3, and the other two remain as branches on carbon 2. The
// branches are counted with "bis" and not "di" because their own name is compound, which gives
// 1,3-dichloro-2,2-bis(chlorométhyl)propane.
INSTANTIATE_TEST_SUITE_P(HalogenatedSubstituents, BankName,
                         testing::ValuesIn(kHalogenatedSubstituents),
                         [](const auto& info) { return caseName(info.param.name, info.index); });
// Two neighbouring rows mark the limit. Six chlorines on two carbons leave no hydrogen, so
// hexachloroéthane needs no locants. With five chlorines one hydrogen remains and the locants
// return: 1,1,1,2,2 from one end, 1,1,2,2,2 from the other. The two sets first differ at the third
// number, and the lower one is kept.
INSTANTIATE_TEST_SUITE_P(LocantsLeftOut, BankName, testing::ValuesIn(kLocantsLeftOut),
                         [](const auto& info) { return caseName(info.param.name, info.index); });
// 1-bromobutane and 2-bromobutane also stand in kBank; here they are tests of their own under the
// prefix Bromine, with indexes counted from the start of this table.
INSTANTIATE_TEST_SUITE_P(Bromine, BankName, testing::ValuesIn(kBromine),
                         [](const auto& info) { return caseName(info.param.name, info.index); });
// An unsaturated substituent is numbered from the atom that attaches it. In C=CCNC(C)=O the CH2 on
// nitrogen is 1 and the double bond starts at 2, hence prop-2-ényl. When the substituent also
// carries E or Z, as in N-[(E)-but-2-ényl]-N-éthylbenzamide, square brackets enclose the
// parentheses, and but-2-ényl is cited before éthyl.
INSTANTIATE_TEST_SUITE_P(UnsaturatedFunctions, BankName, testing::ValuesIn(kUnsaturatedFunctions),
                         [](const auto& info) { return caseName(info.param.name, info.index); });
// The position of the ring is counted from the carbon bonded to oxygen. In CC(=O)OCCc1ccccc1 that
// carbon is 1 and the ring hangs on the next one, giving 2-phényléthyle. In CC(=O)OC(C)c1ccccc1
// the ring is on the bonded carbon itself, giving 1-phényléthyle.
INSTANTIATE_TEST_SUITE_P(RingsOnSubstituents, BankName, testing::ValuesIn(kRingsOnSubstituents),
                         [](const auto& info) { return caseName(info.param.name, info.index); });
// C/C=C/C=C is numbered from its CH2 end, where the double bonds start at 1 and 3 instead of 2 and
// 4. Only the one at 3 can be E or Z, yet its locant is written, (3E), because the molecule has
// two. The mixed diester lists its alkyl groups alphabetically, éthyle then méthyle, with "de"
// shortened to "d'" before a vowel.
INSTANTIATE_TEST_SUITE_P(Polyfunctional, BankName, testing::ValuesIn(kPolyfunctional),
                         [](const auto& info) { return caseName(info.param.name, info.index); });

// Guards against kBank and the data file drifting apart. Each name read must be in the table, and
// the number of names read must equal the number of rows, so a name added on one side only makes
// the test fail. Only names are compared: whether a structure in the table agrees with the rest of
// its line in the file is not checked here.
TEST(BankNameTable, HoldsEveryNameOfTheShippedBank) {
    // Holds std::string and not const char*, so that a lookup compares text and not addresses.
    std::set<std::string> table;
    // Only kBank goes in. A name of the file that appears solely in another table, such as
    // kTextbook, still counts as absent.
    for (const auto& entry : kBank) {
        table.insert(entry.name);
    }
    // VELINOR_DATA_DIR is a macro that has to expand to the directory of the data, so the test
    // reads the file from there and does not depend on the directory it is started in.
    const auto lines =
        readLines(std::filesystem::path(VELINOR_DATA_DIR) / "formule.txt", "formule.txt");
    std::size_t names = 0;
    // Starts at 1 because the first line is not treated as a name. If there is no line beyond it,
    // the body does not run, names stays 0, and the final comparison fails instead of passing on
    // nothing.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // The name is what precedes the first '!'. Without one, find returns npos and substr keeps
        // the whole line. Nothing is trimmed, so a space before the mark would stay and break the
        // match. The conversion is needed because é is the single byte 0xE9 in Windows-1252 but
        // 0xC3 0xA9 in the UTF-8 literals of kBank. Cutting first is sound, as '!' is the same
        // single byte in both encodings.
        const std::string name = windows1252ToUtf8(lines[i].substr(0, lines[i].find('!')));
        // EXPECT lets the loop go on after a miss, so one run lists all the absent names.
        EXPECT_TRUE(table.contains(name)) << name;
        // Counts names that were not found too, so the total stands for the lines read and not for
        // the matches.
        ++names;
    }
    // Catches the opposite drift: a row of kBank with no line in the file leaves every lookup
    // above successful but makes this count too small. It compares with the number of rows and not
    // with the size of the set, since a set would merge repeated names.
    EXPECT_EQ(names, std::size(kBank));
}

// Unlike NameCase, this needs an identifier of its own. The expected text is a French sentence,
// and several rows share the same one, as the fused rings do, so it would make a poor test name.
struct OutsideCase {
    // Used unchanged as the test name, so it must be unique in the table and made only of ASCII
    // letters, digits and underscores.
    const char* id;
    // Must be readable by readSmiles. Otherwise nameOf answers with its own message and the row
    // fails on its reason, without frenchName having been called.
    const char* smiles;
    // The whole text, accents and punctuation included. Rewording a reason in the naming code
    // therefore means changing its rows here; the one for an unset double bond is shared through
    // kUnsetDoubleBond.
    const char* reason;
};

// Outside the programme, or not settled by its rules: a reason, never a guess.
const OutsideCase kOutside[] = {
    {"Cycloheptane", "C1CCCCCC1", "cycle autre que le benzène, le cyclopentane et le cyclohexane"},
    {"Cyclopropane", "C1CC1", "cycle autre que le benzène, le cyclopentane et le cyclohexane"},
    {"Cyclohexene", "C1=CCCCC1", "cycle insaturé autre que le benzène"},
    {"Oxane", "C1CCOCC1", "cycle contenant un autre atome que le carbone"},
    {"Decalin", "C1CCC2CCCCC2C1", "cycles accolés"},
    {"Norbornane", "C1CC2CCC1C2", "cycles accolés"},
    {"Spiro", "C1CCCC12CCCCC2", "cycles accolés"},
    {"Naphthalene", "c1ccc2ccccc2c1", "cycles accolés"},
    {"Pyridine", "c1ccncc1", "cycle aromatique autre que le benzène"},
    {"AromaticBondOutsideARing", "C:C", "liaison aromatique hors d'un cycle benzénique"},
    {"TripleBond", "CC#CC", "liaison triple"},
    {"UnspecifiedDoubleBond", "CC=CC", kUnsetDoubleBond},
    {"UnspecifiedWithHalogen", "ClC=CC", kUnsetDoubleBond},
    {"Ether", "CCOC", "éther-oxyde"},
    {"Phenol", "Oc1ccccc1", "phénol"},
    {"Aniline", "Nc1ccccc1", "amine aromatique"},
    {"PhthalicAcid", "OC(=O)c1ccc(C(=O)O)cc1",
     "plusieurs groupes acide carboxylique sur un cycle benzénique"},
    {"BiphenylCarboxylicAcid", "OC(=O)c1ccccc1-c1ccccc1", "cycles identiques liés directement"},
    {"Bicyclohexyl", "OC1CCC(CC1)C1CCCCC1", "cycles identiques liés directement"},
    {"TwoCyclopentanesAcrossACarbon", "C(C1CCCC1)C1CCCC1",
     "cycles saturés de même taille sans chaîne principale"},
    {"CinnamylEster", "CC(=O)OC/C=C/c1ccccc1", "substituant insaturé portant un cycle"},
    {"TwoBenzenesAndACyclohexane", "c1ccccc1C1CCC(CC1)c1ccccc1",
     "plusieurs cycles benzéniques dans une molécule qui comporte un cycle saturé"},
    {"MoreAlcoholsOnTheChainThanOnTheRing", "OCC(CO)C1CCC(O)CC1",
     "groupes principaux plus nombreux sur une chaîne que sur le cycle"},
    {"AlcoholsOnTwoRings", "OC1CCC(CC1)CC1CCC(O)CC1", "groupes principaux sur plusieurs cycles"},
    {"AcylSubstituent", "O=C(O)C1CCCC1C(C)=O", "groupe acyle en substituant"},
    {"TwoStereogenicBondsInAnEsterAlkyl", "C/C=C/C=C/COC(C)=O",
     "substituant portant plusieurs liaisons C=C stéréogènes"},
    {"MethylideneCyclohexane", "C=C1CCCCC1", "liaison double hors de la chaîne principale"},
    {"VinylCyclohexane", "C=CC1CCCCC1", "substituant insaturé"},
    {"KetoneBetweenTwoRings", "O=C(C1CCCCC1)c1ccccc1",
     "substituants d'un seul carbone à séparer par des parenthèses"},
    {"AcidAndEster", "OC(=O)CCC(=O)OC",
     "fonctions acide carboxylique et ester : la seconde ne se nomme pas en préfixe au lycée"},
    {"EstersOfADiol", "CC(=O)OCCOC(C)=O", "plusieurs groupes ester sur deux chaînes"},
    {"DiesterOfABranchedAlkyl", "CC(C)OC(=O)CC(=O)OC",
     "plusieurs groupes ester d'alkyles substitués"},
    {"AlcoholAndSecondaryAmine", "CNCCO",
     "fonctions alcool et amine : la seconde ne se nomme pas en préfixe au lycée"},
    {"Sulfur", "CS", "élément S hors du programme"},
    {"Charged", "C[N+](C)(C)C", "espèce chargée"},
    {"Isotope", "[13CH4]", "isotope précisé"},
    // RDKit reads an iodine between two carbons; naming it "iodo" would drop a branch.
    {"IodineBetweenTwoCarbons", "CC(C)IC(Cl)CN", "l'atome I fait 3 liaisons au lieu de 1"},
    {"TwoMolecules", "CCO.O", "plusieurs molécules"},
    {"Tridecane", "CCCCCCCCCCCCC", "chaîne de plus de 12 carbones"},
    {"MethylideneBranch", "C=CC(=C)C=C", "liaison double hors de la chaîne principale"},
    {"Biphenyl", "c1ccc(-c2ccccc2)cc1", "cycles benzéniques liés directement"},
    {"PrincipalGroupsAcrossARing", "OCc1ccc(CO)cc1",
     "groupes principaux sur des chaînes séparées par un cycle"},
    {"Allene", "C=C=C", "liaisons doubles cumulées"},
    {"GeminalDiol", "CC(O)(O)C", "carbone lié à plusieurs hétéroatomes"},
    {"Enol", "C=C(O)C", "énol ou énamine"},
    {"CarboxyBranch", "OC(=O)CC(O)(CC(=O)O)C(=O)O",
     "substituant portant un groupe caractéristique ou un cycle"},
    {"UnsaturatedBranch", "C=CC(CC=C)CCCC=O", "substituant insaturé"},
    {"StereogenicAlkenylOnBenzene", "C/C=C/c1ccccc1",
     "substituant insaturé stéréogène sur un cycle benzénique"},
};

// Kept apart from BankName because the parameter type and the expected alternative of the variant
// both differ.
class OutsideName : public testing::TestWithParam<OutsideCase> {};

// Checks which reason is given, not just that there is one. This also settles which wins when
// several could apply: naphthalene is aromatic and is not benzene, yet its row expects "cycles
// accolés" and not the reason used for pyridine. Reordering the checks behind frenchName can
// therefore fail rows here even if the same molecules are still refused.
TEST_P(OutsideName, IsRefusedWithItsReason) {
    const auto name = nameOf(GetParam().smiles);
    // Stops the test if a name came back, because std::get<OutOfScope> below would throw. The
    // message then shows the name that was produced, read from the variant only on failure.
    ASSERT_TRUE(std::holds_alternative<OutOfScope>(name))
        << GetParam().smiles << " named " << std::get<std::string>(name);
    // Reached only with an OutOfScope in hand. This is also where a SMILES that could not be read
    // fails, since its message differs from all the expected reasons.
    EXPECT_EQ(std::get<OutOfScope>(name).reason, GetParam().reason);
}

// The identifiers go in as they are, without caseName and without an index, which gives names such
// as Refused/OutsideName.IsRefusedWithItsReason/Cycloheptane. Adding or moving a row leaves the
// other names unchanged.
INSTANTIATE_TEST_SUITE_P(Refused, OutsideName, testing::ValuesIn(kOutside),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace velinor::chem
