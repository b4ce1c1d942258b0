/*
 * Tests readCodeStructure(), which turns a typed drawing code into a molecule plus a list of
 * findings. Two tables drive parameterized tests: one pairs correct codes with a hand-written
 * SMILES, the other pairs faulty codes with the exact message they must produce. Separate tests
 * look at what a SMILES comparison doesn't show, namely atom coordinates and the E/Z label on the
 * double bond. Random codes then check the contract that callers rely on: a reading ends either
 * with a molecule or with an error.
 */
#include "chem/code_structure.h"

#include "canonical_of.h"
#include "chem/molecule_io.h"

#include <GraphMol/Conformer.h>

#include <gtest/gtest.h>

#include <random>

namespace velinor::chem {
namespace {

struct CodeCase {
    // Becomes the end of the GoogleTest name, so it may hold only ASCII letters, digits and
    // underscores, and must be unique within its table.
    const char* label;
    const char* code;   // ASCII, so the same in Windows-1252
    // Slashes fix the geometry of a double bond: C/C=C/C is E and C/C=C\C is Z. The backslash has
    // to be doubled in the C++ literal.
    const char* smiles; // from the molecule's name and the rules, not from our output
};

class SmallCode : public testing::TestWithParam<CodeCase> {};

TEST_P(SmallCode, DrawsTheMoleculeAChemistReads) {
    const CodeStructure structure = readCodeStructure(GetParam().code);
    // Warnings fail the test too, so a code belongs in these tables only if it reads without a
    // single finding.
    for (const auto& f : structure.findings) {
        ADD_FAILURE() << f.message;
    }
    ASSERT_NE(structure.mol, nullptr);
    // Both sides go through canonicalSmiles(), so the table may list the atoms in another order
    // than the drawing does.
    EXPECT_EQ(canonicalSmiles(*structure.mol), canonicalOf(GetParam().smiles));
}

// Blanks are part of a code, since they decide which ring corner a branch meets. With 4 blanks
// before *CH3* and 6 after it the methyl groups are 1,3; with 7 and 3 they are 1,2, and the ring
// itself stays in place because the total is 10 both times. Around W, the text right after the
// sign lies on the same side as the text before it: CH3WCH3;H is therefore Z and CH3WH;CH3 is E.
INSTANTIATE_TEST_SUITE_P(
    Codes, SmallCode,
    testing::Values(
        CodeCase{"ethanol", "CH3_CH2_o", "CCO"}, CodeCase{"propan_2_ol", "CH3_*o*CH_CH3", "CC(C)O"},
        CodeCase{"E_but_2_ene", "CH3WH;CH3,0H", "C/C=C/C"},
        CodeCase{"Z_but_2_ene", "CH3WCH3;H,0H", "C/C=C\\C"},
        CodeCase{"ethene_with_its_four_H", "HWH;H,0H", "C=C"},
        CodeCase{"methyl_ethanoate", "CH3_E_CH3", "COC(C)=O"},
        CodeCase{"N_methylethanamide", "CH3_Z_CH3", "CNC(C)=O"},
        CodeCase{"ethanamide_NH2_from_two_H", "CH3_ZH", "CC(N)=O"},
        CodeCase{"dimethylbenzene_1_3", "    *CH3*      P_CH3", "Cc1cccc(C)c1"},
        CodeCase{"dimethylbenzene_1_2", "       *CH3*   P_CH3", "Cc1ccccc1C"},
        CodeCase{"dimethylbenzene_1_4_bond_past_blanks", "H3C__      P_CH3", "Cc1ccc(C)cc1"},
        CodeCase{"ethanoic_anhydride", "CH3_DCH3_", "CC(=O)OC(C)=O"},
        CodeCase{"methanoic_anhydride", "H_DH_", "O=COC=O"}, CodeCase{"ethanal", "CH3_A", "CC=O"},
        CodeCase{"propanone", "CH3_B_CH3", "CC(C)=O"},
        CodeCase{"ethanoic_acid", "CH3_a", "CC(=O)O"},
        CodeCase{"ethanoyl_chloride", "CH3_c", "CC(=O)Cl"},
        CodeCase{"methyl_branch_below", "CH3_/CH3/CH_CH3", "CC(C)C"},
        CodeCase{"ethyl_written_C2H5", "CH3_*C2H5*CH_CH3", "CCC(C)C"},
        CodeCase{"propyl_written_C3H7", "CH3_*C3H7*CH_CH3", "CCCC(C)C"},
        CodeCase{"methyl_written_H3C", "H3C_CH3", "CC"},
        CodeCase{"amino_branch", "CH3_/N/CH_CH3", "CC(C)N"},
        CodeCase{"secondary_amine", "CH3_NH_CH3", "CNC"},
        CodeCase{"chloroethane", "CH3_CH2_Cl", "CCCl"},
        CodeCase{"fluoroethane", "F_CH2_CH3", "CCF"},
        CodeCase{"ring_in_a_branch", "CH3_*P*CH_CH3", "CC(C)c1ccccc1"},
        CodeCase{"amine_and_alkane_marks_draw_nothing", "CH3_NH2MV", "CN"}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.label); });

// Bromine, the amide N with two carbon groups, the C=C and the benzene ring that mark no
// family, and the saturated rings, whose corners are CH2 unless a bond or a text is there.
INSTANTIATE_TEST_SUITE_P(
    LaterSigns, SmallCode,
    testing::Values(
        CodeCase{"bromo_1_butane", "CH3_CH2_CH2_CH2_JX", "CCCCBr"},
        CodeCase{"bromo_2_methyl_2_propane", "CH3_*CH3*/J/C_CH3X", "CC(C)(C)Br"},
        CodeCase{"bromo_2_propane", "CH3_*J*CH_CH3X", "CC(C)Br"},
        CodeCase{"N_N_dimethylethanamide", "CH3_zZ_CH3;CH3", "CC(=O)N(C)C"},
        CodeCase{"N_N_dimethylmethanamide", "H_zZ_CH3;CH3", "CN(C)C=O"},
        CodeCase{"N_ethyl_N_methylpropanamide", "CH3_CH2_zZ_CH2_CH3;CH3", "CCC(=O)N(C)CC"},
        CodeCase{"benzoic_acid", "q_a", "OC(=O)c1ccccc1"},
        CodeCase{"benzaldehyde", "q_A", "O=Cc1ccccc1"},
        CodeCase{"ethyl_benzoate", "q_E_CH2_CH3", "CCOC(=O)c1ccccc1"},
        CodeCase{"benzoyl_chloride", "q_c", "ClC(=O)c1ccccc1"},
        CodeCase{"N_methylbenzamide", "q_Z_CH3", "CNC(=O)c1ccccc1"},
        CodeCase{"E_but_2_enoic_acid", "CH3wH;a,0H", "C/C=C/C(=O)O"},
        CodeCase{"Z_but_2_enoic_acid", "CH3wa;H,0H", "C/C=C\\C(=O)O"},
        CodeCase{"prop_2_en_1_ol", "HwH;CH2_o,0H", "C=CCO"},
        CodeCase{"cyclohexane", "      xV", "C1CCCCC1"},
        CodeCase{"cyclopentane", "      jV", "C1CCCC1"},
        CodeCase{"cyclohexanone_C_over_the_corner", "xB", "O=C1CCCCC1"},
        CodeCase{"cyclopentanone", "jB", "O=C1CCCC1"},
        // A branch below whose bond starts at the corner next to the ketone's C.
        CodeCase{"methyl_2_cyclohexan_1_one", "/CH3/  xB", "CC1CCCCC1=O"},
        CodeCase{"methyl_2_cyclopentan_1_one", "/CH3/   jB", "CC1CCCC1=O"},
        // "{" puts the next C=O on the ring's corner: a double bond to an O, no C written.
        CodeCase{"cyclohexanone_C_O_on_the_corner", "x{B", "O=C1CCCCC1"},
        CodeCase{"cyclopentanone_C_O_on_the_corner", "j{B", "O=C1CCCC1"},
        CodeCase{"methyl_2_cyclohexan_1_one_C_O_on_the_corner", "       /CH3/   x{B",
                 "CC1CCCCC1=O"},
        CodeCase{"cyclohexanone_by_the_C_O_marking_no_family", "x{%", "O=C1CCCCC1"},
        CodeCase{"methyl_2_cyclohexan_1_ol", "/CH3/  x_o", "CC1CCCCC1O"},
        CodeCase{"cyclohexanol", "x_o", "OC1CCCCC1"},
        CodeCase{"methylcyclopentane", "j_CH3V", "CC1CCCC1"},
        CodeCase{"cyclohexanecarboxylic_acid", "x_a", "OC(=O)C1CCCCC1"},
        CodeCase{"chlorocyclohexane", "x_ClX", "ClC1CCCCC1"},
        CodeCase{"methylcyclohexane_ring_in_a_branch", "*x*CH3", "CC1CCCCC1"},
        CodeCase{"isopropylcyclopentane_ring_in_a_branch", "CH3_*j*CH_CH3", "CC(C)C1CCCC1"},
        CodeCase{"cyclopentane_hanging_below", "CH3_/j/CH_CH3", "CC(C)C1CCCC1"},
        CodeCase{"methylcyclopentane_hanging_below", "/j/CH3", "CC1CCCC1"},
        CodeCase{"tetrachloromethane", "Cl_*Cl*/Cl/C_ClX", "ClC(Cl)(Cl)Cl"},
        // "^" is a bond inside a branch, so a branch holds a chain; on the chain it is "_".
        CodeCase{"methyl_1_propyl_3_benzene_chain_above", "    *CH2^CH2^CH3*      P_CH3",
                 "CCCc1cccc(C)c1"},
        CodeCase{"chloromethyl_3_toluene_chain_below", "    /CH2^Cl/      P_CH3", "ClCc1cccc(C)c1"},
        CodeCase{"benzene_1_2_diyldimethanol", "       *CH2^o*   q_CH2_o", "OCc1ccccc1CO"},
        CodeCase{"tripropylamine_chain_on_the_N", "CH3_CH2_CH2_*CH2^CH2^CH3*N_CH2_CH2_CH3M",
                 "CCCN(CCC)CCC"},
        CodeCase{"bromo_1_methyl_2_propane", "CH3_/CH2^J/CH_CH3X", "CC(C)CBr"},
        CodeCase{"caret_on_the_chain_is_a_bond", "CH3^CH2^o", "CCO"},
        CodeCase{"amino_written_H2N_at_the_left_corner", "H2N__      x_a", "NC1CCC(CC1)C(=O)O"},
        // "[" "]" hang a text further out from a branch's atom, "<" starts the branch left
        // of its bond: a branched group at a ring's corner.
        CodeCase{"bis_methylethyl_1_2_benzene_outer_branch_above",
                 "       *[CH3]CH^CH3*   P_/CH3/CH_CH3", "CC(C)c1ccccc1C(C)C"},
        CodeCase{"methylethyl_2_toluene_outer_branch_below", "       /[CH3]CH^CH3/   P_CH3",
                 "Cc1ccccc1C(C)C"},
        CodeCase{"dimethylethyl_benzene_started_left_of_its_bond",
                 "       *<<<<<<<<<H3C^[CH3]C^CH3*   P", "CC(C)(C)c1ccccc1"}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.label); });

struct BrokenCase {
    const char* label;
    const char* code;
    bool warning;        // the finding expected is a warning
    // Independent of `warning`: ring_over_a_text expects a warning and still no molecule, whereas
    // branch_written_over_itself expects a warning and keeps its molecule.
    bool molecule;       // a molecule is still read
    // Compared byte for byte with the finding, so any change to the French wording, spacing or
    // quotation marks in the reader has to be made here as well.
    const char* message; // the finding expected, whole
};

class BrokenCode : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenCode, IsAFindingNeverACrash) {
    const CodeStructure structure = readCodeStructure(GetParam().code);
    // Other findings may accompany the expected one, so the loop only looks for a match and
    // doesn't fail on the rest.
    bool found = false;
    for (const auto& f : structure.findings) {
        if (f.message == GetParam().message) {
            found = true;
            EXPECT_EQ(f.warning, GetParam().warning);
        }
    }
    EXPECT_TRUE(found) << GetParam().message;
    // Checked apart from the message: where the expected finding is a warning but no molecule is
    // read, hasError() must still be true.
    EXPECT_EQ(structure.hasError(), !GetParam().molecule);
    EXPECT_EQ(structure.mol != nullptr, GetParam().molecule);
}

// The valence rows count hydrogens plus bonds. In CH2_CH3 the first carbon has 2 + 1 = 3 instead
// of 4; in CH3_CH3_CH3 the middle one has 3 + 2 = 5; the oxygen of CH3_OH_CH3 has 1 + 2 = 3
// instead of 2. In xCH3 the text's carbon takes the place of a ring corner, so its 3 hydrogens add
// to 2 ring bonds and give 5. The long run of 2s is a count too large for a 32-bit int, and it
// must end in a finding like the others.
INSTANTIATE_TEST_SUITE_P(
    Codes, BrokenCode,
    testing::Values(
        BrokenCase{"carbon_one_bond_short", "CH2_CH3", false, false,
                   "valence : l'atome C de \u00AB CH2 \u00BB compte 3 liaisons (hydrog\u00E8nes "
                   "compris) au lieu de 4"},
        BrokenCase{"pentavalent_carbon", "CH3_CH3_CH3", false, false,
                   "valence : l'atome C de \u00AB CH3 \u00BB compte 5 liaisons (hydrog\u00E8nes "
                   "compris) au lieu de 4"},
        BrokenCase{"oxygen_with_three", "CH3_OH_CH3", false, false,
                   "valence : l'atome O de \u00AB OH \u00BB compte 3 liaisons (hydrog\u00E8nes "
                   "compris) au lieu de 2"},
        BrokenCase{"bond_to_nothing", "CH3_", false, false,
                   "une liaison partant de \u00AB CH3 \u00BB ne m\u00E8ne \u00E0 rien"},
        BrokenCase{"ring_bond_to_nothing", "*P*", false, false,
                   "une liaison partant d'un carbone du cycle benz\u00E9nique ne m\u00E8ne \u00E0 "
                   "rien"},
        BrokenCase{"two_molecules", "CH4 CH4", false, false,
                   "le dessin forme 2 morceaux s\u00E9par\u00E9s, pas une seule mol\u00E9cule"},
        BrokenCase{"nothing_drawn", "V", false, false, "le dessin ne montre aucun atome"},
        BrokenCase{"letter_no_element", "CH3_Q", false, false,
                   "\u00AB Q \u00BB n'est pas un \u00E9l\u00E9ment que la lecture de la "
                   "structure conna\u00EEt"},
        BrokenCase{"digit_subscripting_nothing", "CH4 3", false, false,
                   "le chiffre \u00AB 3 \u00BB n'indice aucun symbole"},
        BrokenCase{"count_past_any_label", "CH3_CH22222222222", false, false,
                   "l'indice de \u00AB H \u00BB dans \u00AB CH22222222222 \u00BB "
                   "d\u00E9passe 99"},
        BrokenCase{"sign_no_atom_no_bond", "CH2=CH2", false, false,
                   "le caract\u00E8re \u00AB = \u00BB n'est ni un atome ni une liaison"},
        BrokenCase{"two_heavy_atoms_in_one_text", "CH3_CH2OH", false, false,
                   "le groupe \u00AB CH2OH \u00BB n'est pas un atome avec ses hydrog\u00E8nes : "
                   "la lecture de la structure ne le comprend pas"},
        BrokenCase{"drawing_stops", "CH3W,C", false, false,
                   "le dessin s'arr\u00EAte : 'C' n'est pas une valeur enti\u00E8re correcte"},
        BrokenCase{"branch_written_over_itself", "CH3_*CH3**CH3*CH_CH3", true, true,
                   "les textes \u00AB C \u00BB et \u00AB C \u00BB se chevauchent"},
        BrokenCase{"ring_over_a_text", "CH3P_CH3", true, false,
                   "une liaison est trac\u00E9e sur le texte \u00AB C \u00BB"},
        BrokenCase{"narrow_letter_on_a_bond", "CH3_CH2_I", true, false,
                   "le texte \u00AB I \u00BB est pos\u00E9 sur une liaison"},
        BrokenCase{"saturated_ring_bond_to_nothing", "x_", false, false,
                   "une liaison partant d'un carbone du cycle ne m\u00E8ne \u00E0 rien"},
        BrokenCase{"saturated_ring_hanging_from_nothing", "*j*", false, false,
                   "une liaison partant d'un carbone du cycle ne m\u00E8ne \u00E0 rien"},
        BrokenCase{"methyl_over_a_ring_corner", "xCH3", false, false,
                   "valence : l'atome C de \u00AB CH3 \u00BB compte 5 liaisons (hydrog\u00E8nes "
                   "compris) au lieu de 4"},
        BrokenCase{"text_over_two_ring_corners", "/x/CH3", false, false,
                   "le texte \u00AB CH3 \u00BB couvre deux coins d'un m\u00EAme cycle"},
        BrokenCase{"amide_second_group_never_written", "CH3_zZ_CH3", false, false,
                   "une liaison partant de \u00AB N \u00BB ne m\u00E8ne \u00E0 rien"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.label); });

TEST(CodeStructure, CoordinatesComeFromTheDrawingWithYUp) {
    const CodeStructure structure = readCodeStructure("CH3_/CH3/CH_CH3");
    ASSERT_NE(structure.mol, nullptr);
    // Without an id RDKit returns the first conformer, and it throws if the molecule has none,
    // which also fails the test.
    const RDKit::Conformer& conformer = structure.mol->getConformer();
    EXPECT_FALSE(conformer.is3D());
    // Atoms follow the picture: chain CH3, branch CH3, CH, chain CH3.
    const double chainY = conformer.getAtomPos(0).y;
    // The branch between slashes hangs below the chain, so its y must be the smaller one.
    // Coordinates kept with y growing downwards would reverse this.
    EXPECT_LT(conformer.getAtomPos(1).y, chainY);
    EXPECT_DOUBLE_EQ(conformer.getAtomPos(2).y, chainY);
    EXPECT_LT(conformer.getAtomPos(0).x, conformer.getAtomPos(2).x);
    EXPECT_LT(conformer.getAtomPos(2).x, conformer.getAtomPos(3).x);
}

TEST(CodeStructure, DoubleBondCarriesTheCipLabelOfThePicture) {
    // The first element spells out std::pair so that the type of the list can be deduced. In the
    // third code the two CH3 lie on the same side, yet the label is E: on the right carbon CH2_CH3
    // ranks above CH3, and it lies opposite the left CH3, which ranks above H.
    for (const auto& [code, label] :
         {std::pair{"CH3WH;CH3,0H", "E"}, {"CH3WCH3;H,0H", "Z"}, {"CH3WCH3;CH2_CH3,0H", "E"}}) {
        const CodeStructure structure = readCodeStructure(code);
        ASSERT_NE(structure.mol, nullptr) << code;
        // A double bond without a label is skipped by the condition below, so only this count
        // reveals a missing one. It also catches a second labelled bond.
        int labelled = 0;
        for (const RDKit::Bond* bond : structure.mol->bonds()) {
            std::string cip;
            if (bond->getBondType() == RDKit::Bond::DOUBLE &&
                bond->getPropIfPresent(RDKit::common_properties::_CIPCode, cip)) {
                EXPECT_EQ(cip, label) << code;
                ++labelled;
            }
        }
        EXPECT_EQ(labelled, 1) << code;
    }
}

// Random codes over `alphabet`: whatever a teacher types, the reading ends with a
// molecule or says why there is none.
void expectAMoleculeOrAnError(const std::string& alphabet, unsigned seed) {
    // A fixed seed makes a failure repeatable. The engine's sequence is set by the standard but
    // the distributions' mapping isn't, so another standard library may try other codes.
    std::mt19937 random(seed);
    // The alphabet must not be empty, or the unsigned subtraction wraps around and the index runs
    // out of range.
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    // Both bounds are included, so the empty code is tried as well.
    std::uniform_int_distribution<int> length(0, 24);
    for (int i = 0; i < 3000; ++i) {
        std::string code;
        for (int n = length(random); n > 0; --n) {
            code += alphabet[letter(random)];
        }
        const CodeStructure structure = readCodeStructure(code);
        // Both sides are booleans, and requiring them to differ means that the molecule is null
        // exactly when there is an error. A null molecule without an error fails, and so does a
        // molecule returned along with an error; warnings alone don't matter. The code is printed
        // so that it can be replayed by itself.
        EXPECT_NE(structure.mol == nullptr, !structure.hasError()) << code;
    }
}

TEST(CodeStructure, AnyCodeGivesAMoleculeOrAnError) {
    // The last character is a single byte above 127, which is negative where char is signed, so
    // the reader also meets non-ASCII input. Reordering or extending the alphabet changes the
    // codes that the seed produces.
    expectAMoleculeOrAnError("CHNOlBrIF0123456789_*/PW,;ABDEZacoMV =-()x\xE9", 20261215);
}

// The same with the signs added later, which draw polygons, hide an H, write "Br" and
// bond inside a branch.
TEST(CodeStructure, AnyCodeWithTheLaterSignsGivesAMoleculeOrAnError) {
    // Leaving out most digits and the signs tried above makes these signs meet more often within
    // 24 characters.
    expectAMoleculeOrAnError("CHOlJ23_*/;,0PWBZaoxjqwzV ^", 20261216);
    // The C=C in line and the C=O that marks no family, beside the chain signs they meet.
    expectAMoleculeOrAnError("CHOl23_~%*/;,0PWAEaoqwV ^", 20261219);
}

} // namespace
} // namespace velinor::chem
