#include "bank_folder.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <vector>

namespace velinor::testing {
namespace {

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The preview of a line added lands in a temporary folder of the test's own, not in the
// shared one where tests run side by side would write the same name.
class PreviewFolder {
public:
    PreviewFolder() { setenv("TMPDIR", m_folder.path().c_str(), 1); }
    ~PreviewFolder() { unsetenv("TMPDIR"); }
    PreviewFolder(const PreviewFolder&) = delete;
    PreviewFolder& operator=(const PreviewFolder&) = delete;

    const std::filesystem::path& path() const { return m_folder.path(); }

private:
    BankFolder m_folder;
};

const std::string kCleanFormulas = "nom!code\r\npropane!CH3_CH2_CH3V\r\n\xE9thanol!CH3_CH2_o\r\n";

TEST(AddCommand, AppendsTheNamedDrawnMoleculeInTheBanksBytesAndShowsIt) {
    PreviewFolder previews;
    BankFolder folder;
    writeCleanBank(folder);
    // Propan-2-ol, from its structure alone: the name and the code are the tool's to find.
    const auto added = runTool("add " + folder.quoted() + " --smiles 'CC(O)C'");
    ASSERT_EQ(added.status, 0) << added.out;
    const std::string bank = bytesOf(folder.path() / "formule.txt");
    ASSERT_EQ(bank.rfind(kCleanFormulas, 0), 0u);
    const std::string line = bank.substr(kCleanFormulas.size());
    EXPECT_EQ(line.rfind("propan-2-ol!", 0), 0u) << line;
    EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
    // The line lands in the alcohols and reads back as the same molecule.
    const std::string code = line.substr(12, line.size() - 14);
    EXPECT_NE(code.find('o'), std::string::npos) << code;
    EXPECT_EQ(runTool("structure --smiles '" + code + "'").out, "CC(C)O\n");
    EXPECT_EQ(runTool("check " + folder.quoted()).status, 0);
    // The preview's path first, then the line added.
    const auto newline = added.out.find('\n');
    ASSERT_NE(newline, std::string::npos);
    const std::filesystem::path preview = added.out.substr(0, newline);
    EXPECT_EQ(preview.parent_path(), previews.path());
    EXPECT_TRUE(std::filesystem::is_regular_file(preview)) << added.out;
    EXPECT_EQ(added.out.substr(newline + 1), "propan-2-ol!" + code + "\n");
}

TEST(AddCommand, TwoBanksAddingTheSameLineGetPreviewsOfTheirOwn) {
    PreviewFolder previews;
    std::vector<std::string> shown;
    for (const char* smiles : {"CCCO", "CCCCO"}) {
        BankFolder folder;
        writeCleanBank(folder);
        const auto added = runTool("add " + folder.quoted() + " --smiles " + smiles);
        ASSERT_EQ(added.status, 0) << added.out;
        shown.push_back(added.out.substr(0, added.out.find('\n')));
        EXPECT_TRUE(std::filesystem::is_regular_file(shown.back())) << added.out;
    }
    // Both added line 4; neither preview was refused nor overwritten by the other.
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(bytesOf(shown[0]), bytesOf(shown[1]));
}

TEST(AddCommand, AcceptsTheGeneratedNameWrittenByTheTeacher) {
    PreviewFolder previews;
    BankFolder folder;
    writeCleanBank(folder);
    const auto added = runTool("add " + folder.quoted() + " --smiles CCCO --name 'propan-1-ol'");
    EXPECT_EQ(added.status, 0) << added.out;
    EXPECT_NE(bytesOf(folder.path() / "formule.txt").find("propan-1-ol!"), std::string::npos);
}

struct Refusal {
    const char* label;
    const char* arguments;
    const char* start; // of the one line printed
};

class AddRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(AddRefusal, LeavesTheBankByteForByte) {
    BankFolder folder;
    writeCleanBank(folder);
    const auto refused = runTool("add " + folder.quoted() + " " + GetParam().arguments);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out.rfind(GetParam().start, 0), 0u) << refused.out;
    EXPECT_EQ(bytesOf(folder.path() / "formule.txt"), kCleanFormulas);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddRefusal,
    ::testing::Values(
        // Ethanol is line 3 of the bank, written another way round.
        Refusal{"SameStructure", "--smiles OCC", "d\xC3\xA9j\xC3\xA0 dans la banque, ligne 3"},
        Refusal{"WrongName", "--smiles CCCO --name 'propan-2-ol'",
                "nom \xC2\xAB propan-2-ol \xC2\xBB refus\xC3\xA9 : le nom attendu est \xC2\xAB "
                "propan-1-ol \xC2\xBB"},
        Refusal{"CannotBeDrawn", "--smiles CCBr", "ne peut \xC3\xAAtre dessin\xC3\xA9 : "},
        Refusal{"OutsideTheProgramme", "--smiles 'C1CCCCC1'",
                "hors du champ : cycle autre que le benz\xC3\xA8ne\n"},
        Refusal{"UnreadableSmiles", "--smiles 'C(C'", "SMILES illisible"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AddCommand, AcceptedAlternativeNameIsTakenAsTyped) {
    PreviewFolder previews;
    BankFolder folder;
    writeCleanBank(folder);
    folder.write("variantes.txt", "propan-1-ol!alcool propylique\r\n");
    const auto added =
        runTool("add " + folder.quoted() + " --smiles CCCO --name 'alcool propylique'");
    EXPECT_EQ(added.status, 0) << added.out;
    EXPECT_NE(bytesOf(folder.path() / "formule.txt").find("alcool propylique!"), std::string::npos);
}

TEST(AddCommand, MissingOrUnwritableBankIsReportedInFrenchAndLeftAlone) {
    BankFolder folder;
    const auto missing = runTool("add " + folder.quoted() + " --smiles CCCO");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out.rfind("Ne peut ouvrir le fichier", 0), 0u) << missing.out;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "formule.txt"));

    writeCleanBank(folder);
    const auto formulas = folder.path() / "formule.txt";
    ASSERT_EQ(chmod(formulas.c_str(), 0444), 0);
    const auto readOnly = runTool("add " + folder.quoted() + " --smiles CCCO");
    EXPECT_EQ(readOnly.status, 1);
    EXPECT_EQ(readOnly.out.rfind("Ne peut cr\xC3\xA9"
                                 "er le fichier",
                                 0),
              0u)
        << readOnly.out;
    EXPECT_EQ(bytesOf(formulas), kCleanFormulas);
    chmod(formulas.c_str(), 0644);
}

TEST(AddCommand, WithoutSmilesPrintsTheUsage) {
    EXPECT_EQ(runTool("add").status, 2);
    EXPECT_EQ(runTool("add . --name x").status, 2);
}

} // namespace
} // namespace velinor::testing
