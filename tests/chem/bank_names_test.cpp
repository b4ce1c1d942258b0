/*
 * Tests checkBankNames(), which compares the name on each formula line with the one expected for
 * its drawing. The second argument lists accepted alternatives, and the result keeps errors apart
 * from unproved names. The shipped file must leave both lists empty even with no alternatives
 * given.
 */
#include "chem/bank_names.h"

#include "core/bank/question_bank.h"
#include "core/text/text_lines.h"

#include <gtest/gtest.h>

namespace velinor::chem {
namespace {

const std::string kHeader = "nom!code";

TEST(BankNames, ShippedBankHasNoFinding) {
    const auto lines =
        readLines(std::filesystem::path(VELINOR_DATA_DIR) / kFormulaFileName, kFormulaFileName);
    const NameCheck check = checkBankNames(lines, {});
    for (const auto& finding : check.errors) {
        ADD_FAILURE() << formatFinding(finding);
    }
    for (const auto& finding : check.unproved) {
        ADD_FAILURE() << formatFinding(finding);
    }
}

TEST(BankNames, AWrongNameGivesTheExpectedOneWithItsLine) {
    // Windows-1252: \xE9 is é.
    const NameCheck check = checkBankNames(
        {kHeader, "propan-1-ol!CH3_CH2_CH2_o", "2-m\xE9thylbutan-3-ol!CH3_*CH3*CH_/o/CH_CH3"}, {});
    // Numbered from the right, the chain has its OH on carbon 2 and its methyl on carbon 3, hence
    // the expected name.
    ASSERT_EQ(check.errors.size(), 1U);
    EXPECT_EQ(formatFinding(check.errors[0]),
              "formule.txt:3: nom attendu \xC2\xAB 3-m\xC3\xA9thylbutan-2-ol \xC2\xBB");
    EXPECT_TRUE(check.unproved.empty());
}

TEST(BankNames, AnAcceptedAlternativeIsNoFinding) {
    const std::vector<std::string> formula = {kHeader, "acide ac\xE9tique!CH3_a",
                                              "ac\xE9tone!CH3_B_CH3"};
    const NameCheck check = checkBankNames(formula, {"acide \xE9thano\xEFque!acide ac\xE9tique"});
    ASSERT_EQ(check.errors.size(), 1U);
    EXPECT_EQ(formatFinding(check.errors[0]),
              "formule.txt:3: nom attendu \xC2\xAB propanone \xC2\xBB");
}

} // namespace
} // namespace velinor::chem
