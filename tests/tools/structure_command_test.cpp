#include "bank_folder.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace velinor::testing {
namespace {

std::string findingLines(const std::string& out) {
    std::istringstream lines(out);
    std::string line;
    std::string kept;
    while (std::getline(lines, line)) {
        if (line.starts_with("formule.txt:")) {
            kept += line + '\n';
        }
    }
    return kept;
}

struct ChemistryCase {
    const char* name;
    std::string molecules; // formule.txt after its first line, Windows-1252, CR LF
    std::string findings;  // the finding lines check prints, UTF-8
    int status;
};

class CheckChemistryTest : public ::testing::TestWithParam<ChemistryCase> {};

TEST_P(CheckChemistryTest, ReportsWhatAChemistSeesInTheDrawings) {
    const BankFolder folder;
    writeCleanBank(folder);
    folder.write("formule.txt", "nom!code\r\n" + GetParam().molecules);
    const auto result = runTool("check " + folder.quoted());
    EXPECT_EQ(findingLines(result.out), GetParam().findings);
    EXPECT_EQ(result.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Findings, CheckChemistryTest,
    ::testing::Values(
        ChemistryCase{"Valence", "propane!CH3_CH2_CH2V\r\n\xE9thanol!CH3_CH2_o\r\n",
                      "formule.txt:2: valence : l'atome C de \xC2\xAB CH2 \xC2\xBB compte 3 "
                      "liaisons (hydrog\xC3\xA8nes compris) au lieu de 4\n",
                      1},
        ChemistryCase{"BondToNothing", "\xE9thane!CH3_CH2_V\r\n\xE9thanol!CH3_CH2_o\r\n",
                      "formule.txt:2: une liaison partant de \xC2\xAB CH2 \xC2\xBB ne "
                      "m\xC3\xA8ne \xC3\xA0 rien\n",
                      1},
        ChemistryCase{"TwoPieces", "m\xE9thane!CH4 CH4V\r\n\xE9thanol!CH3_CH2_o\r\n",
                      "formule.txt:2: le dessin forme 2 morceaux s\xC3\xA9par\xC3\xA9s, pas une "
                      "seule mol\xC3\xA9"
                      "cule\n",
                      1},
        ChemistryCase{"SameMoleculeTwice",
                      "butane!CH3_CH2_CH2_CH3V\r\n\xE9thanol!CH3_CH2_o\r\n"
                      "isobutane!CH3_CH2_CH2_CH3V\r\n",
                      "formule.txt:4: m\xC3\xAAme mol\xC3\xA9"
                      "cule que la ligne 2 \xC2\xAB butane \xC2\xBB (CCCC)\n"
                      "formule.txt:4: nom attendu \xC2\xAB butane \xC2\xBB\n",
                      1},
        ChemistryCase{"NameSaysZDrawingShowsE",
                      "(Z)-but-2-\xE8ne!CH3WH;CH3,0H\r\n\xE9thanol!CH3_CH2_o\r\n",
                      "formule.txt:2: le nom porte (Z) mais le dessin montre (E)\n"
                      "formule.txt:2: nom attendu \xC2\xAB (E)-but-2-\xC3\xA8ne \xC2\xBB\n",
                      1},
        ChemistryCase{"StereogenicWithoutDescriptor",
                      "but-2-\xE8ne!CH3WCH3;H,0H\r\n\xE9thanol!CH3_CH2_o\r\n",
                      "formule.txt:2: la double liaison C=C du dessin est (Z) mais le nom ne "
                      "porte ni (E) ni (Z)\n"
                      "formule.txt:2: nom attendu \xC2\xAB (Z)-but-2-\xC3\xA8ne \xC2\xBB\n",
                      1},
        ChemistryCase{
            "DescriptorWithoutStereogenicBond",
            "(E)-2-m\xE9thylbut-2-\xE8ne!CH3WCH3;H,3CH3\r\n\xE9thanol!CH3_CH2_o\r\n",
            "formule.txt:2: le nom porte (E) mais aucune double liaison C=C du dessin "
            "n'a d'isom\xC3\xA9rie (E)/(Z)\n"
            "formule.txt:2: nom attendu \xC2\xAB 2-m\xC3\xA9thylbut-2-\xC3\xA8ne \xC2\xBB\n",
            1},
        ChemistryCase{"OverlappingTextsAreOnlyAWarning",
                      "2-m\xE9thylpropane!CH3_*CH3**CH3*CH_CH3V\r\n\xE9thanol!CH3_CH2_o\r\n",
                      "formule.txt:2: avertissement : les textes \xC2\xAB C \xC2\xBB et \xC2\xAB C "
                      "\xC2\xBB se chevauchent\n"
                      "formule.txt:2: avertissement : les textes \xC2\xAB H \xC2\xBB et \xC2\xAB H "
                      "\xC2\xBB se chevauchent\n"
                      "formule.txt:2: avertissement : les textes \xC2\xAB 3 \xC2\xBB et \xC2\xAB 3 "
                      "\xC2\xBB se chevauchent\n",
                      0},
        ChemistryCase{
            "UnreadableCodesDoNotStopTheCheck",
            "x!CH3_QV\r\ny!CH4 3V\r\npropane!CH3_CH2_CH2V\r\n\xE9thanol!CH3_CH2_o\r\n",
            "formule.txt:2: \xC2\xAB Q \xC2\xBB n'est pas un \xC3\xA9l\xC3\xA9ment que la "
            "lecture de la structure conna\xC3\xAEt\n"
            "formule.txt:2: une liaison partant de \xC2\xAB CH3 \xC2\xBB ne m\xC3\xA8ne "
            "\xC3\xA0 rien\n"
            "formule.txt:3: le chiffre \xC2\xAB 3 \xC2\xBB n'indice aucun symbole\n"
            "formule.txt:4: valence : l'atome C de \xC2\xAB CH2 \xC2\xBB compte 3 "
            "liaisons (hydrog\xC3\xA8nes compris) au lieu de 4\n",
            1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StructureCommand, PrintsCanonicalSmilesOrHillFormulaOneLineACode) {
    const auto smiles = runTool("structure 'CH3_CH2_o' 'CH3WH;CH3,0H' '    *CH3*      P_CH3'");
    EXPECT_EQ(smiles.status, 0);
    EXPECT_EQ(smiles.out, "CCO\nC/C=C/C\nCc1cccc(C)c1\n");
    EXPECT_EQ(runTool("structure --smiles 'CH3_E_CH3'").out, "COC(C)=O\n");
    const auto formula = runTool("structure --formula 'CH3_CH2_o' 'CH3_c'");
    EXPECT_EQ(formula.status, 0);
    EXPECT_EQ(formula.out, "C2H6O\nC2H3ClO\n");
}

TEST(StructureCommand, ACodeThatIsNoMoleculeIsSaidSoOnItsLine) {
    const auto result = runTool("structure 'CH3_' 'CH3_CH3'");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "hors du champ : une liaison partant de \xC2\xAB CH3 \xC2\xBB ne "
                          "m\xC3\xA8ne \xC3\xA0 rien\nCC\n");
}

// A French name, as a pupil types it, gives its molecule; one that names none says why.
TEST(StructureCommand, ReadsFrenchNamesIntoIsomericSmiles) {
    const auto result = runTool("structure --nom '(E)-3-méthylpent-2-ène' 'éthanoate d’éthyle' "
                                "'acide propionique' propanne 'cyclohexène'");
    EXPECT_EQ(result.out, "C/C=C(\\C)CC\nCCOC(C)=O\nCCC(=O)O\n"
                          "nom illisible : terminaison inconnue : \xC2\xAB -anne \xC2\xBB\n"
                          "hors du champ : cycle insatur\xC3\xA9 autre que le benz\xC3\xA8ne\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(runTool("structure --nom 'méthylpropane'").status, 0);
    EXPECT_EQ(runTool("structure --nom --smiles CH4").status, 2);
}

TEST(StructureCommand, BadArgumentsAreAUsageError) {
    EXPECT_EQ(runTool("structure").status, 2);
    EXPECT_EQ(runTool("structure --smiles --formula CH4").status, 2);
    EXPECT_EQ(runTool("structure --sdf").status, 2);
}

TEST(StructureCommand, SdFileHoldsTheBankTitledWithItsNames) {
    const BankFolder folder;
    writeCleanBank(folder);
    const auto sdf = folder.path() / "bank.sdf";
    const auto result =
        runTool("structure " + folder.quoted() + " --sdf -o '" + sdf.string() + "'");
    EXPECT_EQ(result.status, 0);
    std::ifstream in(sdf, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    EXPECT_TRUE(bytes.starts_with("propane\n")) << bytes;
    EXPECT_NE(bytes.find("$$$$\n\xC3\xA9thanol\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("CH3_CH2_o"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "bank.sdf.tmp"));
    std::size_t records = 0;
    for (std::size_t at = bytes.find("$$$$"); at != std::string::npos;
         at = bytes.find("$$$$", at + 4)) {
        ++records;
    }
    EXPECT_EQ(records, 2u);
}

} // namespace
} // namespace velinor::testing
