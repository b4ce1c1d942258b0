/*
 * Holds the tool's command line to one list of commands: the general help, the manual page, each
 * command's own help and the messages for wrong calls. The first tests parse the printed help and
 * search the manual page's source; the two parameterised suites run one call per row and compare
 * how the output starts. Help goes to standard output with status 0, while a wrong call leaves
 * standard output empty and explains itself on standard error with status 2. Messages are compared
 * word for word, so a change of wording in the tool has to be made here too.
 */
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace velinor::testing {
namespace {

// The order counts: it is compared as it stands with the list that the help prints. A new command
// goes at the place where the help shows it, and it then needs an entry in the manual page as
// well.
const std::vector<std::string> kCommandNames = {"render", "trace", "check", "sheet",   "structure",
                                                "name",   "draw",  "add",   "variants", "init",
                                                "judge"};

std::string manualPage() {
    // A file that cannot be opened gives an empty string and no error, which is why the caller
    // asserts that the page is not empty.
    std::ifstream in(VELINOR_MAN_DIR "/velinor-tool.1", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of the list of commands: "  name   description".
std::vector<std::pair<std::string, std::string>> listedCommands(const std::string& help) {
    std::vector<std::pair<std::string, std::string>> listed;
    // If the heading is absent, find returns npos and substr throws out_of_range, which GoogleTest
    // reports as a failure of the calling test.
    std::istringstream lines(help.substr(help.find("Commandes :\n")));
    std::string line;
    // Drops the heading itself, so that the loop starts on the first command.
    std::getline(lines, line);
    // Exactly two spaces, a name in small letters, at least one space, then a description that
    // starts with a visible character.
    const std::regex row(R"(  ([a-z]+) +(\S.*))");
    // The list ends at the first empty line, so whatever the help prints below it is not taken for
    // commands.
    while (std::getline(lines, line) && !line.empty()) {
        std::smatch match;
        // EXPECT and not ASSERT, because the fatal form returns without a value and does not
        // compile in a function that returns one.
        EXPECT_TRUE(std::regex_match(line, match, row))
            << "a command without description: " << line;
        // After a failed match both groups are empty, so an empty pair is added and the caller's
        // comparison of names fails as well.
        listed.emplace_back(match[1], match[2]);
    }
    return listed;
}

TEST(ToolHelp, ListsEveryCommandWithItsDescriptionOnStandardOutput) {
    for (const char* option : {"--help", "-h"}) {
        const ToolResult result = runTool(option);
        EXPECT_EQ(result.status, 0) << option;
        EXPECT_TRUE(result.out.starts_with("Usage : velinor-tool COMMANDE [ARGUMENTS...]\n"))
            << result.out;
        std::vector<std::string> names;
        for (const auto& [name, description] : listedCommands(result.out)) {
            names.push_back(name);
            EXPECT_TRUE(description.ends_with(".")) << name << ": " << description;
        }
        // Compares both content and order, so a missing, added or moved command fails under either
        // spelling of the option.
        EXPECT_EQ(names, kCommandNames);
    }
}

TEST(ToolHelp, VersionIsPrintedOnStandardOutput) {
    const ToolResult result = runTool("--version");
    EXPECT_EQ(result.status, 0);
    // The macro must expand to a string literal, as the three pieces are joined at compile time.
    EXPECT_EQ(result.out, "velinor-tool " VELINOR_VERSION "\n");
}

// The manual page is the reference: every command of the table has its entry there, and
// every option a command's usage names is documented.
TEST(ToolHelp, EveryCommandAndOptionIsInTheManualPage) {
    const std::string page = manualPage();
    ASSERT_FALSE(page.empty());
    // An option counts at the start of the text or after a space, "[" or "|", so a hyphen inside a
    // word is not mistaken for one. From "[--smiles|--formula]" it takes both, each in group 2
    // without the character before it.
    const std::regex option(R"((^|[ \[|])(--?[a-z][a-z-]*))");
    for (const auto& name : kCommandNames) {
        // Looks in the page's roff source for a line with the macro .B, .BI or .BR whose quoted
        // text opens with the command's name. The space after the name keeps a longer word from
        // matching.
        const std::regex entry("(^|\n)\\.B[IR]? \"" + name + " ");
        EXPECT_TRUE(std::regex_search(page, entry)) << "no entry for " << name;
        // Kept in a variable because the regex iterators below point into the text and must not
        // outlive it.
        const std::string usage = runTool(name + " --help").out;
        for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option);
             it != std::sregex_iterator(); ++it) {
            std::string escaped;
            // The page writes its hyphens as \-, so the option is rewritten before the search:
            // --fixed-metrics becomes \-\-fixed\-metrics.
            for (char c : (*it)[2].str()) {
                escaped += c == '-' ? std::string("\\-") : std::string(1, c);
            }
            EXPECT_NE(page.find(escaped), std::string::npos) << name << ": " << (*it)[2];
        }
    }
}

struct CommandHelpCase {
    const char* name;
    const char* arguments;
    // What must follow "Usage : " at the start of the output. It may stop before the end of the
    // help, or go on over several synopses.
    const char* synopsis;
};

// A failing row is named, not dumped as bytes.
void PrintTo(const CommandHelpCase& row, std::ostream* out) {
    *out << row.name;
}

class CommandHelp : public ::testing::TestWithParam<CommandHelpCase> {};

TEST_P(CommandHelp, PrintsItsOwnUsageInFrenchAndDoesNothingElse) {
    // The trace row puts a code before --help, so help must win even when the call already holds
    // an argument to work on.
    const ToolResult result = runTool(GetParam().arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.starts_with(std::string("Usage : ") + GetParam().synopsis))
        << result.out;
    // The search is case-sensitive, so the option --name is allowed while the placeholder NAME is
    // not; the French text uses NOM, FICHIER and DOSSIER.
    for (const char* english : {"usage:", "DIR", "FILE", "NAME"}) {
        EXPECT_EQ(result.out.find(english), std::string::npos) << english << " in " << result.out;
    }
    // A description follows the synopses.
    const std::string afterSynopsis = result.out.substr(result.out.find('\n') + 1);
    EXPECT_FALSE(afterSynopsis.empty());
}

// Further synopses are indented by eight spaces, the width of "Usage : ", so that they line up
// under the first one. The Structure row runs on into the description, which fixes the number of
// its synopses at three.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandHelp,
    ::testing::Values(
        CommandHelpCase{"Render", "render --help", "velinor-tool render CODE... -o FICHIER.png\n"},
        CommandHelpCase{"Trace", "trace CH3 --help",
                        "velinor-tool trace [--fixed-metrics] CODE...\n"},
        CommandHelpCase{"Check", "check -h", "velinor-tool check [DOSSIER]\n"},
        CommandHelpCase{"Sheet", "sheet --help",
                        "velinor-tool sheet [DOSSIER] --family FAMILLE [--count N] [--seed S] "
                        "[--pupils P] [--title TITRE] -o FICHIER.pdf|FICHIER.png\n"},
        CommandHelpCase{"Structure", "structure --help",
                        "velinor-tool structure [--smiles|--formula] CODE...\n"
                        "        velinor-tool structure --nom NOM...\n"
                        "        velinor-tool structure [DOSSIER] --sdf -o FICHIER.sdf\n"
                        "\xC3\x89"
                        "crit la mol\xC3\xA9"
                        "cule que chaque code dessine.\n"},
        CommandHelpCase{"Name", "name --help", "velinor-tool name CODE...\n"},
        CommandHelpCase{"Draw", "draw -h", "velinor-tool draw --smiles SMILES...\n"},
        CommandHelpCase{
            "Add", "add --help",
            "velinor-tool add [DOSSIER] --smiles SMILES [--name NOM] [--apercu FICHIER.png]\n"
            "        velinor-tool add [DOSSIER] --nom NOM [--name NOM] [--apercu FICHIER.png]\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCallCase {
    const char* name;
    // A std::string and not a pointer, because some rows join the shipped bank's folder into the
    // call.
    std::string arguments;
    // Includes its line end, since the usage is expected to start right after it.
    std::string message; // the first line on standard error
    std::string usage;   // how the usage after it starts
};

// A failing row is named, not dumped as bytes.
void PrintTo(const BadCallCase& row, std::ostream* out) {
    *out << row.name;
}

class BadCall : public ::testing::TestWithParam<BadCallCase> {};

TEST_P(BadCall, SaysWhyInFrenchThenTheUsageAndExitsWithTwo) {
    const ToolResult result = runTool(GetParam().arguments);
    EXPECT_EQ(result.status, 2);
    // Nothing may reach standard output, so that a script which captures it does not take an error
    // text for a result.
    EXPECT_EQ(result.out, "");
    // Joining the two parts also checks that nothing stands between the message and the usage.
    EXPECT_TRUE(result.err.starts_with(GetParam().message + GetParam().usage)) << result.err;
}

// For calls that fail before a command is recognised. Once the command is known, the usage
// expected is that command's own.
const std::string kToolUsage = "Usage : velinor-tool COMMANDE";

// Rows that use VELINOR_DATA_DIR depend on the shipped bank: its 15 family labels are spelled out
// in order, so renaming or adding a family changes these messages. A label has to be given in
// full, as "alcool" is refused although "alcools" exists. In SheetFamilyBeyondTheBank the output
// path lies in a folder named absent, yet the message is about family 99. CheckTwoFolders names b,
// the first argument too many, and not a.
INSTANTIATE_TEST_SUITE_P(
    Calls, BadCall,
    ::testing::Values(
        BadCallCase{"NoCommand", "", "", kToolUsage},
        BadCallCase{"UnknownCommand", "dessine CH4", "velinor-tool : commande inconnue : dessine\n",
                    kToolUsage},
        BadCallCase{"HelpIsNoCommandName", "help", "velinor-tool : commande inconnue : help\n",
                    kToolUsage},
        BadCallCase{"UnknownToolOption", "--verbose",
                    "velinor-tool : option inconnue \xC2\xAB --verbose \xC2\xBB\n", kToolUsage},
        BadCallCase{"RenderWithoutOutput", "render CH4",
                    "velinor-tool render : il manque l'option \xC2\xAB -o \xC2\xBB\n",
                    "Usage : velinor-tool render"},
        BadCallCase{"ValueMissing", "render CH4 -o",
                    "velinor-tool render : l'option \xC2\xAB -o \xC2\xBB attend une valeur\n",
                    "Usage : velinor-tool render"},
        BadCallCase{"OptionTwice", "trace --fixed-metrics CH4 --fixed-metrics",
                    "velinor-tool trace : l'option \xC2\xAB --fixed-metrics \xC2\xBB est "
                    "donn\xC3\xA9"
                    "e deux fois\n",
                    "Usage : velinor-tool trace"},
        BadCallCase{"CheckWithAnOption", "check -x",
                    "velinor-tool check : option inconnue \xC2\xAB -x \xC2\xBB\n",
                    "Usage : velinor-tool check"},
        BadCallCase{"CheckTwoFolders", "check a b",
                    "velinor-tool check : argument de trop \xC2\xAB b \xC2\xBB\n",
                    "Usage : velinor-tool check"},
        BadCallCase{"SheetWithoutOutput", "sheet --family 1",
                    "velinor-tool sheet : il manque l'option \xC2\xAB -o \xC2\xBB\n",
                    "Usage : velinor-tool sheet"},
        // The family is named as the drill's list shows it: a word that is none of the
        // labels lists them.
        BadCallCase{"SheetFamilyNoneOfTheLabels",
                    std::string("sheet '") + VELINOR_DATA_DIR + "' --family=alcool -o a.pdf",
                    "velinor-tool sheet : il n'y a pas de famille \xC2\xAB alcool \xC2\xBB dans "
                    "famille.txt : \xC2\xAB alcanes \xC2\xBB, \xC2\xAB alc\xC3\xA8nes \xC2\xBB, "
                    "\xC2\xAB compos\xC3\xA9s aromatiques \xC2\xBB, \xC2\xAB alcools \xC2\xBB, "
                    "\xC2\xAB ald\xC3\xA9hydes \xC2\xBB, \xC2\xAB c\xC3\xA9tones \xC2\xBB, "
                    "\xC2\xAB acides carboxyliques \xC2\xBB, \xC2\xAB esters \xC2\xBB, "
                    "\xC2\xAB chlorures d'acyle \xC2\xBB, \xC2\xAB halog\xC3\xA9noalcanes \xC2\xBB, "
                    "\xC2\xAB amines \xC2\xBB, \xC2\xAB amides \xC2\xBB, \xC2\xAB r\xC3\xA9vision : "
                    "alcanes et alc\xC3\xA8nes \xC2\xBB, \xC2\xAB r\xC3\xA9vision : alcools, "
                    "ald\xC3\xA9hydes, c\xC3\xA9tones, acides \xC2\xBB, \xC2\xAB r\xC3\xA9vision : "
                    "tous les groupes caract\xC3\xA9ristiques \xC2\xBB\n",
                    "Usage : velinor-tool sheet"},
        BadCallCase{"SheetPupilsWithoutSeed",
                    std::string("sheet '") + VELINOR_DATA_DIR + "' --family 1 --pupils 30 -o a.pdf",
                    "velinor-tool sheet : --pupils donne \xC3\xA0 chaque \xC3\xA9l\xC3\xA8ve un "
                    "ordre tir\xC3\xA9 au hasard : ajoutez --seed NOMBRE, qui refait les m\xC3\xAAmes "
                    "fiches\n",
                    "Usage : velinor-tool sheet"},
        BadCallCase{"RenderOfAName", "render ethanol -o a.png",
                    "velinor-tool render : \xC2\xAB ethanol \xC2\xBB n'est pas un code de dessin "
                    "(un code s'\xC3\xA9"
                    "crit comme CH3_CH2_o) ; velinor-tool draw --smiles SMILES donne le code d'une "
                    "mol\xC3\xA9"
                    "cule\n",
                    "Usage : velinor-tool render"},
        BadCallCase{"SheetFamilyBeyondTheBank",
                    std::string("sheet '") + VELINOR_DATA_DIR + "' --family 99 -o absent/a.pdf",
                    "velinor-tool sheet : il n'y a pas de famille 99 : famille.txt en compte 15, "
                    "num\xC3\xA9rot\xC3\xA9"
                    "es \xC3\xA0 partir de 1\n",
                    "Usage : velinor-tool sheet"},
        BadCallCase{"StructureSmilesAndFormula", "structure --smiles --formula CH4",
                    "velinor-tool structure : les options \xC2\xAB --smiles \xC2\xBB et "
                    "\xC2\xAB --formula \xC2\xBB ne vont pas ensemble\n",
                    "Usage : velinor-tool structure"},
        BadCallCase{"DrawWithoutSmilesOption", "draw CCO",
                    "velinor-tool draw : il manque l'option \xC2\xAB --smiles \xC2\xBB\n",
                    "Usage : velinor-tool draw"},
        BadCallCase{"NameWithoutCode", "name --smiles", "velinor-tool name : il manque un SMILES\n",
                    "Usage : velinor-tool name"},
        BadCallCase{"AddWithAFlagThatTakesAValue", "add . --smiles",
                    "velinor-tool add : l'option \xC2\xAB --smiles \xC2\xBB attend une valeur\n",
                    "Usage : velinor-tool add"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velinor::testing
