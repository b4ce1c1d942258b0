/*
 * Feeds the check command bank files that are hard to open, read or decode: wrong encodings, a NUL
 * byte, a FIFO, links and loose permissions. Each FileCase starts as the clean bank, is damaged by
 * its own function and must give an exact report. When famille.txt cannot be read the pools
 * disappear but the total stays; without a readable formule.txt neither is printed. A second suite
 * compares two runs instead of fixed text. The cases rely on POSIX calls and on Linux's /proc.
 */
#include "bank_folder.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

namespace velinor::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPools = kCleanBankPools;

struct FileCase {
    const char* name;
    // Changes the clean bank in place. It is a function and not a set of bytes because some faults
    // lie in the kind of file, its links or its permissions.
    std::function<void(const BankFolder&)> spoil;
    std::string expected;
};

class CheckFiles : public ::testing::TestWithParam<FileCase> {};

// The tool never aborts, hangs or reads without end: every fault is a line of its
// report and the status says the bank is faulty.
TEST_P(CheckFiles, ReportsTheFaultAndEndsWithStatusOne) {
    const BankFolder folder;
    writeCleanBank(folder);
    // Has to follow writeCleanBank, as several cases remove or re-permission a file that must
    // already exist.
    GetParam().spoil(folder);
    const auto result = runTool("check " + folder.quoted());
    EXPECT_EQ(result.out, GetParam().expected);
    EXPECT_EQ(result.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CheckFiles,
    ::testing::Values(
        // A zero-width space, as a name copied from a web page may carry.
        FileCase{"Utf8BankWithACharacterWindows1252CannotHold",
                 [](const BankFolder& folder) {
                     // The position counts characters, not bytes: éthanol is 7 characters in 8
                     // bytes, so the space after it is number 8. Replaced by "?", it makes the
                     // name differ from the drawing's, hence the second finding on the same line.
                     folder.write("formule.txt", "nom!code\r\npropane!CH3_CH2_CH3V\r\n"
                                                 "\xC3\xA9thanol\xE2\x80\x8B!CH3_CH2_o\r\n");
                 },
                 "formule.txt:3: caract\xC3\xA8re U+200B en position 8 que Windows-1252 ne "
                 "peut \xC3\xA9"
                 "crire, lu \xC2\xAB ? \xC2\xBB : remplacez-le par un caract\xC3\xA8re du "
                 "clavier\n"
                 // Read as the drill reads it, the name is no longer the molecule's.
                 "formule.txt:3: nom attendu \xC2\xAB \xC3\xA9thanol \xC2\xBB\n" +
                     std::string(kPools)},
        // Notepad's "Unicode": one line saying how to save it, nothing of its lines.
        FileCase{"Utf16Bank",
                 [](const BankFolder& folder) {
                     // The length of 10 is needed because a plain literal would end at its first
                     // NUL: two bytes of byte-order mark, then four characters of two bytes each.
                     folder.write("formule.txt", std::string("\xFF\xFEn\0o\0m\0!\0", 10) +
                                                     std::string(600, 'x'));
                 },
                 "formule.txt:1: fichier enregistr\xC3\xA9 en UTF-16 (\xC2\xAB Unicode \xC2\xBB), "
                 "que Velinor ne lit pas : enregistrez-le en UTF-8 ou en ANSI (Windows-1252)\n"},
        FileCase{"NulByteInFamilies",
                 [](const BankFolder& folder) {
                     // The explicit length carries the string past the NUL at offset 20.
                     // "alcools/o" is complete before it, so both families are still read and the
                     // usual pools follow.
                     folder.write("famille.txt", std::string("alcanes/V\r\nalcools/o\0\r\n", 22));
                 },
                 "famille.txt:2: octet NUL : la suite du fichier est ignor\xC3\xA9"
                 "e\n" +
                     std::string(kPools)},
        FileCase{"FifoInPlaceOfFamilies",
                 [](const BankFolder& folder) {
                     // mkfifo fails on a path that exists, so the regular file goes first. A plain
                     // blocking open of a FIFO that has no writer would wait for one, and the test
                     // would hang.
                     fs::remove(folder.path() / "famille.txt");
                     mkfifo((folder.path() / "famille.txt").c_str(), 0600);
                 },
                 "Ne peut ouvrir le fichier famille.txt\n2 mol\xC3\xA9"
                 "cules dans formule.txt\n"},
        FileCase{"SymlinkToAnEndlessDevice",
                 [](const BankFolder& folder) {
                     fs::remove(folder.path() / "formule.txt");
                     // Reading this device never reaches an end of file, so a tool that read the
                     // whole file before judging it would not return.
                     fs::create_symlink("/dev/zero", folder.path() / "formule.txt");
                 },
                 "Ne peut ouvrir le fichier formule.txt\n"},
        FileCase{"VariantsLinkedToItself",
                 [](const BankFolder& folder) {
                     // A relative target is resolved from the link's own folder, so the link leads
                     // back to itself. The clean bank has no variantes.txt and is not faulted for
                     // it; here the name exists but cannot be opened, and that is reported.
                     fs::create_symlink("variantes.txt", folder.path() / "variantes.txt");
                 },
                 "Ne peut ouvrir le fichier variantes.txt\n" + std::string(kPools)},
        FileCase{"VariantsInALoopOfLinks",
                 [](const BankFolder& folder) {
                     fs::create_symlink("boucle", folder.path() / "variantes.txt");
                     fs::create_symlink("variantes.txt", folder.path() / "boucle");
                 },
                 "Ne peut ouvrir le fichier variantes.txt\n" + std::string(kPools)},
        FileCase{"BankAnyoneMayWrite",
                 [](const BankFolder& folder) {
                     fs::permissions(folder.path() / "formule.txt", fs::perms(0666));
                 },
                 "formule.txt:0: un \xC3\xA9l\xC3\xA8ve peut l'\xC3\xA9"
                 "crire, le remplacer ou le supprimer (d'autres utilisateurs que son "
                 "propri\xC3\xA9taire peuvent l'\xC3\xA9"
                 "crire) : le programme ne s'en sert pas ; refaites le dossier avec \xC2\xAB "
                 "velinor-tool init DOSSIER --groupe GROUPE \xC2\xBB\n" +
                     std::string(kPools)},
        FileCase{"ReadErrorAfterTheOpen",
                 [](const BankFolder& folder) {
                     fs::remove(folder.path() / "famille.txt");
                     // "self" is resolved by the process that opens the file, which is the tool.
                     // The failure is expected in the same words as a failed open.
                     fs::create_symlink("/proc/self/attr/exec", folder.path() / "famille.txt");
                 },
                 "Ne peut ouvrir le fichier famille.txt\n2 mol\xC3\xA9"
                 "cules dans formule.txt\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Saved by an editor that writes UTF-8, with its byte-order mark or without, the bank
// checks exactly as its Windows-1252 copy.
class CheckSavedAsUtf8 : public ::testing::TestWithParam<const char*> {};

TEST_P(CheckSavedAsUtf8, ChecksAsItsWindows1252Copy) {
    const BankFolder windows1252;
    writeCleanBank(windows1252);
    const BankFolder utf8;
    writeCleanBank(utf8);
    const std::string mark = GetParam();
    // The mark comes at the very start of the file, before the first family. If it were kept as
    // text, the first label would differ from the one in the other run.
    utf8.write("famille.txt", mark + "alcanes/V\r\nalcools/o\r\n");
    utf8.write("formule.txt",
               mark + "nom!code\r\npropane!CH3_CH2_CH3V\r\n\xC3\xA9thanol!CH3_CH2_o\r\n");
    const auto expected = runTool("check " + windows1252.quoted());
    const auto result = runTool("check " + utf8.quoted());
    EXPECT_EQ(result.out, expected.out);
    // Standard error is compared too, so a remark about the encoding there would also fail the
    // test.
    EXPECT_EQ(result.err, expected.err);
    EXPECT_EQ(result.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Marks, CheckSavedAsUtf8, ::testing::Values("", "\xEF\xBB\xBF"),
                         [](const auto& info) {
                             // The bytes of the mark cannot appear in a test name, so its first
                             // character picks one of two words.
                             return std::string(*info.param ? "WithByteOrderMark" : "WithoutMark");
                         });

} // namespace
} // namespace velinor::testing
