/*
 * Checks how the check command compares each molecule's name with the one its drawing gives: a
 * wrong name, an accepted alternative and the shipped bank.
 */
#include "bank_folder.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

namespace velinor::testing {
namespace {

constexpr const char* kCounts = "famille 1 \xC2\xAB alcanes \xC2\xBB (V) : 1 mol\xC3\xA9"
                                "cule\n"
                                "famille 2 \xC2\xAB alcools \xC2\xBB (o) : 1 mol\xC3\xA9"
                                "cule\n"
                                "2 mol\xC3\xA9"
                                "cules dans formule.txt\n";

// A single letter separates éthanal from the éthanol that CH3_CH2_o draws. The molecule is still
// counted, so the pools are those of the clean bank.
TEST(CheckNames, AWrongNameIsAFindingWithTheExpectedName) {
    const BankFolder folder;
    writeCleanBank(folder);
    folder.write("formule.txt", "nom!code\r\npropane!CH3_CH2_CH3V\r\n\xE9thanal!CH3_CH2_o\r\n");
    const auto result = runTool("check " + folder.quoted());
    EXPECT_EQ(result.out,
              std::string("formule.txt:3: nom attendu \xC2\xAB \xC3\xA9thanol \xC2\xBB\n") +
                  kCounts);
    EXPECT_EQ(result.status, 1);
}

TEST(CheckNames, AnAlternativeListedBesideTheBankIsAccepted) {
    const BankFolder folder;
    writeCleanBank(folder);
    folder.write("formule.txt",
                 "nom!code\r\npropane!CH3_CH2_CH3V\r\nalcool \xE9thylique!CH3_CH2_o\r\n");
    // Each line puts the expected name before the "!" and the accepted one after it. Without this
    // file the name above would be a finding.
    folder.write("variantes.txt", "\xE9thanol!alcool \xE9thylique\r\n");
    const auto result = runTool("check " + folder.quoted());
    EXPECT_EQ(result.out, kCounts);
    EXPECT_EQ(result.status, 0);
}

TEST(CheckNames, ShippedBankHasNoFinding) {
    const auto result = runTool("check " + std::string("'") + VELINOR_DATA_DIR + "'");
    // The two searches come before the status so that a failure tells a wrong name from one that
    // could not be verified.
    EXPECT_EQ(result.out.find("nom attendu"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("non v\xC3\xA9rifi\xC3\xA9"), std::string::npos) << result.out;
    EXPECT_EQ(result.status, 0);
}

} // namespace
} // namespace velinor::testing
