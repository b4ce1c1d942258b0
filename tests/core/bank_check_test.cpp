/*
 * Pins down what the checks of the formula, family and score files report: the file, a line number
 * counted from 1 and a French message in Windows-1252 bytes. Parameterised suites run one test for
 * each row of a case table, while the other tests build small files as vectors of lines. The
 * family checks first join both lists into a bank with makeQuestionBank, because whether a family
 * is empty depends on the formulas beside it. Where a list of findings is spelt out it is compared
 * whole, so an extra, lost or reordered finding fails.
 */
#include "core/bank/bank_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velinor {
namespace {

using Lines = std::vector<std::string>;

// The problems are the complete list of messages in the order expected, and an empty list means
// the code is accepted. The name becomes the end of the test's name, so it must be unique and made
// of letters, digits or underscores.
struct CodeCase {
    const char* name;
    const char* code;
    std::vector<std::string> problems;
};

class FormulaCodeProblemsTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(FormulaCodeProblemsTest, ReportsWhatWouldStopOrMisplaceTheDrawing) {
    EXPECT_EQ(formulaCodeProblems(GetParam().code), GetParam().problems);
}

// Positions count the characters of the code from 1: in "CH3WH,H" the comma is the sixth. "C,x;"
// gets two messages for its comma and none for the ";", as the scan ends at a comma without its
// digit, whereas "C,0W" has the digit and gets one. Literals are cut after \xE9 because a hex
// escape swallows the hex digits behind it, and the next letter "e" is one.
INSTANTIATE_TEST_SUITE_P(
    Codes, FormulaCodeProblemsTest,
    ::testing::Values(
        CodeCase{"PlainChain", "CH3_CH2_o", {}}, CodeCase{"Empty", "", {"code de formule vide"}},
        CodeCase{"JumpsAfterDoubleBond", "CH3WCH3;H,3CH3", {}},
        CodeCase{
            "CommaWithoutDigit", "CH3WH,H", {"\xAB , \xBB en position 6 non suivie d'un chiffre"}},
        CodeCase{"CommaAtTheEnd", "CH3W,", {"\xAB , \xBB en position 5 en fin de code"}},
        CodeCase{"SemicolonAfterThePlainDoubleBond", "CH3wH;a", {}},
        CodeCase{"SemicolonWritesTheAmidesSecondGroup", "CH3_zZ_CH3;CH3", {}},
        CodeCase{"SemicolonAfterAnAmideWithItsH",
                 "CH3_Z_CH3;CH3",
                 {"\xAB ; \xBB en position 10 avant tout \xAB W \xBB"}},
        CodeCase{"SemicolonBeforeW", "H;HWH", {"\xAB ; \xBB en position 2 avant tout \xAB W \xBB"}},
        CodeCase{"CommaBeforeWAndStillNeedsItsDigit",
                 "C,0W",
                 {"\xAB , \xBB en position 2 avant tout \xAB W \xBB"}},
        CodeCase{"CommaBeforeWWithoutDigitStopsThere",
                 "C,x;",
                 {"\xAB , \xBB en position 2 avant tout \xAB W \xBB",
                  "\xAB , \xBB en position 2 non suivie d'un chiffre"}},
        CodeCase{"BranchLeftOpen",
                 "CH3_*CH3",
                 {"branche ouverte en position 5 jamais ferm\xE9"
                  "e"}},
        CodeCase{"BranchClosedByTheOtherSign", "CH3_*CH3/CH_CH3V", {}},
        // Inside a branch "," and ";" are the branch's own text.
        CodeCase{"CommaInsideBranchIsText", "C*,;*H", {}},
        CodeCase{"BranchOpenedAfterAJump",
                 "W,5/C",
                 {"branche ouverte en position 4 jamais ferm\xE9"
                  "e"}},
        CodeCase{"DigitOfCommaConsumed", "W,55", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// On a later line the same text would be reported for its missing "!".
TEST(CheckFormulaFile, FirstLineIsNeverExamined) {
    EXPECT_TRUE(checkFormulaFile({"no bang and , bad", "propane!CH3_CH2_CH3V"}).empty());
}

TEST(CheckFormulaFile, ReportsEachFaultWithItsLine) {
    const Lines lines{"header", "propane!CH3_CH2_CH3V", "CH3_o", "propane!CH3_CH3",
                      "vide!",  "branche!*CH3"};
    const std::vector<BankFinding> expected{
        {"formule.txt", 3, "ligne sans \xAB ! \xBB"},
        {"formule.txt", 4, "nom \xAB propane \xBB d\xE9j\xE0 en ligne 2"},
        {"formule.txt", 5, "code de formule vide"},
        {"formule.txt", 6,
         "branche ouverte en position 1 jamais ferm\xE9"
         "e"},
    };
    EXPECT_EQ(checkFormulaFile(lines), expected);
}

TEST(CheckFormulaFile, EmptyNamesAreNotDuplicates) {
    const auto findings = checkFormulaFile({"header", "!CH4V", "!CH3_CH3V"});
    EXPECT_TRUE(findings.empty());
}

TEST(CheckFamilyFile, EmptyPoolsAndFamiliesBeyondTheTable) {
    Lines families{"alcanes/V", "sans code", "vide/", "rien/X"};
    for (int i = 0; i < 13; ++i) {
        families.push_back("tout " + std::to_string(i) + "/tf");
    }
    const Lines formulas{"header", "propane!CH3_CH2_CH3V"};
    const QuestionBank bank = makeQuestionBank(families, formulas);
    const std::vector<BankFinding> expected{
        {"famille.txt", 3,
         "famille \xAB vide \xBB (code \xAB  \xBB) : aucune mol\xE9"
         "cule"},
        {"famille.txt", 4,
         "famille \xAB rien \xBB (code \xAB X \xBB) : aucune mol\xE9"
         "cule"},
        {"famille.txt", 17,
         "famille \xAB tout 12 \xBB au-del\xE0 de la 15e : aucune place dans les meilleurs temps"},
    };
    EXPECT_EQ(checkFamilyFile(families, bank), expected);
}

// On any later line methane would fill the pool of code V. As the first line it is skipped, and
// alcanes gets the finding for an empty pool.
TEST(CheckFamilyFile, TheHeaderLineOfFormulasBelongsToNoFamily) {
    const Lines families{"alcanes/V"};
    const QuestionBank bank = makeQuestionBank(families, {"methane!CH4V"});
    ASSERT_EQ(checkFamilyFile(families, bank).size(), 1u);
}

struct ScoreCase {
    const char* name;
    const char* time;
    bool beatable;
};

class StoredTimeTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(StoredTimeTest, OnlyAPositiveTimeCanBeBeaten) {
    Lines lines(30, "600");
    lines[15] = GetParam().time;
    const auto findings = checkScoreFile(lines, 1);
    if (GetParam().beatable) {
        EXPECT_TRUE(findings.empty());
    } else {
        // ASSERT rather than EXPECT: it leaves the test before findings[0] is read from an empty
        // vector.
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(findings[0].line, 16);
    }
}

// Text after the digits is dropped and "$" starts a hexadecimal number. A minus counts only when
// the digits run to the end of the text, so "-5" is negative but "-5 " reads as 5.
INSTANTIATE_TEST_SUITE_P(Times, StoredTimeTest,
                         ::testing::Values(ScoreCase{"Empty", "", false},
                                           ScoreCase{"Zero", "0", false},
                                           ScoreCase{"Letters", "abc", false},
                                           ScoreCase{"Negative", "-5", false},
                                           ScoreCase{"MinusThenBlankReadsPositive", "-5 ", true},
                                           ScoreCase{"LeadingBlanks", "  42", true},
                                           ScoreCase{"TrailingUnit", "90 s", true},
                                           ScoreCase{"Hexadecimal", "$1F", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CheckScoreFile, ShortTableIsReportedAtItsFirstMissingLine) {
    Lines lines(20, "600");
    const auto findings = checkScoreFile(lines, 3);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(formatFinding(findings[0]),
              "score.txt:21: ligne manquante : le fichier a 20 lignes, il en faut 30 ; les "
              "records manquants sont lus vides");
}

// Only the first row has a time. A second family brings one empty time into view, and twenty
// families are cut to fifteen rows, which leaves 15 - 1 = 14 findings.
TEST(CheckScoreFile, RowsWithoutAFamilyAreNotExamined) {
    Lines lines(30, "");
    lines[15] = "600";
    EXPECT_TRUE(checkScoreFile(lines, 1).empty());
    EXPECT_EQ(checkScoreFile(lines, 2).size(), 1u);
    // More families than rows: only the fifteen rows count.
    EXPECT_EQ(checkScoreFile(lines, 20).size(), 14u);
}

// Pools may overlap: propane counts under V and again under tf, which takes all three series. The
// header counts in none.
TEST(FamilyPoolSizes, CountsEachFamilysSeries) {
    const QuestionBank bank =
        makeQuestionBank({"alcanes/V", "alcools/o", "tout/tf"},
                         {"header", "propane!CH3_CH2_CH3V", "ethanol!CH3_CH2_o", "methanol!CH3_o"});
    const auto sizes = familyPoolSizes(bank);
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[0].size, 1u);
    EXPECT_EQ(sizes[1].size, 2u);
    EXPECT_EQ(sizes[2].label, "tout");
    EXPECT_EQ(sizes[2].code, "tf");
    EXPECT_EQ(sizes[2].size, 3u);
}

// The bytes are a std::string because a NUL would end a plain C string; cases that contain one
// pass their length explicitly.
struct EncodingCase {
    const char* name;
    std::string bytes;
    std::vector<int> lines; // the lines reported, in order
};

class CheckEncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(CheckEncodingTest, ReportsNulBytesAtTheirLine) {
    std::vector<int> lines;
    for (const auto& finding : checkEncoding("famille.txt", GetParam().bytes)) {
        EXPECT_EQ(finding.file, "famille.txt");
        lines.push_back(finding.line);
    }
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, CheckEncodingTest,
    ::testing::Values(
        EncodingCase{"PlainAscii", "alcanes/V\r\nalcools/o\r\n", {}},
        EncodingCase{"Windows1252Accents", "alcanes/V\r\nc\xE9tones/cE\r\n\xE9thers/O", {}},
        EncodingCase{"NulOnTheThirdLineWithLfEnds", std::string("a/V\nb/o\nc\0/W\nd/V\n", 15), {3}},
        EncodingCase{"NulFirst", std::string("\0a/V", 4), {1}},
        EncodingCase{"CrLfCountsOnceCrAloneCountsToo", std::string("a\r\nb\rc\0", 7), {3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckEncoding, MessageSaysWhatTheDrillWouldDo) {
    const auto findings = checkEncoding("formule.txt", std::string("\xE9\0", 2));
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(formatFinding(findings[0]), "formule.txt:1: octet NUL : la suite du fichier est "
                                          "ignor\xE9"
                                          "e");
}

} // namespace
} // namespace velinor
