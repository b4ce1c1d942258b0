#include "chem/name_forms.h"

#include "chem/molecule_io.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace velinor::chem {
namespace {

// A molecule and its other correct names as the 1993 and 2013 recommendations give them.
struct FormsRow {
    const char* row;
    const char* smiles;
    const char* name;
    std::vector<std::string> systematic;
    std::vector<std::string> usual; // added by the usual names
};

void PrintTo(const FormsRow& row, std::ostream* out) {
    *out << row.row;
}

class AcceptedNamesTest : public ::testing::TestWithParam<FormsRow> {};

TEST_P(AcceptedNamesTest, GivesEveryFormItsRuleAllowsAndNoOther) {
    const FormsRow& row = GetParam();
    auto read = readSmiles(row.smiles);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<RDKit::RWMol>>(read));
    const auto& mol = *std::get<std::unique_ptr<RDKit::RWMol>>(read);

    const auto systematic = acceptedNames(mol, NameForms::Systematic);
    ASSERT_TRUE(systematic.has_value());
    EXPECT_EQ(systematic->name, row.name);
    EXPECT_EQ(systematic->forms, row.systematic);

    const auto all = acceptedNames(mol, NameForms::WithUsualNames);
    ASSERT_TRUE(all.has_value());
    std::vector<std::string> expected = row.systematic;
    expected.insert(expected.end(), row.usual.begin(), row.usual.end());
    EXPECT_EQ(all->forms, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedNamesTest,
    ::testing::Values(
        FormsRow{"propanone", "CC(C)=O", "propanone", {"propan-2-one"}, {"acétone"}},
        FormsRow{"butanone", "CCC(C)=O", "butanone", {"butan-2-one"}, {}},
        FormsRow{"pentan_2_one_keeps_its_locant", "CCCC(C)=O", "pentan-2-one", {}, {}},
        FormsRow{"propene", "CC=C", "propène", {"prop-1-ène"}, {}},
        FormsRow{"methylpropene", "CC(C)=C", "2-méthylprop-1-ène", {"2-méthylpropène"}, {}},
        FormsRow{"but_1_ene_keeps_its_locant", "CCC=C", "but-1-ène", {}, {}},
        FormsRow{"ethene", "C=C", "éthène", {}, {"éthylène"}},
        FormsRow{"e_pent_2_ene", "C/C=C/CC", "(E)-pent-2-ène", {"(2E)-pent-2-ène"}, {}},
        FormsRow{"z_but_2_ene", "C/C=C\\C", "(Z)-but-2-ène", {"(2Z)-but-2-ène"}, {}},
        FormsRow{"z_methylpentene",
                 "C/C=C(/C)CC",
                 "(Z)-3-méthylpent-2-ène",
                 {"(2Z)-3-méthylpent-2-ène"},
                 {}},
        FormsRow{"isopropyl_ethanoate",
                 "CC(=O)OC(C)C",
                 "éthanoate de 1-méthyléthyle",
                 {"éthanoate de propan-2-yle", "éthanoate d'isopropyle"},
                 {"acétate de 1-méthyléthyle", "acétate de propan-2-yle", "acétate d'isopropyle"}},
        FormsRow{"tert_butyl_ethanoate",
                 "CC(=O)OC(C)(C)C",
                 "éthanoate de 1,1-diméthyléthyle",
                 {"éthanoate de 2-méthylpropan-2-yle", "éthanoate de tert-butyle"},
                 {"acétate de 1,1-diméthyléthyle", "acétate de 2-méthylpropan-2-yle",
                  "acétate de tert-butyle"}},
        FormsRow{"sec_butyl_ethanoate",
                 "CC(=O)OC(C)CC",
                 "éthanoate de 1-méthylpropyle",
                 {"éthanoate de butan-2-yle", "éthanoate de sec-butyle"},
                 {"acétate de 1-méthylpropyle", "acétate de butan-2-yle", "acétate de sec-butyle"}},
        FormsRow{"isobutyl_methanoate",
                 "O=COCC(C)C",
                 "méthanoate de 2-méthylpropyle",
                 {"méthanoate d'isobutyle"},
                 {"formiate de 2-méthylpropyle", "formiate d'isobutyle"}},
        FormsRow{"ethyl_propanoate_has_none", "CCC(=O)OCC", "propanoate d'éthyle", {}, {}},
        FormsRow{"methanamine", "CN", "méthanamine", {"méthylamine"}, {}},
        FormsRow{"propan_1_amine", "CCCN", "propan-1-amine", {"propylamine"}, {}},
        FormsRow{"propan_2_amine_has_none", "CC(C)N", "propan-2-amine", {}, {}},
        FormsRow{"dimethylamine", "CNC", "N-méthylméthanamine", {"diméthylamine"}, {}},
        FormsRow{"ethylmethylamine_has_none", "CCNC", "N-méthyléthanamine", {}, {}},
        FormsRow{"triethylamine", "CCN(CC)CC", "N,N-diéthyléthanamine", {"triéthylamine"}, {}},
        FormsRow{"diethylmethylamine_has_none", "CCN(C)CC", "N-éthyl-N-méthyléthanamine", {}, {}},
        FormsRow{"ethanoic_acid", "CC(=O)O", "acide éthanoïque", {}, {"acide acétique"}},
        FormsRow{"methanal", "C=O", "méthanal", {}, {"formaldéhyde"}},
        FormsRow{"toluene", "Cc1ccccc1", "méthylbenzène", {}, {"toluène"}},
        FormsRow{"propan_2_ol_has_none", "CC(C)O", "propan-2-ol", {}, {}}),
    [](const ::testing::TestParamInfo<FormsRow>& info) { return std::string(info.param.row); });

// The textbook name of a molecule the bank's families reach and its other correct names,
// held to the rules whatever the namer writes: the name is given, not generated.
class OtherFormsTest : public ::testing::TestWithParam<FormsRow> {};

TEST_P(OtherFormsTest, GivesEveryFormItsRuleAllowsAndNoOther) {
    const FormsRow& row = GetParam();
    auto read = readSmiles(row.smiles);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<RDKit::RWMol>>(read));
    const auto& mol = *std::get<std::unique_ptr<RDKit::RWMol>>(read);

    EXPECT_EQ(otherForms(row.name, mol, NameForms::Systematic), row.systematic);
    std::vector<std::string> expected = row.systematic;
    expected.insert(expected.end(), row.usual.begin(), row.usual.end());
    EXPECT_EQ(otherForms(row.name, mol, NameForms::WithUsualNames), expected);
}

INSTANTIATE_TEST_SUITE_P(
    TextbookNames, OtherFormsTest,
    ::testing::Values(
        FormsRow{
            "benzoic_acid", "OC(=O)c1ccccc1", "acide benzoïque", {"acide benzènecarboxylique"}, {}},
        FormsRow{"benzaldehyde", "O=Cc1ccccc1", "benzaldéhyde", {"benzènecarbaldéhyde"}, {}},
        FormsRow{"methyl_benzaldehyde",
                 "Cc1ccc(C=O)cc1",
                 "4-méthylbenzaldéhyde",
                 {"4-méthylbenzènecarbaldéhyde"},
                 {}},
        FormsRow{"ethyl_benzoate",
                 "CCOC(=O)c1ccccc1",
                 "benzoate d'éthyle",
                 {"benzènecarboxylate d'éthyle"},
                 {}},
        FormsRow{"benzoyl_chloride",
                 "ClC(=O)c1ccccc1",
                 "chlorure de benzoyle",
                 {"chlorure de benzènecarbonyle"},
                 {}},
        FormsRow{"n_methylbenzamide",
                 "CNC(=O)c1ccccc1",
                 "N-méthylbenzamide",
                 {"N-méthylbenzènecarboxamide"},
                 {}},
        FormsRow{"phenyl_ethanoate_keeps_its_name",
                 "CC(=O)Oc1ccccc1",
                 "éthanoate de phényle",
                 {},
                 {"acétate de phényle"}},
        FormsRow{"acetophenone",
                 "CC(=O)c1ccccc1",
                 "1-phényléthan-1-one",
                 {"1-phényléthanone"},
                 {"acétophénone"}},
        FormsRow{"acetophenone_without_the_ketone_locant",
                 "CC(=O)c1ccccc1",
                 "1-phényléthanone",
                 {"1-phényléthan-1-one"},
                 {"acétophénone"}},
        FormsRow{"phenylethanol", "OCCc1ccccc1", "2-phényléthan-1-ol", {"2-phényléthanol"}, {}},
        FormsRow{"chloroethanamine_of_1993",
                 "NCCCl",
                 "2-chloroéthanamine",
                 {"2-chloroéthan-1-amine"},
                 {}},
        FormsRow{"n_methylethanamine_has_no_carbon_locant", "CCNC", "N-méthyléthanamine", {}, {}},
        FormsRow{"cyclohexanamine", "NC1CCCCC1", "cyclohexanamine", {"cyclohexylamine"}, {}},
        FormsRow{
            "n_methylcyclohexanamine_has_none", "CNC1CCCCC1", "N-méthylcyclohexanamine", {}, {}},
        FormsRow{"cyclohexanone_takes_no_locant", "O=C1CCCCC1", "cyclohexanone", {}, {}},
        FormsRow{"methylcyclohexanone_keeps_both_locants",
                 "CC1CCCCC1=O",
                 "2-méthylcyclohexan-1-one",
                 {},
                 {}},
        FormsRow{"cyclohexanol_has_none", "OC1CCCCC1", "cyclohexanol", {}, {}},
        FormsRow{"crotonic_acid",
                 "C/C=C/C(=O)O",
                 "acide (E)-but-2-énoïque",
                 {"acide (2E)-but-2-énoïque"},
                 {"acide crotonique"}},
        FormsRow{"isocrotonic_acid_is_not_crotonic",
                 "C/C=C\\C(=O)O",
                 "acide (Z)-but-2-énoïque",
                 {"acide (2Z)-but-2-énoïque"},
                 {}},
        FormsRow{"crotonaldehyde",
                 "C/C=C/C=O",
                 "(E)-but-2-énal",
                 {"(2E)-but-2-énal"},
                 {"crotonaldéhyde"}},
        FormsRow{"e_butenol", "C/C=C/CO", "(E)-but-2-én-1-ol", {"(2E)-but-2-én-1-ol"}, {}},
        FormsRow{"methyl_e_butenoate",
                 "C/C=C/C(=O)OC",
                 "(E)-but-2-énoate de méthyle",
                 {"(2E)-but-2-énoate de méthyle"},
                 {"crotonate de méthyle"}},
        FormsRow{"cinnamic_acid_keeps_its_double_bond_locant",
                 "OC(=O)/C=C/c1ccccc1",
                 "acide (E)-3-phénylprop-2-énoïque",
                 {"acide (2E)-3-phénylprop-2-énoïque"},
                 {"acide cinnamique"}},
        FormsRow{"propenal", "C=CC=O", "prop-2-énal", {"propénal"}, {"acroléine"}},
        FormsRow{
            "propenal_without_its_locant", "C=CC=O", "propénal", {"prop-2-énal"}, {"acroléine"}},
        FormsRow{"acrylic_acid",
                 "C=CC(=O)O",
                 "acide prop-2-énoïque",
                 {"acide propénoïque"},
                 {"acide acrylique"}},
        FormsRow{"methyl_acrylate",
                 "C=CC(=O)OC",
                 "prop-2-énoate de méthyle",
                 {"propénoate de méthyle"},
                 {"acrylate de méthyle"}},
        FormsRow{"methyl_methacrylate",
                 "C=C(C)C(=O)OC",
                 "2-méthylprop-2-énoate de méthyle",
                 {"2-méthylpropénoate de méthyle"},
                 {"méthacrylate de méthyle"}},
        FormsRow{"propenamide", "C=CC(N)=O", "prop-2-énamide", {"propénamide"}, {}},
        FormsRow{"allyl_alcohol_keeps_both_locants",
                 "C=CCO",
                 "prop-2-én-1-ol",
                 {},
                 {"alcool allylique"}},
        FormsRow{"butenone_keeps_both_locants", "C=CC(C)=O", "but-3-én-2-one", {}, {}},
        FormsRow{"pentenoic_acid_keeps_its_locant", "C=CCCC(=O)O", "acide pent-4-énoïque", {}, {}},
        FormsRow{"dimethylformamide",
                 "CN(C)C=O",
                 "N,N-diméthylméthanamide",
                 {},
                 {"N,N-diméthylformamide"}},
        FormsRow{"dimethylacetamide",
                 "CC(=O)N(C)C",
                 "N,N-diméthyléthanamide",
                 {},
                 {"N,N-diméthylacétamide"}},
        FormsRow{"n_methylacetamide", "CNC(C)=O", "N-méthyléthanamide", {}, {"N-méthylacétamide"}},
        FormsRow{"methanamide", "NC=O", "méthanamide", {}, {"formamide"}},
        FormsRow{"propanamide_has_none", "CCC(=O)N(C)CC", "N-éthyl-N-méthylpropanamide", {}, {}},
        FormsRow{"chloroform", "ClC(Cl)Cl", "trichlorométhane", {}, {"chloroforme"}},
        FormsRow{"carbon_tetrachloride",
                 "ClC(Cl)(Cl)Cl",
                 "tétrachlorométhane",
                 {},
                 {"tétrachlorure de carbone"}},
        FormsRow{"methylene_chloride", "ClCCl", "dichlorométhane", {}, {"chlorure de méthylène"}},
        FormsRow{"tetrachloroethene",
                 "ClC(Cl)=C(Cl)Cl",
                 "tétrachloroéthène",
                 {"1,1,2,2-tétrachloroéthène"},
                 {"tétrachloroéthylène"}},
        FormsRow{"tetrachloroethene_with_its_locants",
                 "ClC(Cl)=C(Cl)Cl",
                 "1,1,2,2-tétrachloroéthène",
                 {"tétrachloroéthène"},
                 {"tétrachloroéthylène"}},
        FormsRow{"hexachloroethane",
                 "ClC(Cl)(Cl)C(Cl)(Cl)Cl",
                 "hexachloroéthane",
                 {"1,1,1,2,2,2-hexachloroéthane"},
                 {}},
        FormsRow{"trichloroethene_keeps_its_locants",
                 "ClC=C(Cl)Cl",
                 "1,1,2-trichloroéthène",
                 {},
                 {"trichloroéthylène"}},
        FormsRow{"tertiary_bromide_has_none", "CC(C)(C)Br", "2-bromo-2-méthylpropane", {}, {}},
        FormsRow{"bromomethane_has_none", "CBr", "bromométhane", {}, {}}),
    [](const ::testing::TestParamInfo<FormsRow>& info) { return std::string(info.param.row); });

} // namespace
} // namespace velinor::chem
