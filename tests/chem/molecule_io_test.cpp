#include "chem/molecule_io.h"

#include <gtest/gtest.h>

namespace velinor::chem {
namespace {

std::unique_ptr<RDKit::RWMol> mol(const std::string& smiles) {
    auto read = readSmiles(smiles);
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<RDKit::RWMol>>(read)) << smiles;
    return std::move(std::get<std::unique_ptr<RDKit::RWMol>>(read));
}

TEST(MoleculeIo, SameStructureWrittenTwoWaysHasOneCanonicalSmiles) {
    EXPECT_EQ(canonicalSmiles(*mol("OCC")), canonicalSmiles(*mol("C(O)C")));
    EXPECT_EQ(canonicalSmiles(*mol("C/C=C\\C")), canonicalSmiles(*mol("C\\C=C/C")));
    EXPECT_NE(canonicalSmiles(*mol("C/C=C/C")), canonicalSmiles(*mol("C/C=C\\C")));
}

TEST(MoleculeIo, HillFormulaPutsCarbonAndHydrogenFirst) {
    EXPECT_EQ(hillFormula(*mol("CCO")), "C2H6O");
    EXPECT_EQ(hillFormula(*mol("CC(=O)Cl")), "C2H3ClO");
    EXPECT_EQ(hillFormula(*mol("CN(C)C=O")), "C3H7NO");
}

TEST(MoleculeIo, UnreadableSmilesIsAnErrorNotACrash) {
    for (const char* bad : {"", "C(C", "Xx", "C1CC", "c1cccc1"}) {
        auto read = readSmiles(bad);
        ASSERT_TRUE(std::holds_alternative<SmilesError>(read)) << bad;
        EXPECT_FALSE(std::get<SmilesError>(read).reason.empty());
    }
}

TEST(MoleculeIo, StructureThatDoesNotReadBackIsAnError) {
    for (const char* bad : {
             // The ring oxygen written aromatic also carries a CH2OH: three bonds on a
             // neutral O.
             "CCCCC2CCCBOCo2CO",
             // An "any" bond closing a kekulized ring is read back as a single bond.
             "Cc1~cc*ccc1SC~C",
         }) {
        auto read = readSmiles(bad);
        ASSERT_TRUE(std::holds_alternative<SmilesError>(read)) << bad;
        EXPECT_NE(std::get<SmilesError>(read).reason.find("structure impossible"),
                  std::string::npos);
    }
}

} // namespace
} // namespace velinor::chem
