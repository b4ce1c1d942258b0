#include "chem/code_structure.h"

#include "canonical_of.h"
#include "chem/molecule_io.h"
#include "core/bank/question_bank.h"
#include "core/text/text_lines.h"
#include "core/text/windows1252.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace velinor::chem {
namespace {

struct NamedSmiles {
    const char* name; // UTF-8
    const char* smiles;
};

// Each molecule of the shipped bank, its structure written from its name by the
// nomenclature rules, independently of what the drawing says.
constexpr NamedSmiles kShippedBank[] = {
    {"méthane", "C"},
    {"éthane", "CC"},
    {"propane", "CCC"},
    {"butane", "CCCC"},
    {"pentane", "CCCCC"},
    {"hexane", "CCCCCC"},
    {"heptane", "CCCCCCC"},
    {"2-méthylpropane", "CC(C)C"},
    {"2-méthylbutane", "CC(C)CC"},
    {"2,2-diméthylpropane", "CC(C)(C)C"},
    {"2-méthylpentane", "CC(C)CCC"},
    {"3-méthylpentane", "CCC(C)CC"},
    {"2,3-diméthylbutane", "CC(C)C(C)C"},
    {"2,2-diméthylbutane", "CC(C)(C)CC"},
    {"3-éthylpentane", "CCC(CC)CC"},
    {"2,4-diméthylpentane", "CC(C)CC(C)C"},
    {"3-éthyl-2-méthylpentane", "CC(C)C(CC)CC"},
    {"2,2,4-triméthylpentane", "CC(C)(C)CC(C)C"},
    {"3,3-diméthylpentane", "CCC(C)(C)CC"},
    {"2-méthylhexane", "CC(C)CCCC"},
    {"3-méthylhexane", "CCC(C)CCC"},
    {"3-éthyl-3-méthylpentane", "CCC(C)(CC)CC"},
    {"éthène", "C=C"},
    {"propène", "C=CC"},
    {"but-1-ène", "C=CCC"},
    {"(Z)-but-2-ène", "C/C=C\\C"},
    {"(E)-but-2-ène", "C/C=C/C"},
    {"pent-1-ène", "C=CCCC"},
    {"(Z)-pent-2-ène", "C/C=C\\CC"},
    {"(E)-pent-2-ène", "C/C=C/CC"},
    {"2-méthylbut-2-ène", "CC=C(C)C"},
    {"2-méthylbut-1-ène", "C=C(C)CC"},
    {"3-méthylbut-1-ène", "C=CC(C)C"},
    {"(Z)-hex-3-ène", "CC/C=C\\CC"},
    {"(E)-hex-3-ène", "CC/C=C/CC"},
    {"(E)-hex-2-ène", "C/C=C/CCC"},
    {"(Z)-hex-2-ène", "C/C=C\\CCC"},
    {"2,3-diméthylbut-2-ène", "CC(C)=C(C)C"},
    {"2-méthylpent-2-ène", "CC(C)=CCC"},
    // C2 ranks its CH3 above H, C3 its ethyl above its methyl.
    {"(E)-3-méthylpent-2-ène", "C/C=C(C)/CC"},
    {"(Z)-3-méthylpent-2-ène", "C/C=C(C)\\CC"},
    {"(E)-4-méthylpent-2-ène", "C/C=C/C(C)C"},
    {"(Z)-4-méthylpent-2-ène", "C/C=C\\C(C)C"},
    {"benzène", "c1ccccc1"},
    {"méthylbenzène", "Cc1ccccc1"},
    {"éthylbenzène", "CCc1ccccc1"},
    {"propylbenzène", "CCCc1ccccc1"},
    {"butylbenzène", "CCCCc1ccccc1"},
    {"1,2-diméthylbenzène", "Cc1ccccc1C"},
    {"1,3-diméthylbenzène", "Cc1cccc(C)c1"},
    {"1,4-diméthylbenzène", "Cc1ccc(C)cc1"},
    {"1-éthyl-2-méthylbenzène", "CCc1ccccc1C"},
    {"1-éthyl-4-méthylbenzène", "CCc1ccc(C)cc1"},
    {"1,3,5-triméthylbenzène", "Cc1cc(C)cc(C)c1"},
    {"diphénylméthane", "c1ccc(Cc2ccccc2)cc1"},
    {"1,2-diphényléthane", "c1ccc(CCc2ccccc2)cc1"},
    {"1,4-diéthylbenzène", "CCc1ccc(CC)cc1"},
    {"1-méthyl-4-propylbenzène", "CCCc1ccc(C)cc1"},
    {"1,2-diéthylbenzène", "CCc1ccccc1CC"},
    {"méthanol", "CO"},
    {"éthanol", "CCO"},
    {"propan-1-ol", "CCCO"},
    {"propan-2-ol", "CC(C)O"},
    {"butan-1-ol", "CCCCO"},
    {"butan-2-ol", "CCC(C)O"},
    {"2-méthylpropan-1-ol", "CC(C)CO"},
    {"2-méthylpropan-2-ol", "CC(C)(C)O"},
    {"pentan-1-ol", "CCCCCO"},
    {"pentan-2-ol", "CCCC(C)O"},
    {"pentan-3-ol", "CCC(O)CC"},
    {"2-méthylbutan-2-ol", "CCC(C)(C)O"},
    {"3-méthylbutan-2-ol", "CC(C)C(C)O"},
    {"3-méthylbutan-1-ol", "CC(C)CCO"},
    {"2-méthylbutan-1-ol", "CCC(C)CO"},
    {"hexan-1-ol", "CCCCCCO"},
    {"hexan-3-ol", "CCCC(O)CC"},
    {"2-méthylpentan-2-ol", "CCCC(C)(C)O"},
    {"2,2-diméthylpropan-1-ol", "CC(C)(C)CO"},
    {"4-méthylpentan-2-ol", "CC(C)CC(C)O"},
    {"3-éthylpentan-3-ol", "CCC(O)(CC)CC"},
    {"2,3-diméthylbutan-2-ol", "CC(C)C(C)(C)O"},
    {"3-méthylpentan-3-ol", "CCC(C)(O)CC"},
    {"méthanal", "C=O"},
    {"éthanal", "CC=O"},
    {"propanal", "CCC=O"},
    {"butanal", "CCCC=O"},
    {"pentanal", "CCCCC=O"},
    {"hexanal", "CCCCCC=O"},
    {"heptanal", "CCCCCCC=O"},
    {"2-méthylpropanal", "CC(C)C=O"},
    {"2-méthylbutanal", "CCC(C)C=O"},
    {"3-méthylbutanal", "CC(C)CC=O"},
    {"2,2-diméthylpropanal", "CC(C)(C)C=O"},
    {"2-éthylbutanal", "CCC(CC)C=O"},
    {"3-méthylpentanal", "CCC(C)CC=O"},
    {"4-méthylpentanal", "CC(C)CCC=O"},
    {"2,3-diméthylbutanal", "CC(C)C(C)C=O"},
    {"2-méthylpentanal", "CCCC(C)C=O"},
    {"3,3-diméthylbutanal", "CC(C)(C)CC=O"},
    {"propanone", "CC(C)=O"},
    {"butanone", "CCC(C)=O"},
    {"pentan-2-one", "CCCC(C)=O"},
    {"pentan-3-one", "CCC(=O)CC"},
    {"hexan-2-one", "CCCCC(C)=O"},
    {"hexan-3-one", "CCCC(=O)CC"},
    {"heptan-2-one", "CCCCCC(C)=O"},
    {"heptan-4-one", "CCCC(=O)CCC"},
    {"3-méthylbutan-2-one", "CC(C)C(C)=O"},
    {"3-méthylpentan-2-one", "CCC(C)C(C)=O"},
    {"4-méthylpentan-2-one", "CC(C)CC(C)=O"},
    {"2-méthylpentan-3-one", "CCC(=O)C(C)C"},
    {"3,3-diméthylbutan-2-one", "CC(=O)C(C)(C)C"},
    {"2,4-diméthylpentan-3-one", "CC(C)C(=O)C(C)C"},
    {"4,4-diméthylpentan-2-one", "CC(=O)CC(C)(C)C"},
    {"3-éthylpentan-2-one", "CCC(CC)C(C)=O"},
    {"5-méthylhexan-3-one", "CCC(=O)CC(C)C"},
    {"acide méthanoïque", "OC=O"},
    {"acide éthanoïque", "CC(=O)O"},
    {"acide propanoïque", "CCC(=O)O"},
    {"acide butanoïque", "CCCC(=O)O"},
    {"acide pentanoïque", "CCCCC(=O)O"},
    {"acide hexanoïque", "CCCCCC(=O)O"},
    {"acide heptanoïque", "CCCCCCC(=O)O"},
    {"acide 2-méthylpropanoïque", "CC(C)C(=O)O"},
    {"acide 2-méthylbutanoïque", "CCC(C)C(=O)O"},
    {"acide 3-méthylbutanoïque", "CC(C)CC(=O)O"},
    {"acide 2,2-diméthylpropanoïque", "CC(C)(C)C(=O)O"},
    {"acide 2-éthylbutanoïque", "CCC(CC)C(=O)O"},
    {"acide 3-méthylpentanoïque", "CCC(C)CC(=O)O"},
    {"acide 4-méthylpentanoïque", "CC(C)CCC(=O)O"},
    {"acide 2,3-diméthylbutanoïque", "CC(C)C(C)C(=O)O"},
    {"acide 2-méthylpentanoïque", "CCCC(C)C(=O)O"},
    {"acide 3,3-diméthylbutanoïque", "CC(C)(C)CC(=O)O"},
    {"acide 2-éthylpentanoïque", "CCCC(CC)C(=O)O"},
    {"méthanoate de méthyle", "COC=O"},
    {"méthanoate d'éthyle", "CCOC=O"},
    {"méthanoate de propyle", "CCCOC=O"},
    {"méthanoate de butyle", "CCCCOC=O"},
    {"éthanoate de méthyle", "COC(C)=O"},
    {"éthanoate d'éthyle", "CCOC(C)=O"},
    {"éthanoate de propyle", "CCCOC(C)=O"},
    {"éthanoate de butyle", "CCCCOC(C)=O"},
    {"éthanoate de pentyle", "CCCCCOC(C)=O"},
    {"éthanoate de 3-méthylbutyle", "CC(C)CCOC(C)=O"},
    {"éthanoate de 2-méthylpropyle", "CC(C)COC(C)=O"},
    {"propanoate de méthyle", "CCC(=O)OC"},
    {"propanoate d'éthyle", "CCC(=O)OCC"},
    {"propanoate de propyle", "CCC(=O)OCCC"},
    {"butanoate de méthyle", "CCCC(=O)OC"},
    {"butanoate d'éthyle", "CCCC(=O)OCC"},
    {"butanoate de propyle", "CCCC(=O)OCCC"},
    {"pentanoate de méthyle", "CCCCC(=O)OC"},
    {"2-méthylpropanoate de méthyle", "CC(C)C(=O)OC"},
    {"2-méthylpropanoate d'éthyle", "CCOC(=O)C(C)C"},
    {"3-méthylbutanoate d'éthyle", "CCOC(=O)CC(C)C"},
    {"2,2-diméthylpropanoate de méthyle", "COC(=O)C(C)(C)C"},
    {"chlorure d'éthanoyle", "CC(=O)Cl"},
    {"chlorure de propanoyle", "CCC(=O)Cl"},
    {"chlorure de butanoyle", "CCCC(=O)Cl"},
    {"chlorure de pentanoyle", "CCCCC(=O)Cl"},
    {"chlorure d'hexanoyle", "CCCCCC(=O)Cl"},
    {"chlorure de 2-méthylpropanoyle", "CC(C)C(=O)Cl"},
    {"chlorure de 2-méthylbutanoyle", "CCC(C)C(=O)Cl"},
    {"chlorure de 3-méthylbutanoyle", "CC(C)CC(=O)Cl"},
    {"chlorure de 2,2-diméthylpropanoyle", "CC(C)(C)C(=O)Cl"},
    {"chlorure de 2-éthylbutanoyle", "CCC(CC)C(=O)Cl"},
    {"chlorure de 3-méthylpentanoyle", "CCC(C)CC(=O)Cl"},
    {"chlorure de 4-méthylpentanoyle", "CC(C)CCC(=O)Cl"},
    {"chlorure de 2,3-diméthylbutanoyle", "CC(C)C(C)C(=O)Cl"},
    {"anhydride méthanoïque", "O=COC=O"},
    {"anhydride éthanoïque", "CC(=O)OC(C)=O"},
    {"anhydride propanoïque", "CCC(=O)OC(=O)CC"},
    {"anhydride butanoïque", "CCCC(=O)OC(=O)CCC"},
    {"anhydride pentanoïque", "CCCCC(=O)OC(=O)CCCC"},
    {"anhydride hexanoïque", "CCCCCC(=O)OC(=O)CCCCC"},
    {"anhydride 2-méthylpropanoïque", "CC(C)C(=O)OC(=O)C(C)C"},
    {"anhydride 3-méthylbutanoïque", "CC(C)CC(=O)OC(=O)CC(C)C"},
    {"anhydride éthanoïque méthanoïque", "CC(=O)OC=O"},
    {"anhydride éthanoïque propanoïque", "CCC(=O)OC(C)=O"},
    {"anhydride butanoïque éthanoïque", "CCCC(=O)OC(C)=O"},
    {"anhydride butanoïque propanoïque", "CCCC(=O)OC(=O)CC"},
    {"méthanamine", "CN"},
    {"éthanamine", "CCN"},
    {"propan-1-amine", "CCCN"},
    {"propan-2-amine", "CC(C)N"},
    {"butan-1-amine", "CCCCN"},
    {"butan-2-amine", "CCC(C)N"},
    {"2-méthylpropan-1-amine", "CC(C)CN"},
    {"2-méthylpropan-2-amine", "CC(C)(C)N"},
    {"pentan-3-amine", "CCC(N)CC"},
    {"3-méthylbutan-1-amine", "CC(C)CCN"},
    {"hexan-1-amine", "CCCCCCN"},
    {"N-méthylméthanamine", "CNC"},
    {"N-méthyléthanamine", "CCNC"},
    {"N-éthyléthanamine", "CCNCC"},
    {"N-méthylpropan-1-amine", "CCCNC"},
    {"N-méthylpropan-2-amine", "CNC(C)C"},
    {"N,N-diméthylméthanamine", "CN(C)C"},
    {"N,N-diméthyléthanamine", "CCN(C)C"},
    {"N-éthyl-N-méthyléthanamine", "CCN(C)CC"},
    {"N,N-diéthyléthanamine", "CCN(CC)CC"},
    {"méthanamide", "NC=O"},
    {"éthanamide", "CC(N)=O"},
    {"propanamide", "CCC(N)=O"},
    {"butanamide", "CCCC(N)=O"},
    {"pentanamide", "CCCCC(N)=O"},
    {"2-méthylpropanamide", "CC(C)C(N)=O"},
    {"3-méthylbutanamide", "CC(C)CC(N)=O"},
    {"2,2-diméthylpropanamide", "CC(C)(C)C(N)=O"},
    {"N-méthylméthanamide", "CNC=O"},
    {"N-méthyléthanamide", "CNC(C)=O"},
    {"N-éthyléthanamide", "CCNC(C)=O"},
    {"N-propyléthanamide", "CCCNC(C)=O"},
    {"N-méthylpropanamide", "CCC(=O)NC"},
    {"N-éthylpropanamide", "CCNC(=O)CC"},
    {"N-méthylbutanamide", "CCCC(=O)NC"},
    {"N,2-diméthylpropanamide", "CNC(=O)C(C)C"},
    {"N-éthyl-2-méthylpropanamide", "CCNC(=O)C(C)C"},
    {"chlorométhane", "CCl"},
    {"chloroéthane", "CCCl"},
    {"1-chloropropane", "CCCCl"},
    {"2-chloropropane", "CC(C)Cl"},
    {"1-chlorobutane", "CCCCCl"},
    {"2-chlorobutane", "CCC(C)Cl"},
    {"2-chloro-2-méthylpropane", "CC(C)(C)Cl"},
    {"1-chloro-2-méthylpropane", "CC(C)CCl"},
    {"2-chloro-2-méthylbutane", "CCC(C)(C)Cl"},
    {"2-chloro-3-méthylbutane", "CC(C)C(C)Cl"},
    {"3-chloropentane", "CCC(Cl)CC"},
    {"1,2-dichloroéthane", "ClCCCl"},
    {"iodométhane", "CI"},
    {"iodoéthane", "CCI"},
    {"2-iodopropane", "CC(C)I"},
    {"2-iodobutane", "CCC(C)I"},
    {"1-iodo-2-méthylpropane", "CC(C)CI"},
    {"fluorométhane", "CF"},
    {"fluoroéthane", "CCF"},
    {"2-fluoropropane", "CC(C)F"},
    {"2-fluoro-2-méthylpropane", "CC(C)(C)F"},
    {"éthane-1,2-diol", "OCCO"},
    {"propane-1,2-diol", "CC(O)CO"},
    {"propane-1,3-diol", "OCCCO"},
    {"butane-2,3-diol", "CC(O)C(C)O"},
    {"butane-1,4-diol", "OCCCCO"},
    {"propane-1,2,3-triol", "OCC(O)CO"},
    {"éthanoate de 1-méthyléthyle", "CC(=O)OC(C)C"},
    {"propanoate de 1-méthyléthyle", "CCC(=O)OC(C)C"},
    {"méthanoate de 2-méthylpropyle", "O=COCC(C)C"},
    {"éthanoate de 1-méthylpropyle", "CC(=O)OC(C)CC"},
    {"éthanoate de 1,1-diméthyléthyle", "CC(=O)OC(C)(C)C"},
    {"(E)-2-chlorobut-2-ène", "C/C(Cl)=C\\C"},
    {"(Z)-2-chlorobut-2-ène", "C/C(Cl)=C/C"},
    {"(E)-3-chloropent-2-ène", "C/C=C(\\CC)Cl"},
    {"(Z)-3-chloropent-2-ène", "C/C=C(/CC)Cl"},
    {"(E)-2-chloropent-2-ène", "C/C(Cl)=C\\CC"},
    {"(Z)-2-iodobut-2-ène", "C/C(I)=C/C"},
    {"(E)-2-fluorobut-2-ène", "C/C(F)=C\\C"},
    {"3-éthyl-2-méthylhexane", "CCCC(CC)C(C)C"},
    {"4-éthyl-2-méthylhexane", "CCC(CC)CC(C)C"},
    {"3-éthyl-2,4-diméthylpentane", "CC(C)C(CC)C(C)C"},
    {"3-éthyl-2,2-diméthylpentane", "CCC(CC)C(C)(C)C"},
    {"bromométhane", "CBr"},
    {"bromoéthane", "CCBr"},
    {"1-bromopropane", "CCCBr"},
    {"2-bromopropane", "CC(C)Br"},
    {"1-bromobutane", "CCCCBr"},
    {"2-bromobutane", "CCC(C)Br"},
    {"2-bromo-2-méthylpropane", "CC(C)(C)Br"},
    {"1-bromo-2-méthylpropane", "CC(C)CBr"},
    {"2-bromo-2-méthylbutane", "CCC(C)(C)Br"},
    {"1-bromopentane", "CCCCCBr"},
    {"3-bromopentane", "CCC(Br)CC"},
    {"1-bromo-3-méthylbutane", "CC(C)CCBr"},
    {"1,2-dibromoéthane", "BrCCBr"},
    {"N,N-diméthylméthanamide", "CN(C)C=O"},
    {"N,N-diméthyléthanamide", "CC(=O)N(C)C"},
    {"N,N-diméthylpropanamide", "CCC(=O)N(C)C"},
    {"N,N-diéthyléthanamide", "CCN(CC)C(C)=O"},
    {"N-éthyl-N-méthylpropanamide", "CCC(=O)N(C)CC"},
    {"acide benzoïque", "OC(=O)c1ccccc1"},
    {"benzaldéhyde", "O=Cc1ccccc1"},
    {"benzoate de méthyle", "COC(=O)c1ccccc1"},
    {"benzoate d'éthyle", "CCOC(=O)c1ccccc1"},
    {"chlorure de benzoyle", "ClC(=O)c1ccccc1"},
    {"benzamide", "NC(=O)c1ccccc1"},
    {"N-méthylbenzamide", "CNC(=O)c1ccccc1"},
    {"cyclohexane", "C1CCCCC1"},
    {"cyclopentane", "C1CCCC1"},
    {"méthylcyclohexane", "CC1CCCCC1"},
    {"méthylcyclopentane", "CC1CCCC1"},
    {"éthylcyclohexane", "CCC1CCCCC1"},
    {"cyclohexanol", "OC1CCCCC1"},
    {"cyclopentanol", "OC1CCCC1"},
    {"cyclohexanone", "O=C1CCCCC1"},
    {"cyclopentanone", "O=C1CCCC1"},
    {"2-méthylcyclohexan-1-one", "CC1CCCCC1=O"},
    {"chlorocyclohexane", "ClC1CCCCC1"},
    {"bromocyclohexane", "BrC1CCCCC1"},
    {"cyclohexanamine", "NC1CCCCC1"},
    {"acide cyclohexanecarboxylique", "OC(=O)C1CCCCC1"},
    {"acide (E)-but-2-énoïque", "C/C=C/C(=O)O"},
    {"acide pent-4-énoïque", "C=CCCC(=O)O"},
    {"prop-2-én-1-ol", "C=CCO"},
    {"(E)-but-2-én-1-ol", "C/C=C/CO"},
    {"(E)-but-2-énal", "C/C=C/C=O"},
    {"but-3-én-2-one", "C=CC(C)=O"},
    {"(E)-but-2-énoate de méthyle", "C/C=C/C(=O)OC"},
    {"dichlorométhane", "ClCCl"},
    {"trichlorométhane", "ClC(Cl)Cl"},
    {"tétrachlorométhane", "ClC(Cl)(Cl)Cl"},
};

struct ShippedMolecule {
    int line = 0;
    std::string name; // UTF-8
    std::string code; // Windows-1252
};

std::vector<ShippedMolecule> shippedMolecules() {
    const auto lines =
        readLines(std::filesystem::path(VELINOR_DATA_DIR) / kFormulaFileName, kFormulaFileName);
    std::vector<ShippedMolecule> molecules;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const FormulaLine line = splitFormulaLine(lines[i]);
        molecules.push_back(
            {static_cast<int>(i + 1), windows1252ToUtf8(line.name), std::string(line.code)});
    }
    return molecules;
}

TEST(ShippedBank, EveryDrawingIsTheMoleculeItsNameSays) {
    std::map<std::string, std::string> byName;
    for (const NamedSmiles& row : kShippedBank) {
        EXPECT_TRUE(byName.emplace(row.name, row.smiles).second) << "twice: " << row.name;
    }
    const auto molecules = shippedMolecules();
    ASSERT_EQ(molecules.size(), std::size(kShippedBank));
    for (const ShippedMolecule& m : molecules) {
        const auto expected = byName.find(m.name);
        ASSERT_NE(expected, byName.end()) << "formule.txt:" << m.line << " " << m.name;
        const CodeStructure structure = readCodeStructure(m.code);
        ASSERT_NE(structure.mol, nullptr) << "formule.txt:" << m.line << " " << m.name;
        EXPECT_EQ(canonicalSmiles(*structure.mol), canonicalOf(expected->second))
            << "formule.txt:" << m.line << " " << m.name;
    }
}

TEST(ShippedBank, NoDrawingHasAFindingAndNoTwoAreTheSameMolecule) {
    std::map<std::string, int> lineOf;
    for (const ShippedMolecule& m : shippedMolecules()) {
        const CodeStructure structure = readCodeStructure(m.code);
        for (const auto& f : structure.findings) {
            ADD_FAILURE() << "formule.txt:" << m.line << ": " << f.message;
        }
        ASSERT_NE(structure.mol, nullptr);
        const auto [it, fresh] = lineOf.emplace(canonicalSmiles(*structure.mol), m.line);
        EXPECT_TRUE(fresh) << "formule.txt:" << m.line << " and " << it->second;
    }
}

} // namespace
} // namespace velinor::chem
