/*
 * Checks that the bytes of a formula file are cut into lines at CRLF, LF or a lone CR, and that
 * each line is split into a molecule name and a code at its first "!". The same seven lines are
 * loaded from one byte string and given one by one, and one table of expected splits serves both
 * routes, so the two must agree.
 */
#include "core/bank/formula_lines.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace velinor {
namespace {

struct SplitLineCase {
    const char* name;
    std::size_t index;
    std::string line;
    // Empty for a line with no "!", which counts wholly as code, and for a line that starts with
    // one.
    std::string moleculeName;
    std::string code;
};

// Every kind of line, behind every kind of line end, so that packing the lines back to
// back cannot shift a split.
const std::string kFileBytes = "en-t\xEAte\r\n"
                               "x!C!H\n"
                               "\r"
                               "!CH4\r"
                               "CH3_CH3\r\n"
                               "m\xE9thane!\n"
                               "propane !CH3_CH2_CH3";

class LoadedLineSplit : public ::testing::TestWithParam<SplitLineCase> {};

TEST_P(LoadedLineSplit, KeepsTheLineAndSplitsItAtItsFirstBang) {
    const auto lines = FormulaLines::fromFileBytes(kFileBytes);
    // The lone CR right after an LF makes an empty line of its own, which is index 2 in the table.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.line(GetParam().index), GetParam().line);
    EXPECT_EQ(lines.at(GetParam().index).name, GetParam().moleculeName);
    EXPECT_EQ(lines.at(GetParam().index).code, GetParam().code);
}

TEST_P(LoadedLineSplit, SplitsLinesGivenOneByOneAlike) {
    const FormulaLines lines(std::vector<std::string>{"en-t\xEAte", "x!C!H", "", "!CH4", "CH3_CH3",
                                                      "m\xE9thane!", "propane !CH3_CH2_CH3"});
    EXPECT_EQ(lines.line(GetParam().index), GetParam().line);
    EXPECT_EQ(lines.at(GetParam().index).name, GetParam().moleculeName);
    EXPECT_EQ(lines.at(GetParam().index).code, GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfLine, LoadedLineSplit,
    ::testing::Values(SplitLineCase{"FirstLineWithoutBang", 0, "en-t\xEAte", "", "en-t\xEAte"},
                      SplitLineCase{"SecondBangBelongsToTheCode", 1, "x!C!H", "x", "C!H"},
                      SplitLineCase{"EmptyLineBetweenLfAndCr", 2, "", "", ""},
                      SplitLineCase{"BeginsWithTheBang", 3, "!CH4", "", "CH4"},
                      SplitLineCase{"NoBangIsAllCode", 4, "CH3_CH3", "", "CH3_CH3"},
                      SplitLineCase{"EndsWithTheBang", 5, "m\xE9thane!", "m\xE9thane", ""},
                      SplitLineCase{"LastLineWithoutBreak", 6, "propane !CH3_CH2_CH3", "propane ",
                                    "CH3_CH2_CH3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormulaLines, NulEndsTheFile) {
    // The length 12 is given because a string built from the literal alone would stop at the NUL;
    // "b!B" is in the bytes and must still yield no third line.
    const auto lines = FormulaLines::fromFileBytes(std::string("t\r\na!A\0b!B\r\n", 12));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.line(1), "a!A");
}

TEST(FormulaLines, ReadingPastTheLastLineThrows) {
    const auto lines = FormulaLines::fromFileBytes("t\r\na!A\r\n");
    EXPECT_THROW(lines.line(2), std::out_of_range);
    EXPECT_THROW(lines.at(2), std::out_of_range);
    EXPECT_THROW(FormulaLines().at(0), std::out_of_range);
}

} // namespace
} // namespace velinor
