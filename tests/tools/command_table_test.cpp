#include "tool_runner.h"

#include <gtest/gtest.h>

#include <string>

namespace velinor::testing {
namespace {

TEST(ToolHelp, ListsEveryCommandOnStandardOutput) {
    const ToolResult result = runTool("--help");
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.starts_with("usage:\n"));
    for (const char* synopsis :
         {"  velinor-tool render CODE... -o FILE.png\n",
          "  velinor-tool trace [--fixed-metrics] CODE...\n", "  velinor-tool check [DIR]\n",
          "  velinor-tool sheet [DIR] --family N -o FILE.pdf|FILE.png\n"}) {
        EXPECT_NE(result.out.find(synopsis), std::string::npos) << synopsis;
    }
}

struct CommandHelpCase {
    const char* name;
    const char* arguments;
    const char* synopsis;
};

class CommandHelp : public ::testing::TestWithParam<CommandHelpCase> {};

TEST_P(CommandHelp, PrintsItsOwnUsageAndDoesNothingElse) {
    const ToolResult result = runTool(GetParam().arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.starts_with(std::string("usage: ") + GetParam().synopsis)) << result.out;
    EXPECT_EQ(result.out.find("velinor-tool", 20), std::string::npos) << result.out;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandHelp,
    ::testing::Values(
        CommandHelpCase{"Render", "render --help", "velinor-tool render CODE... -o FILE.png\n"},
        CommandHelpCase{"Trace", "trace CH3 --help",
                        "velinor-tool trace [--fixed-metrics] CODE...\n"},
        CommandHelpCase{"Check", "check --help", "velinor-tool check [DIR]\n"},
        CommandHelpCase{"Sheet", "sheet --help",
                        "velinor-tool sheet [DIR] --family N -o FILE.pdf|FILE.png\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCallCase {
    const char* name;
    const char* arguments;
};

class BadCall : public ::testing::TestWithParam<BadCallCase> {};

TEST_P(BadCall, ExitsWithTwoAndNothingOnStandardOutput) {
    const ToolResult result = runTool(GetParam().arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(Calls, BadCall,
                         ::testing::Values(BadCallCase{"NoCommand", ""},
                                           BadCallCase{"UnknownCommand", "redraw CH4"},
                                           BadCallCase{"HelpIsNoCommandName", "help"},
                                           BadCallCase{"RenderWithoutOutput", "render CH4"},
                                           BadCallCase{"CheckWithAnOption", "check -x"},
                                           BadCallCase{"SheetWithoutOutput", "sheet --family 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velinor::testing
