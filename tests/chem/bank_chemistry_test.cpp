/*
 * Tests the bank's chemistry checks on single names, on a small bank written inline, and on the
 * formula file under VELINOR_DATA_DIR. checkBankChemistry() takes the lines with their header, and
 * each finding leads back to a line. Names reach nameStereoDescriptors() in UTF-8, whereas the
 * inline bank lines hold Windows-1252 bytes.
 */
#include "chem/bank_chemistry.h"

#include "core/bank/question_bank.h"
#include "core/text/text_lines.h"

#include <gtest/gtest.h>

namespace velinor::chem {
namespace {

TEST(NameStereoDescriptors, ReadsEachEOrZOfTheName) {
    EXPECT_EQ(nameStereoDescriptors("(E)-but-2-\xC3\xA8ne"), "E");
    EXPECT_EQ(nameStereoDescriptors("(Z)-3-m\xC3\xA9thylpent-2-\xC3\xA8ne"), "Z");
    EXPECT_EQ(nameStereoDescriptors("(2E,4Z)-hexa-2,4-di\xC3\xA8ne"), "EZ");
    EXPECT_EQ(nameStereoDescriptors("acide (E)-but-2-\xC3\xA9no\xC3\xAFque"), "E");
    EXPECT_EQ(nameStereoDescriptors("2-m\xC3\xA9thylbut-2-\xC3\xA8ne"), "");
    // Parentheses that hold no descriptor, and capitals that are no descriptor.
    EXPECT_EQ(nameStereoDescriptors("N-(2-m\xC3\xA9thylpropyl)\xC3\xA9thanamide"), "");
    EXPECT_EQ(nameStereoDescriptors("(R)-butan-2-ol"), "");
}

TEST(BankChemistry, FindingsCarryTheLineOfFormuleTxt) {
    const std::vector<std::string> lines{"nom!code", "butane!CH3_CH2_CH2_CH3V",
                                         "(E)-but-2-\xE8ne!CH3WCH3;H,0H", "autre!CH3_CH2_CH2_CH3V"};
    const auto findings = checkBankChemistry(lines);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(formatChemistryFinding(findings[0]),
              "formule.txt:3: le nom porte (E) mais le dessin montre (Z)");
    EXPECT_EQ(findings[1].line, 4);
    EXPECT_FALSE(findings[1].warning);
}

TEST(BankChemistry, ShippedBankHasNoFinding) {
    const auto lines =
        readLines(std::filesystem::path(VELINOR_DATA_DIR) / kFormulaFileName, kFormulaFileName);
    // An empty or truncated file would give the loop nothing to report and pass unnoticed.
    ASSERT_GT(lines.size(), 200u);
    for (const auto& finding : checkBankChemistry(lines)) {
        ADD_FAILURE() << formatChemistryFinding(finding);
    }
}

} // namespace
} // namespace velinor::chem
