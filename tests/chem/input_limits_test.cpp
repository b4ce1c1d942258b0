#include "chem/input_limits.h"

#include "chem/code_structure.h"
#include "chem/molecule_io.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velinor::chem {
namespace {

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

std::unique_ptr<RDKit::RWMol> molecule(const std::string& smiles) {
    auto read = readSmiles(smiles);
    return std::holds_alternative<SmilesError>(read)
               ? nullptr
               : std::move(std::get<std::unique_ptr<RDKit::RWMol>>(read));
}

// The reason given for an input, empty when the input is taken.
std::string reasonOfSmiles(const std::string& smiles) {
    auto read = readSmiles(smiles);
    if (const auto* error = std::get_if<SmilesError>(&read)) {
        return error->reason;
    }
    return drawingBeyondLimits(*std::get<std::unique_ptr<RDKit::RWMol>>(read)).value_or("");
}

std::string reasonOfCode(const std::string& code) {
    const CodeStructure structure = readCodeStructure(code);
    for (const auto& finding : structure.findings) {
        if (!finding.warning && finding.message.starts_with("code de ")) {
            return finding.message;
        }
    }
    return {};
}

struct HostileInput {
    const char* name;
    std::function<std::string()> reason;
    std::string expected;
};

class InputBeyondLimits : public ::testing::TestWithParam<HostileInput> {};

TEST_P(InputBeyondLimits, IsRefusedAtOnceWithItsReason) {
    EXPECT_EQ(GetParam().reason(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InputBeyondLimits,
    ::testing::Values(
        HostileInput{"CodeOfEightThousandMethyls",
                     [] { return reasonOfCode(repeated("CH3_", 8000)); },
                     "code de 32000 caractères : aucun code de plus de 255 caractères ne tient "
                     "dans l'image"},
        HostileInput{"CodeOfOneMegabyte", [] { return reasonOfCode(std::string(1 << 20, 'C')); },
                     "code de 1048576 caractères : aucun code de plus de 255 caractères ne "
                     "tient dans l'image"},
        HostileInput{"CodeOfTheLongestLengthIsRead",
                     [] { return reasonOfCode(repeated("CH2_", 63) + "CH3"); }, ""},
        HostileInput{"SmilesOfAThousandCarbons",
                     [] { return reasonOfSmiles(std::string(1000, 'C')); },
                     "SMILES de 1000 caractères : trop grand pour une molécule du programme de "
                     "lycée (au plus 320)"},
        HostileInput{"FortyOneAtoms", [] { return reasonOfSmiles("CC(C)" + repeated("C(O)", 19)); },
                     "41 atomes autres que l'hydrogène : plus qu'une molécule du programme de "
                     "lycée (au plus 40)"},
        HostileInput{"TridecaneChain", [] { return reasonOfSmiles(std::string(13, 'C')); },
                     "chaîne de 13 carbones : l'image n'en tient que 12"},
        HostileInput{"DodecaneChainIsTaken", [] { return reasonOfSmiles(std::string(12, 'C')); },
                     ""},
        // Six carbons, a branch of seven on the sixth, then two more: the longest chain
        // runs through the branch point, 6 + 7 carbons.
        HostileInput{"LongestChainThroughABranch",
                     [] { return reasonOfSmiles("CCCCCC(CCCCCCC)CC"); },
                     "chaîne de 13 carbones : l'image n'en tient que 12"},
        // Ring carbons are drawn in the hexagon, not along the chain.
        HostileInput{"RingCarbonsAreNoChain",
                     [] { return reasonOfSmiles("c1ccccc1CCCCCCc1ccccc1"); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputLimits, LimitsHoldEveryMoleculeOfTheProgramme) {
    // Among the largest a lycée names: a triglyceride is beyond, a long ester within.
    for (const char* smiles : {"CCCCCCCCCCCC", "CC(C)CCOC(C)=O", "CCCCCCCCC(=O)OCCCCCCCC",
                               "O=C(O)c1ccccc1", "CC(=O)Oc1ccccc1C(=O)O"}) {
        const auto mol = molecule(smiles);
        ASSERT_TRUE(mol) << smiles;
        EXPECT_EQ(drawingBeyondLimits(*mol), std::nullopt) << smiles;
    }
}

} // namespace
} // namespace velinor::chem
