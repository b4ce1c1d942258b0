#include "tool_runner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace velinor::testing {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(DrawCommand, WritesOneCodeALineThatDrawsTheMoleculeAgain) {
    const auto drawn =
        runTool("draw --smiles CCO 'C/C=C\\C' 'CC(C)(C)Cl' 'CC(C)(C)Br' 'C/C=C/C(=O)O' "
                "'OC(=O)c1ccccc1' 'O=CN(C)C'");
    EXPECT_EQ(drawn.status, 0);
    const auto codes = linesOf(drawn.out);
    ASSERT_EQ(codes.size(), 7u);
    std::string quoted;
    for (const auto& code : codes) {
        quoted += " '" + code + "'";
    }
    const auto read = runTool("structure --smiles" + quoted);
    EXPECT_EQ(read.out,
              "CCO\nC/C=C\\C\nCC(C)(C)Cl\nCC(C)(C)Br\nC/C=C/C(=O)O\nO=C(O)c1ccccc1\nCN(C)C=O\n");
}

TEST(DrawCommand, RefusesWhatTheLanguageCannotShowOnItsOwnLine) {
    const auto drawn = runTool("draw --smiles C/C=C/C/C=C/C CCO");
    EXPECT_EQ(drawn.status, 1);
    const auto lines = linesOf(drawn.out);
    ASSERT_EQ(lines.size(), 2u);
    const std::string refusal = "ne peut \xC3\xAAtre dessin\xC3\xA9 : ";
    EXPECT_EQ(lines[0].rfind(refusal, 0), 0u) << lines[0];
    EXPECT_NE(lines[1].rfind(refusal, 0), 0u) << lines[1];
}

// A molecule outside the programme is refused in the very words of `name`.
TEST(DrawCommand, RefusesWhatLiesOutsideTheProgrammeAsNameDoes) {
    const std::string outside = "CC#C C1CCCCCC1 'C[N+](C)(C)C' CCOCC 'C1=CCCCC1'";
    const auto drawn = runTool("draw --smiles " + outside);
    const auto named = runTool("name --smiles " + outside);
    EXPECT_EQ(drawn.status, 1);
    EXPECT_EQ(linesOf(drawn.out).size(), 5u);
    EXPECT_EQ(drawn.out, named.out);
}

TEST(DrawCommand, WithoutSmilesPrintsItsUsage) {
    EXPECT_EQ(runTool("draw").status, 2);
    EXPECT_EQ(runTool("draw CCO").status, 2);
}

} // namespace
} // namespace velinor::testing
