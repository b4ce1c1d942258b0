/*
 * Checks how the two text files of the question bank become lists of families and formula lines.
 * The tests go from the inside out: splitting one line, building a bank from lines in memory, then
 * loading both files from a folder. A family line needs its slash to count, whereas formula lines
 * are stored whole and are split by a separate call. Text is compared byte for byte, with accented
 * letters as single bytes.
 */
#include "core/bank/question_bank.h"

#include "core/text/velinor_error.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velinor {
namespace {

using Lines = std::vector<std::string>;

// Copies the lines into a plain vector, so that a whole bank can be compared with a list in one
// check.
Lines linesOf(const FormulaLines& formulaLines) {
    Lines lines;
    for (std::size_t i = 0; i < formulaLines.size(); ++i) {
        lines.emplace_back(formulaLines.line(i));
    }
    return lines;
}

// label and code matter only when isFamily is true; the test does not look at the output for a
// line that is refused.
struct FamilyLineCase {
    const char* name;
    std::string line;
    bool isFamily;
    std::string label;
    std::string code;
};

class FamilyLineSplit : public ::testing::TestWithParam<FamilyLineCase> {};

TEST_P(FamilyLineSplit, SplitsAtTheFirstSlash) {
    FamilyLine out;
    ASSERT_EQ(splitFamilyLine(GetParam().line, out), GetParam().isFamily);
    if (GetParam().isFamily) {
        EXPECT_EQ(out.label, GetParam().label);
        EXPECT_EQ(out.code, GetParam().code);
    }
}

// Only the first slash separates, so "*CH3/" keeps its own. Either side may be empty: "/" alone is
// still a family, with no label and no code. Blanks are not trimmed.
INSTANTIATE_TEST_SUITE_P(
    FamilyFile, FamilyLineSplit,
    ::testing::Values(FamilyLineCase{"Plain", "Alcools/tf1", true, "Alcools", "tf1"},
                      FamilyLineCase{"SecondSlashBelongsToTheCode", "Ramifi\xE9s/*CH3/", true,
                                     "Ramifi\xE9s", "*CH3/"},
                      FamilyLineCase{"EndsWithTheSlash", "Tout/", true, "Tout", ""},
                      FamilyLineCase{"BeginsWithTheSlash", "/tf", true, "", "tf"},
                      FamilyLineCase{"OnlyTheSlash", "/", true, "", ""},
                      FamilyLineCase{"BlanksKept", " Esters / E ", true, " Esters ", " E "},
                      FamilyLineCase{"NoSlash", "Alcools tf1", false, "", ""},
                      FamilyLineCase{"Empty", "", false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct FormulaLineCase {
    const char* name;
    std::string line;
    std::string moleculeName;
    std::string code;
};

class FormulaLineSplit : public ::testing::TestWithParam<FormulaLineCase> {};

TEST_P(FormulaLineSplit, SplitsAtTheFirstBang) {
    const FormulaLine split = splitFormulaLine(GetParam().line);
    EXPECT_EQ(split.name, GetParam().moleculeName);
    EXPECT_EQ(split.code, GetParam().code);
}

// A line without a bang is not refused, unlike a family line without a slash: the whole of it
// becomes the code and the name stays empty.
INSTANTIATE_TEST_SUITE_P(
    FormulaFile, FormulaLineSplit,
    ::testing::Values(FormulaLineCase{"Plain", "\xE9thanol!CH3_CH2o", "\xE9thanol", "CH3_CH2o"},
                      FormulaLineCase{"SecondBangBelongsToTheCode", "x!C!H", "x", "C!H"},
                      FormulaLineCase{"BeginsWithTheBang", "!CH4", "", "CH4"},
                      FormulaLineCase{"EndsWithTheBang", "m\xE9thane!", "m\xE9thane", ""},
                      FormulaLineCase{"TrailingSpaceOfTheNameKept", "propane !CH3_CH2_CH3",
                                      "propane ", "CH3_CH2_CH3"},
                      FormulaLineCase{"NoBangIsAllCode", "CH3_CH3", "", "CH3_CH3"},
                      FormulaLineCase{"Empty", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Labels and codes are matched by index, so a skipped line must be left out of both lists. Here
// index 1 is Alcools with tf1, although that line was third in the file.
TEST(MakeQuestionBank, SkipsFamilyLinesWithoutSlashAndKeepsCodesInStep) {
    const auto bank =
        makeQuestionBank({"Alcanes/tf", "commentaire", "Alcools/tf1"}, {"premier", "a!b"});
    EXPECT_EQ(bank.familyLabels, (Lines{"Alcanes", "Alcools"}));
    EXPECT_EQ(bank.familyCodes, (Lines{"tf", "tf1"}));
    EXPECT_EQ(linesOf(bank.formulaLines), (Lines{"premier", "a!b"}));
}

TEST(MakeQuestionBank, EmptyFamilyFileGivesNoFamily) {
    const auto bank = makeQuestionBank({}, {"premier"});
    EXPECT_TRUE(bank.familyLabels.empty());
    EXPECT_TRUE(bank.familyCodes.empty());
}

// Title, empty line, repeated line and line without a bang all stay, because a formula is known by
// its line number and dropping one would shift those after it.
TEST(MakeQuestionBank, FormulaLinesKeptUnparsedAndInOrder) {
    const Lines formulas{"titre!X", "", "b!B", "b!B", "sans point"};
    EXPECT_EQ(linesOf(makeQuestionBank({}, formulas).formulaLines), formulas);
}

class QuestionBankFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folder. The folder is emptied first in case an earlier process with the same id
        // left one behind.
        m_folder = std::filesystem::temp_directory_path() /
                   ("velinor-bank-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Binary mode writes the line ends exactly as given. The stream closes on return, so the file
    // is complete before the bank is loaded.
    void write(const char* fileName, const std::string& bytes) {
        std::ofstream out(m_folder / fileName, std::ios::binary);
        out << bytes;
    }

    std::filesystem::path m_folder;
};

// The last formula line has no line end and must still be read. The family line "sans" has no
// slash and is skipped.
TEST_F(QuestionBankFiles, LoadsBothFilesByteForByte) {
    write("famille.txt", "Alcools/tf1\r\nsans\r\n\xC9thers/O\r\n");
    write("formule.txt", "ent\xEAte\r\n\xE9thanol!CH3_CH2o\r\nm\xE9thanal!A");
    const auto bank = loadQuestionBank(m_folder);
    EXPECT_EQ(bank.familyLabels, (Lines{"Alcools", "\xC9thers"}));
    EXPECT_EQ(bank.familyCodes, (Lines{"tf1", "O"}));
    EXPECT_EQ(linesOf(bank.formulaLines),
              (Lines{"ent\xEAte", "\xE9thanol!CH3_CH2o", "m\xE9thanal!A"}));
}

TEST_F(QuestionBankFiles, AnyLineEndGivesTheSameLines) {
    const Lines expected{"t", "a!A", "b!B"};
    // CR LF must count as one break, or empty lines would appear between the formulas, and the
    // break after the last line must not add one. Each turn overwrites both files.
    for (const char* end : {"\r\n", "\n", "\r"}) {
        write("famille.txt", std::string("F/tf") + end);
        write("formule.txt", std::string("t") + end + "a!A" + end + "b!B" + end);
        EXPECT_EQ(linesOf(loadQuestionBank(m_folder).formulaLines), expected)
            << "line end " << end[0];
    }
}

// The message gives the file name without its folder. Catching VelinorError alone means that an
// exception of an unrelated type fails the test too.
TEST_F(QuestionBankFiles, MissingFamilyFileIsReportedByItsBareName) {
    write("formule.txt", "t\r\n");
    try {
        loadQuestionBank(m_folder);
        FAIL() << "no error raised";
    } catch (const VelinorError& error) {
        EXPECT_STREQ(error.what(), "Ne peut ouvrir le fichier famille.txt");
    }
}

// The family file is present here, so the error can only come from the second file.
TEST_F(QuestionBankFiles, MissingFormulaFileIsReportedByItsBareName) {
    write("famille.txt", "F/tf\r\n");
    try {
        loadQuestionBank(m_folder);
        FAIL() << "no error raised";
    } catch (const VelinorError& error) {
        EXPECT_STREQ(error.what(), "Ne peut ouvrir le fichier formule.txt");
    }
}

} // namespace
} // namespace velinor
