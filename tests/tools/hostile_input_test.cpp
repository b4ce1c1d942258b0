#include "bank_folder.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velinor::testing {
namespace {

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kCodeTooLong =
    "code de 32000 caract\xC3\xA8res : aucun code de plus de 255 caract\xC3\xA8res ne tient "
    "dans l'image";

struct Hostile {
    const char* name;
    std::string arguments;
    std::string output; // the whole output, UTF-8
};

class HostileInput : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileInput, IsRefusedAtOnceWithItsFrenchReason) {
    const auto result = runTool(GetParam().arguments);
    EXPECT_EQ(result.out, GetParam().output);
    EXPECT_EQ(result.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, HostileInput,
    ::testing::Values(
        Hostile{"StructureOfEightThousandMethyls", "structure '" + repeated("CH3_", 8000) + "'",
                "hors du champ : " + kCodeTooLong + "\n"},
        Hostile{"NameOfEightThousandMethyls", "name '" + repeated("CH3_", 8000) + "'",
                "hors du champ : " + kCodeTooLong + "\n"},
        Hostile{"NameOfAThousandCarbons", "name --smiles " + std::string(1000, 'C'),
                "SMILES illisible : SMILES de 1000 caract\xC3\xA8res : trop grand pour une "
                "mol\xC3\xA9"
                "cule du programme de lyc\xC3\xA9"
                "e (au plus 320)\n"},
        Hostile{"NameOfFortyOneAtoms", "name --smiles 'CC(C)" + repeated("C(O)", 19) + "'",
                "hors du champ : 41 atomes autres que l'hydrog\xC3\xA8ne : plus qu'une "
                "mol\xC3\xA9"
                "cule du programme de lyc\xC3\xA9"
                "e (au plus 40)\n"},
        Hostile{"DrawOfEightHundredCarbons", "draw --smiles " + std::string(800, 'C'),
                "SMILES de 800 caract\xC3\xA8res : trop grand pour une mol\xC3\xA9"
                "cule du programme de lyc\xC3\xA9"
                "e (au plus 320)\n"},
        Hostile{"DrawOfAChainWiderThanThePicture", "draw --smiles " + std::string(30, 'C'),
                "ne peut \xC3\xAAtre dessin\xC3\xA9 : cha\xC3\xAEne de 30 carbones : l'image "
                "n'en tient que 12\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostileBank, AddOfAChainWiderThanThePictureLeavesTheBank) {
    BankFolder folder;
    writeCleanBank(folder);
    const std::string before = bytesOf(folder.path() / "formule.txt");
    const auto result = runTool("add " + folder.quoted() + " --smiles " + std::string(13, 'C'));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "ne peut \xC3\xAAtre dessin\xC3\xA9 : cha\xC3\xAEne de 13 carbones : "
                          "l'image n'en tient que 12\n");
    EXPECT_EQ(bytesOf(folder.path() / "formule.txt"), before);
}

TEST(HostileBank, CheckReportsAMegabyteCodeLineByItsLength) {
    BankFolder folder;
    writeCleanBank(folder);
    folder.write("formule.txt", "nom!code\r\npropane!CH3_CH2_CH3V\r\n\xE9thanol!CH3_CH2_o\r\n"
                                "long!" +
                                    std::string(1 << 20, 'V') + "\r\n");
    const auto result = runTool("check " + folder.quoted());
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.out.find("formule.txt:4: code de 1048576 caract\xC3\xA8res : aucun code de "
                              "plus de 255 caract\xC3\xA8res ne tient dans l'image\n"),
              std::string::npos)
        << result.out.substr(0, 2000);
}

TEST(HostileBank, SheetShowsAMegabyteCodeLineWithoutPaintingIt) {
    BankFolder folder;
    writeCleanBank(folder);
    folder.write("formule.txt", "nom!code\r\npropane!CH3_CH2_CH3V\r\nlong!" +
                                    repeated("CH2_", 1 << 18) + "CH3V\r\n");
    const auto sheet = folder.path() / "feuille.pdf";
    const auto result =
        runTool("sheet " + folder.quoted() + " --family 1 -o '" + sheet.string() + "'");
    EXPECT_EQ(result.status, 0);
    // The long line would have made a PDF of hundreds of megabytes.
    EXPECT_LT(std::filesystem::file_size(sheet), 1u << 20);
}

TEST(ClassFolderCheck, ReportsAStickyFolderThePupilsCannotSaveIn) {
    BankFolder folder;
    writeCleanBank(folder);
    ASSERT_EQ(chmod((folder.path() / "score.txt").c_str(), 0666), 0);
    ASSERT_EQ(chmod(folder.path().c_str(), 01777), 0);
    const auto result = runTool("check " + folder.quoted());
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(
        result.out.find(folder.path().string() + " : le dossier a le bit \xC2\xAB t \xC2\xBB"),
        std::string::npos)
        << result.out;
    ASSERT_EQ(chmod(folder.path().c_str(), 02770), 0);
    ASSERT_EQ(chmod((folder.path() / "score.txt").c_str(), 0660), 0);
    EXPECT_EQ(runTool("check " + folder.quoted()).status, 0);
}

} // namespace
} // namespace velinor::testing
