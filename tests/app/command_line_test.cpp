#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velinor::parseCommandLine;
using velinor::StartRequest;
using Action = StartRequest::Action;
using Folder = StartRequest::Folder;

struct RequestCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    Folder folder;
    std::string given;
};

class CommandLineRequest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(CommandLineRequest, GivesTheAskedActionAndFolder) {
    const RequestCase& c = GetParam();
    const velinor::ParsedCommandLine parsed = parseCommandLine(c.arguments);
    ASSERT_TRUE(parsed.request.has_value()) << parsed.error;
    EXPECT_EQ(parsed.request->action, c.action);
    EXPECT_EQ(parsed.request->folder, c.folder);
    EXPECT_EQ(parsed.request->given.string(), c.given);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineRequest,
    ::testing::Values(
        RequestCase{"NoneKeepsTheWorkingFolder", {}, Action::Play, Folder::Working, ""},
        RequestCase{"FolderNamed", {"classe 1S"}, Action::Play, Folder::Given, "classe 1S"},
        RequestCase{"UserFolder", {"--user-folder"}, Action::Play, Folder::User, ""},
        RequestCase{
            "FolderAfterDoubleDash", {"--", "-classe"}, Action::Play, Folder::Given, "-classe"},
        RequestCase{"Help", {"--help"}, Action::Help, Folder::Working, ""},
        RequestCase{"ShortHelp", {"-h"}, Action::Help, Folder::Working, ""},
        RequestCase{
            "HelpWinsOverABadOption", {"--nope", "--help"}, Action::Help, Folder::Working, ""},
        RequestCase{"Version", {"dossier", "--version"}, Action::Version, Folder::Working, ""},
        // The GUI library's own options are read before it starts and left to it.
        RequestCase{"GuiLibraryOptionsLeftToIt",
                    {"-platform", "offscreen", "classe", "-reverse", "--style=fusion"},
                    Action::Play,
                    Folder::Given,
                    "classe"},
        RequestCase{"GuiLibraryOptionValueIsNoFolder",
                    {"--user-folder", "-display", ":0"},
                    Action::Play,
                    Folder::User,
                    ""}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string error;
};

class CommandLineRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CommandLineRefusal, SaysWhatIsWrongInFrench) {
    const RefusalCase& c = GetParam();
    const velinor::ParsedCommandLine parsed = parseCommandLine(c.arguments);
    EXPECT_FALSE(parsed.request.has_value());
    EXPECT_EQ(parsed.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineRefusal,
    ::testing::Values(
        RefusalCase{"UnknownOption", {"--nope"}, "option inconnue « --nope »"},
        RefusalCase{"UnknownShortOption", {"-x"}, "option inconnue « -x »"},
        RefusalCase{"TwoFolders", {"a", "b"}, "un seul dossier à la fois"},
        RefusalCase{"FolderAndUserFolder", {"a", "--user-folder"}, "un seul dossier à la fois"},
        RefusalCase{"EmptyFolderName", {""}, "nom de dossier vide"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST(CommandLineTexts, HelpNamesEveryOptionAndVersionTheProgram) {
    const std::string help = velinor::helpText();
    for (const char* option : {"DOSSIER", "--user-folder", "--help", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(velinor::versionText().rfind("velinor ", 0), 0u);
}

// A technician reads the help on the system they deploy: the user's folder named as it
// is there.
TEST(CommandLineTexts, HelpNamesTheUserFolderOfItsSystem) {
    const std::string help = velinor::helpText();
#if defined(_WIN32)
    EXPECT_NE(help.find("%APPDATA%\\Velinor"), std::string::npos) << help;
    EXPECT_EQ(help.find(".local/share"), std::string::npos) << help;
#else
    EXPECT_NE(help.find("~/.local/share/velinor"), std::string::npos) << help;
    EXPECT_NE(help.find("/etc/velinor/velinor.conf"), std::string::npos) << help;
    EXPECT_EQ(help.find("APPDATA"), std::string::npos) << help;
#endif
}

} // namespace
