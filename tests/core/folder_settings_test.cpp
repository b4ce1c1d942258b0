/*
 * Checks how the text of the settings file becomes a naming rule, first on bytes in memory and
 * then on real files in a temporary folder. The in-memory cases call parseFolderSettings, which
 * returns the rule and adds a message to the caller's list for a line it cannot use. The file
 * cases go through loadFolderSettings, where a missing file means the default, but an entry that
 * is there and cannot be read raises VelinorError.
 */
#include "core/bank/folder_settings.h"

#include "core/files/file_read.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velinor {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

struct SettingsCase {
    const char* label;
    std::string_view bytes;
    NameRule names;
    // Tells a rejected value from an accepted one: "noms=tous" and "noms=systematiques" both give
    // Systematic, the first with 1 fault and the second with 0.
    std::size_t faults;
};

class FolderSettingsText : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(FolderSettingsText, GivesTheRuleAndItsFaults) {
    std::vector<std::string> faults;
    const FolderSettings settings = parseFolderSettings(GetParam().bytes, faults);
    EXPECT_EQ(settings.names, GetParam().names);
    EXPECT_EQ(faults.size(), GetParam().faults);
}

// Of "noms=banque" then "noms=usuels" the first value holds and the second costs one fault. The
// NUL case has the same two lines, so its 0 faults show that nothing after the NUL is looked at;
// the sv suffix keeps those bytes in the view.
INSTANTIATE_TEST_SUITE_P(
    Lines, FolderSettingsText,
    ::testing::Values(
        SettingsCase{"Empty", "", NameRule::Systematic, 0},
        SettingsCase{"BankOnly", "noms=banque\r\n", NameRule::BankOnly, 0},
        SettingsCase{"SystematicNames", "noms=systematiques\r\n", NameRule::Systematic, 0},
        SettingsCase{"UsualNames", "noms=usuels\r\n", NameRule::Usual, 0},
        SettingsCase{"LfAndBlanksAroundTheSign", "  noms = usuels \n", NameRule::Usual, 0},
        SettingsCase{"NotesAndBlankLines", "# r\xE9glages de la classe\r\n\r\nnoms=banque",
                     NameRule::BankOnly, 0},
        SettingsCase{"LaterKeysLeftAlone", "noms=banque\r\nsons=non\r\n", NameRule::BankOnly, 0},
        SettingsCase{"UnknownValueKeepsTheDefault", "noms=tous\r\n", NameRule::Systematic, 1},
        SettingsCase{"ValueIsCaseSensitive", "noms=Banque\r\n", NameRule::Systematic, 1},
        SettingsCase{"AccentedValueIsNotTheKeyword", "noms=syst\xE9matiques\r\n",
                     NameRule::Systematic, 1},
        SettingsCase{"LineWithoutSign", "noms banque\r\n", NameRule::Systematic, 1},
        SettingsCase{"FirstOfTwoValuesHolds", "noms=banque\r\nnoms=usuels\r\n", NameRule::BankOnly,
                     1},
        SettingsCase{"NulEndsTheText", "noms=banque\r\n\0noms=usuels"sv, NameRule::BankOnly, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(FolderSettingsText, FaultNamesTheFileAndTheValue) {
    std::vector<std::string> faults;
    parseFolderSettings("noms=tous\r\n", faults);
    ASSERT_EQ(faults.size(), 1U);
    // The message is in Windows-1252, so it is converted before the comparison with this UTF-8
    // literal.
    EXPECT_EQ(windows1252ToUtf8(faults[0]),
              "reglages.txt : noms=« tous » n'est pas une valeur permise (banque, "
              "systematiques ou usuels) ; la valeur systematiques s'applique.");
}

TEST(FolderSettingsText, LongDamagedLineIsShownCut) {
    std::vector<std::string> faults;
    parseFolderSettings(std::string(100000, 'x'), faults);
    ASSERT_EQ(faults.size(), 1U);
    // The line has no sign and gives one fault; a message quoting all 100000 bytes would break
    // this bound.
    EXPECT_LT(faults[0].size(), 200U);
}

TEST(FolderSettingsText, WrittenTextReadsBackForEveryRule) {
    for (const NameRule rule : {NameRule::BankOnly, NameRule::Systematic, NameRule::Usual}) {
        const std::string text = folderSettingsText({rule});
        // Pins the written bytes, CRLF included; the round trip below would also pass if writer
        // and reader merely agreed on another form.
        EXPECT_EQ(text, "noms=" + std::string(nameRuleValue(rule)) + "\r\n");
        std::vector<std::string> faults;
        EXPECT_EQ(parseFolderSettings(text, faults).names, rule);
        EXPECT_TRUE(faults.empty());
    }
}

class FolderSettingsFile : public ::testing::Test {
protected:
    fs::path file() const { return m_dir.path() / kFolderSettingsFileName; }

    void expectCannotOpen() const {
        std::vector<std::string> faults;
        try {
            loadFolderSettings(m_dir.path(), faults);
            FAIL() << "no error raised";
        } catch (const VelinorError& error) {
            EXPECT_STREQ(error.what(), "Ne peut ouvrir le fichier reglages.txt");
        }
    }

    TestFolder m_dir{"velinor-settings-"};
};

TEST_F(FolderSettingsFile, NoFileGivesTheDefault) {
    std::vector<std::string> faults;
    EXPECT_EQ(loadFolderSettings(m_dir.path(), faults).names, NameRule::Systematic);
    EXPECT_TRUE(faults.empty());
}

TEST_F(FolderSettingsFile, FileIsRead) {
    std::ofstream(file(), std::ios::binary) << "noms=usuels\r\n";
    std::vector<std::string> faults;
    EXPECT_EQ(loadFolderSettings(m_dir.path(), faults).names, NameRule::Usual);
}

TEST_F(FolderSettingsFile, FolderInItsPlaceGivesTheError) {
    fs::create_directory(file());
    expectCannotOpen();
}

TEST_F(FolderSettingsFile, DanglingLinkGivesTheError) {
    // The target does not exist, so an existence check that follows links would take this for a
    // missing file and give the default.
    fs::create_symlink(m_dir.path() / "ailleurs.txt", file());
    expectCannotOpen();
}

TEST_F(FolderSettingsFile, FileOverSixtyFourMebibytesGivesTheError) {
    { std::ofstream(file(), std::ios::binary) << "noms=banque\r\n"; }
    // Growing the file leaves its valid first line in place, so the size, one byte over the limit,
    // is what causes the error.
    fs::resize_file(file(), kMaxReadBytes + 1);
    expectCannotOpen();
}

} // namespace
} // namespace velinor
