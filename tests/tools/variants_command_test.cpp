#include "bank_folder.h"
#include "tool_runner.h"

#include "core/files/file_lock.h"

#include <gtest/gtest.h>

#include <chrono>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

namespace velinor::testing {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Propanone, the isopropyl ester and propan-1-ol (which has no other name), in the
// shipped bank's drawing.
void writeKetoneBank(const BankFolder& folder) {
    writeCleanBank(folder);
    folder.write("famille.txt", "c\xE9tones/B\r\nesters/E\r\nalcools/o\r\n");
    folder.write("formule.txt", "nom!code\r\n"
                                "propanone!CH3_B_CH3\r\n"
                                "\xE9thanoate de 1-m\xE9thyl\xE9thyle!CH3_E_/CH3/CH_CH3\r\n"
                                "propan-1-ol!CH3_CH2_CH2_o\r\n");
}

const std::string kKetoneForms =
    "propanone!propan-2-one\r\n"
    "\xE9thanoate de 1-m\xE9thyl\xE9thyle!\xE9thanoate de propan-2-yle\r\n"
    "\xE9thanoate de 1-m\xE9thyl\xE9thyle!\xE9thanoate d'isopropyle\r\n";

TEST(VariantsCommand, WritesTheFormsOfEveryMoleculeInWindows1252) {
    const BankFolder folder;
    writeKetoneBank(folder);
    const auto result = runTool("variants " + folder.quoted());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(readFile(folder.path() / "variantes.txt"), kKetoneForms);
    EXPECT_EQ(result.out, "3 lignes ajout\xC3\xA9"
                          "es \xC3\xA0 " +
                              (folder.path() / "variantes.txt").string() + "\n");
}

TEST(VariantsCommand, DryRunPrintsTheLinesAndWritesNothing) {
    const BankFolder folder;
    writeKetoneBank(folder);
    const auto result = runTool("variants --dry-run " + folder.quoted());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "propanone!propan-2-one\n"
                          "\xC3\xA9thanoate de 1-m\xC3\xA9thyl\xC3\xA9thyle!\xC3\xA9thanoate de "
                          "propan-2-yle\n"
                          "\xC3\xA9thanoate de 1-m\xC3\xA9thyl\xC3\xA9thyle!\xC3\xA9thanoate "
                          "d'isopropyle\n");
    EXPECT_FALSE(fs::exists(folder.path() / "variantes.txt"));
}

TEST(VariantsCommand, UsualNamesOnlyOnRequest) {
    const BankFolder folder;
    writeKetoneBank(folder);
    const auto result = runTool("variants --usual --dry-run " + folder.quoted());
    EXPECT_NE(result.out.find("propanone!ac\xC3\xA9tone\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("!ac\xC3\xA9tate d'isopropyle\n"), std::string::npos) << result.out;
}

TEST(VariantsCommand, KeepsTheTeachersLinesAndWritesNoLineTwice) {
    const BankFolder folder;
    writeKetoneBank(folder);
    const std::string own = "propan-1-ol!alcool propylique\r\npropanone!propan-2-one\r\n";
    folder.write("variantes.txt", own);
    ASSERT_EQ(runTool("variants " + folder.quoted()).status, 0);
    const std::string once = readFile(folder.path() / "variantes.txt");
    EXPECT_EQ(once, own + "\xE9thanoate de 1-m\xE9thyl\xE9thyle!\xE9thanoate de propan-2-yle\r\n"
                          "\xE9thanoate de 1-m\xE9thyl\xE9thyle!\xE9thanoate d'isopropyle\r\n");
    const auto again = runTool("variants " + folder.quoted());
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(readFile(folder.path() / "variantes.txt"), once);
}

TEST(VariantsCommand, ShippedBankGetsAFileThatCheckAccepts) {
    const BankFolder folder;
    for (const char* name : {"famille.txt", "formule.txt", "score.txt"}) {
        fs::copy_file(fs::path(VELINOR_DATA_DIR) / name, folder.path() / name);
    }
    ASSERT_EQ(runTool("variants " + folder.quoted()).status, 0);
    const std::string forms = readFile(folder.path() / "variantes.txt");
    EXPECT_NE(forms.find("(E)-pent-2-\xE8ne!(2E)-pent-2-\xE8ne\r\n"), std::string::npos);
    EXPECT_NE(forms.find("prop\xE8ne!prop-1-\xE8ne\r\n"), std::string::npos);
    EXPECT_NE(forms.find("butanone!butan-2-one\r\n"), std::string::npos);
    EXPECT_NE(
        forms.find("\xE9thanoate de 1,1-dim\xE9thyl\xE9thyle!\xE9thanoate de tert-butyle\r\n"),
        std::string::npos);
    const auto check = runTool("check " + folder.quoted());
    EXPECT_EQ(check.status, 0) << check.out;
}

TEST(VariantsCommand, UnreadableFileIsReportedAndLeftAsItIs) {
    const BankFolder folder;
    writeKetoneBank(folder);
    fs::create_directory(folder.path() / "variantes.txt");
    const auto result = runTool("variants " + folder.quoted());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "Ne peut ouvrir le fichier variantes.txt\n");
    EXPECT_TRUE(fs::is_directory(folder.path() / "variantes.txt"));
}

// Another teacher's write made while variants works is kept: variants waits for the
// file's lock and reads the file again under it.
TEST(VariantsCommand, WaitsForTheFilesLockAndKeepsWhatWasWrittenMeanwhile) {
    const BankFolder folder;
    writeKetoneBank(folder);
    const fs::path file = folder.path() / "variantes.txt";
    folder.write("variantes.txt", "propanone!dim\xE9thylc\xE9tone\r\n");
    std::future<ToolResult> result;
    {
        const FileLock other(file, "variantes.txt");
        result = std::async(std::launch::async, [&] { return runTool("variants " + folder.quoted()); });
        EXPECT_EQ(result.wait_for(std::chrono::milliseconds(1500)), std::future_status::timeout);
        other.replace("propanone!dim\xE9thylc\xE9tone\r\npropan-1-ol!alcool propylique\r\n");
    }
    EXPECT_EQ(result.get().status, 0);
    EXPECT_EQ(readFile(file),
              "propanone!dim\xE9thylc\xE9tone\r\npropan-1-ol!alcool propylique\r\n" + kKetoneForms);
}

TEST(VariantsCommand, AFilePupilsMayWriteIsRefusedAndLeftAsItIs) {
#if defined(_WIN32)
    GTEST_SKIP() << "the permission bits are POSIX's; Windows' access lists have their own tests";
#endif
    const BankFolder folder;
    writeKetoneBank(folder);
    folder.write("variantes.txt", "propanone!x\r\n");
    fs::permissions(folder.path() / "variantes.txt", fs::perms(0666));
    const auto result = runTool("variants " + folder.quoted());
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.starts_with("Le fichier variantes.txt n'est pas utilis\xC3\xA9"))
        << result.out;
    EXPECT_EQ(readFile(folder.path() / "variantes.txt"), "propanone!x\r\n");
}

TEST(VariantsCommand, UnknownOptionIsAUsageError) {
    EXPECT_EQ(runTool("variants --everything").status, 2);
}

} // namespace
} // namespace velinor::testing
