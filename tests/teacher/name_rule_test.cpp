/*
 * Checks that saving a name rule changes only the noms line of reglages.txt. Each row lays down a
 * file, or none, calls saveNameRule, compares the bytes, then loads the folder again to see that
 * the rule comes back without faults.
 */
#include "teacher/name_rule.h"

#include "core/bank/folder_settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using velinor::NameRule;

namespace {

// A file that cannot be opened gives an empty string, so a save that wrote nothing shows up as a
// mismatch with the expected text.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

struct RuleRow {
    const char* name;
    std::string before; // reglages.txt as it was; empty: no file
    NameRule rule;
    std::string after;
};

class NameRuleTest : public ::testing::TestWithParam<RuleRow> {};

TEST_P(NameRuleTest, IsWrittenAndEveryOtherLineKept) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::filesystem::path folder = dir.path().toStdString();
    const RuleRow& row = GetParam();
    if (!row.before.empty()) {
        std::ofstream(folder / "reglages.txt", std::ios::binary) << row.before;
    }
    velinor::teacher::saveNameRule(folder, row.rule);
    EXPECT_EQ(readAll(folder / "reglages.txt"), row.after);
    // The bytes could match and still not be understood by the loader, so the rule is also read
    // back; plus_tard=1 must raise no fault either.
    std::vector<std::string> faults;
    EXPECT_EQ(velinor::loadFolderSettings(folder, faults).names, row.rule);
    EXPECT_TRUE(faults.empty());
}

// The third row has spaces around the equals sign: the key is still recognised, and its line is
// rewritten without them in the same second place.
INSTANTIATE_TEST_SUITE_P(
    Files, NameRuleTest,
    ::testing::Values(
        RuleRow{"no_file_yet", "", NameRule::BankOnly, "noms=banque\r\n"},
        RuleRow{"rule_replaced", "noms=systematiques\r\n", NameRule::Usual, "noms=usuels\r\n"},
        RuleRow{"later_keys_and_notes_kept", "# note du professeur\r\nnoms = banque\r\nplus_tard=1\r\n",
                NameRule::Systematic,
                "# note du professeur\r\nnoms=systematiques\r\nplus_tard=1\r\n"},
        RuleRow{"rule_written_first_when_missing", "plus_tard=1\r\n", NameRule::Usual,
                "noms=usuels\r\nplus_tard=1\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });
