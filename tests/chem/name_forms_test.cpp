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

} // namespace
} // namespace velinor::chem
