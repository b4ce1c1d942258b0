#include "bank_folder.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velinor::testing {
namespace {

struct TraceCase {
    const char* name;
    const char* arguments;
    const char* expected;
};

class TraceCommandTest : public ::testing::TestWithParam<TraceCase> {};

TEST_P(TraceCommandTest, PrintsEveryOperationAndTheEndPosition) {
    const auto result = runTool(std::string("trace --fixed-metrics ") + GetParam().arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Traces, TraceCommandTest,
    ::testing::Values(
        TraceCase{"ChainThenBond", "'CH3' '_C'",
                  "text 50 100 14 \"C\"\ntext 60 100 14 \"H\"\ntext 70 114 8 \"3\"\nend 76 100\n"
                  "segment 50 110 70 110\ntext 60 100 14 \"C\"\nend 70 100\n"},
        TraceCase{"CommaBeforeDigitErrorKeepsWhatWasDrawn", "'C,x'",
                  "text 50 100 14 \"C\"\nerror \"'x' n'est pas une valeur enti\xC3\xA8re "
                  "correcte\"\nend 0 0\n"},
        // The positions of a double bond carry over to the next code.
        TraceCase{"JumpUsesTheLastDoubleBond", "'W' ';'",
                  "segment 50 116 70 132\nsegment 50 154 70 138\ntext 72 125 14 \"C\"\n"
                  "segment 88 134 112 134\nsegment 88 137 112 137\ntext 116 125 14 \"C\"\n"
                  "segment 132 132 152 116\nsegment 132 138 152 154\nend 154 104\n"
                  "end 154 146\n"},
        TraceCase{"QuotesAndBackslashEscaped", "'\"\\'",
                  "text 50 100 14 \"\\\"\"\ntext 60 100 14 \"\\\\\"\nend 70 100\n"},
        TraceCase{"AccentsAsUtf8", "'\xC3\xA9'", "text 50 100 14 \"\xC3\xA9\"\nend 60 100\n"},
        TraceCase{"EmptyCodeDrawsNothing", "''", "end 50 100\n"},
        TraceCase{"OpenBranchStopsAtTheEnd", "'*CH'",
                  "segment 56 100 56 80\ntext 50 70 14 \"C\"\ntext 60 70 14 \"H\"\n"
                  "end 50 100\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TraceCommand, RealMetricsMeasureWithTheInstalledFont) {
    const auto result = runTool("trace 'CC'");
    ASSERT_EQ(result.status, 0);
    // Arial's (or its metric twin's) "C" is 14 px wide at 19 px: not the fixed 10 px.
    EXPECT_EQ(result.out, "text 50 100 14 \"C\"\ntext 64 100 14 \"C\"\nend 78 100\n");
}

TEST(RenderCommand, WritesThePictureOfTheLastCode) {
    const BankFolder folder;
    const auto png = folder.path() / "render.png";
    const auto result = runTool("render 'CH3_CH2_o' 'P_a' -o '" + png.string() + "'");
    EXPECT_EQ(result.status, 0);
    ASSERT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 100u);
}

TEST(RenderCommand, WithoutOutputFileIsAUsageError) {
    EXPECT_EQ(runTool("render 'CH3'").status, 2);
}

} // namespace
} // namespace velinor::testing
