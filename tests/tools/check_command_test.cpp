/*
 * Runs the tool's check command on small banks through runTool and compares its standard output
 * and exit status with exact text. The parameterised cases start from the clean bank, replace one
 * of its files and expect the findings first, then the family pools and the total. Separate tests
 * cover a bank without score.txt, a call without a folder, a call with two folders and the shipped
 * bank. That last output is read with regular expressions instead, so molecules can be added to
 * the bank without touching the test. Status 0 stands for no finding, 1 for a faulty bank and 2
 * for a wrong call.
 */
#include "bank_folder.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace velinor::testing {
namespace {

// The literals break after \xA9 because a hex escape takes in all the hex digits that follow it:
// joined up, the c of "cule" would become part of the escape. The closing total is not included,
// so each use adds its own line for it.
constexpr const char* kPools = "famille 1 \xC2\xAB alcanes \xC2\xBB (V) : 1 mol\xC3\xA9"
                               "cule\n"
                               "famille 2 \xC2\xAB alcools \xC2\xBB (o) : 1 mol\xC3\xA9"
                               "cule\n";

struct CheckCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold no spaces
    // or punctuation.
    const char* name;
    const char* file; // the file that replaces the clean one; nullptr: remove it
    // Written to disk as they stand: an é is the single Windows-1252 byte \xE9 here, while the
    // expected text has it in UTF-8 as \xC3\xA9.
    std::string bytes;
    std::string expected;
    int status;
};

class CheckCommandTest : public ::testing::TestWithParam<CheckCase> {};

// The clean bank goes down first and the row's file over it. In the reverse order the clean copy
// would replace the faulty one and nothing would be found.
TEST_P(CheckCommandTest, ReportsEachFindingWithFileAndLine) {
    const BankFolder folder;
    writeCleanBank(folder);
    folder.write(GetParam().file, GetParam().bytes);
    const auto result = runTool("check " + folder.quoted());
    // The whole output is compared, so an extra finding or a changed order fails the row just as a
    // missing finding does.
    EXPECT_EQ(result.out, GetParam().expected);
    EXPECT_EQ(result.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Findings, CheckCommandTest,
    ::testing::Values(
        CheckCase{"CleanBank", "score.txt", scoreFile("600"),
                  std::string(kPools) + "2 mol\xC3\xA9"
                                        "cules dans formule.txt\n",
                  0},
        CheckCase{
            "BrokenCodes", "formule.txt",
            "nom!code\r\npropane!CH3_CH2_CH3V\r\n\xE9thanol!CH3_CH2_o\r\n"
            "a!CH3W,x\r\nb!CH3W,\r\nc!*CH3V\r\nd!H;HWH\r\ne!\r\nf!C*,*W,1V\r\n",
            "formule.txt:4: \xC2\xAB , \xC2\xBB en position 5 non suivie d'un chiffre\n"
            "formule.txt:5: \xC2\xAB , \xC2\xBB en position 5 en fin de code\n"
            "formule.txt:6: branche ouverte en position 1 jamais ferm\xC3\xA9"
            "e\n"
            "formule.txt:7: \xC2\xAB ; \xC2\xBB en position 2 avant tout \xC2\xAB W \xC2\xBB\n"
            "formule.txt:8: code de formule vide\n"
            // The last code is sound for the drawing language, not for a chemist.
            "formule.txt:9: le caract\xC3\xA8re \xC2\xAB , \xC2\xBB n'est ni un atome ni "
            "une liaison\n"
            "formule.txt:9: un trait ne relie aucun atome\n"
            "formule.txt:9: une liaison partant de \xC2\xAB C \xC2\xBB ne m\xC3\xA8ne "
            "\xC3\xA0 rien\n"
            "formule.txt:9: valence : l'atome C de \xC2\xAB C \xC2\xBB compte 1 liaison "
            "(hydrog\xC3\xA8nes compris) au lieu de 4\n" +
                std::string("famille 1 \xC2\xAB alcanes \xC2\xBB (V) : 3 mol\xC3\xA9"
                            "cules\n"
                            "famille 2 \xC2\xAB alcools \xC2\xBB (o) : 1 mol\xC3\xA9"
                            "cule\n"
                            "8 mol\xC3\xA9"
                            "cules dans formule.txt\n"),
            1},
        CheckCase{
            "LineWithoutBangAndNameTwice", "formule.txt",
            "nom!code\r\npropane!CH3_CH2_CH3V\r\n\xE9thanol!CH3_CH2_o\r\nCH4V\r\n"
            "\xE9thanol!CH3_CH2_CH2_o\r\n",
            // Each name is also held to the one its drawing gives; the findings of
            // every check come in the order of the lines.
            "formule.txt:4: ligne sans \xC2\xAB ! \xC2\xBB\n"
            "formule.txt:4: nom attendu \xC2\xAB m\xC3\xA9thane \xC2\xBB\n"
            "formule.txt:5: nom \xC2\xAB \xC3\xA9thanol \xC2\xBB d\xC3\xA9j\xC3\xA0 en ligne 3\n"
            "formule.txt:5: nom attendu \xC2\xAB propan-1-ol \xC2\xBB\n"
            "famille 1 \xC2\xAB alcanes \xC2\xBB (V) : 2 mol\xC3\xA9"
            "cules\n"
            "famille 2 \xC2\xAB alcools \xC2\xBB (o) : 2 mol\xC3\xA9"
            "cules\n"
            "4 mol\xC3\xA9"
            "cules dans formule.txt\n",
            1},
        CheckCase{"EmptyPool", "famille.txt", "alcanes/V\r\ncommentaire\r\nald\xE9hydes/A\r\n",
                  "famille.txt:3: famille \xC2\xAB ald\xC3\xA9hydes \xC2\xBB (code \xC2\xAB A "
                  "\xC2\xBB) : aucune "
                  "mol\xC3\xA9"
                  "cule\n"
                  "famille 1 \xC2\xAB alcanes \xC2\xBB (V) : 1 mol\xC3\xA9"
                  "cule\n"
                  "famille 2 \xC2\xAB ald\xC3\xA9hydes \xC2\xBB (A) : 0 mol\xC3\xA9"
                  "cule\n"
                  "2 mol\xC3\xA9"
                  "cules dans formule.txt\n",
                  1},
        CheckCase{
            "SixteenthFamily", "famille.txt",
            [] {
                // A lambda called on the spot builds the bytes, since a table row has no room for
                // a loop. Sixteen families are one more than the 15 that have a place in the best
                // times, the smallest number that brings this finding.
                std::string bytes;
                for (int i = 1; i <= 16; ++i) {
                    bytes += "f" + std::to_string(i) + "/tf\r\n";
                }
                return bytes;
            }(),
            [] {
                // f16 alone gets a finding, yet it is listed with its pool below like the others:
                // being past the 15th place does not stop a family from being counted.
                std::string out =
                    "famille.txt:16: famille \xC2\xAB f16 \xC2\xBB au-del\xC3\xA0 de la 15e : "
                    "aucune place dans les meilleurs temps\n";
                // All the families carry the same code, and the pool expected for each is both
                // molecules of the clean bank. Pools may therefore overlap: sixteen lines say 2
                // while the total stays 2.
                for (int i = 1; i <= 16; ++i) {
                    out += "famille " + std::to_string(i) + " \xC2\xAB f" + std::to_string(i) +
                           " \xC2\xBB (tf) : 2 mol\xC3\xA9"
                           "cules\n";
                }
                return out + "2 mol\xC3\xA9"
                             "cules dans formule.txt\n";
            }(),
            1},
        CheckCase{"ShortScore", "score.txt", scoreFile("600", 29),
                  "score.txt:30: ligne manquante : le fichier a 29 lignes, il en faut 30 ; les "
                  "records manquants sont lus vides\n" +
                      std::string(kPools) +
                      "2 mol\xC3\xA9"
                      "cules dans formule.txt\n",
                  1},
        CheckCase{"UnbeatableTime", "score.txt", scoreFile("abc"),
                  "score.txt:16: temps \xC2\xAB abc \xC2\xBB de la famille 1 lu comme 0 : ce n'est "
                  "pas un nombre entier positif, il compte comme aucun record\n" +
                      std::string(kPools) +
                      "2 mol\xC3\xA9"
                      "cules dans formule.txt\n",
                  1},
        CheckCase{"HolderLongerThanTheRecordBox", "score.txt",
                  std::string(300, 'x') + "\r\n" + scoreFile("600").substr(2),
                  "score.txt:1: ligne de 300 caract\xC3\xA8res, coup\xC3\xA9"
                  "e \xC3\xA0 255 \xC3\xA0 la lecture\n" +
                      std::string(kPools) +
                      "2 mol\xC3\xA9"
                      "cules dans formule.txt\n",
                  1},
        CheckCase{"NegativeTime", "score.txt", scoreFile("-5"),
                  "score.txt:16: temps \xC2\xAB -5 \xC2\xBB de la famille 1 lu comme -5 : ce n'est "
                  "pas un nombre entier positif, il compte comme aucun record\n" +
                      std::string(kPools) +
                      "2 mol\xC3\xA9"
                      "cules dans formule.txt\n",
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

// The message stands among the findings on standard output, but without a file and line prefix.
// The missing scores do not stop the check: pools and total still follow, and the status is 1.
TEST(CheckCommand, FileThatCannotBeOpenedIsReported) {
    const BankFolder folder;
    writeCleanBank(folder);
    std::filesystem::remove(folder.path() / "score.txt");
    const auto result = runTool("check " + folder.quoted());
    EXPECT_EQ(result.out, "Ne peut ouvrir le fichier score.txt\n" + std::string(kPools) +
                              "2 mol\xC3\xA9"
                              "cules dans formule.txt\n");
    EXPECT_EQ(result.status, 1);
}

// Without a folder the tool works where the drill's menu entry plays, whatever the
// folder it is started in, and says which folder that is.
TEST(CheckCommand, DefaultFolderIsTheUsersOwnDrillFolder) {
    // Declared before user, so destroyed after it: the folder exists for as long as it serves as
    // the data folder.
    const BankFolder home;
    const UserDataHome user(home.path());
    // copy_file does not create parent folders, so the drill folder has to be there before the
    // copies.
    std::filesystem::create_directories(user.ownFolder());
    // writeCleanBank takes a BankFolder and not a path, so the bank is written to a folder of its
    // own and copied over from there.
    const BankFolder own;
    writeCleanBank(own);
    for (const char* name : {"famille.txt", "formule.txt", "score.txt"}) {
        std::filesystem::copy_file(own.path() / name, user.ownFolder() / name);
    }
    const auto result = runTool("check");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, std::string(kPools) + "2 mol\xC3\xA9"
                                                "cules dans formule.txt\n");
    // The folder is named on standard error, which leaves standard output the same as for a call
    // that gives the folder.
    EXPECT_EQ(result.err, "velinor-tool : banque de " + user.ownFolder().string() +
                              " (votre dossier de Velinor)\n");
}

TEST(CheckCommand, TwoFoldersAreAUsageError) {
    EXPECT_EQ(runTool("check a b").status, 2);
}

// The bank shipped with the drill: clean, every family a real series, 200 molecules.
TEST(ShippedBank, IsCleanWithTenMoleculesInEveryFamily) {
    const auto result = runTool(std::string("check '") + VELINOR_DATA_DIR + "'");
    EXPECT_EQ(result.status, 0) << result.out;
    // In a raw string the regex engine reads \xC3, not the compiler, and it takes exactly two hex
    // digits. That is why "cules" can follow \xA9 directly here. The optional s accepts a pool of
    // one molecule too.
    const std::regex family(
        R"(famille (\d+) \xC2\xAB .+ \xC2\xBB \(.+\) : (\d+) mol\xC3\xA9cules?)");
    const std::regex total(R"((\d+) mol\xC3\xA9cules? dans formule\.txt)");
    std::istringstream lines(result.out);
    std::string line;
    int families = 0;
    int molecules = 0;
    while (std::getline(lines, line)) {
        std::smatch match;
        if (std::regex_match(line, match, family)) {
            ++families;
            // The counter has just gone up, so this requires the families to be numbered 1, 2, 3
            // and so on without a gap.
            EXPECT_EQ(std::stoi(match[1]), families);
            EXPECT_GE(std::stoi(match[2]), 10) << line;
        } else if (std::regex_match(line, match, total)) {
            molecules = std::stoi(match[1]);
        } else {
            // A line that is neither a pool nor the total is a finding. ADD_FAILURE does not end
            // the test, so the loop goes on and shows them all.
            ADD_FAILURE() << "unexpected finding: " << line;
        }
    }
    EXPECT_GE(families, 1);
    EXPECT_LE(families, 15);
    // molecules stays 0 when no total line was printed, so a cut-off report fails here as well.
    EXPECT_GE(molecules, 200);
}

} // namespace
} // namespace velinor::testing
