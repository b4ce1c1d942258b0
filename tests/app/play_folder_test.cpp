#include "app/play_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using velinor::StartRequest;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A scratch folder with a shipped folder holding the three files in Windows-1252.
class PlayFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() /
                 ("velinor-play-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(shipped());
        writeBytes(shipped() / "famille.txt", "alc\xE8nes/W\r\n");
        writeBytes(shipped() / "formule.txt", "nom!code\r\n\xE9th\xE8ne!HWH;H,0H\r\n");
        writeBytes(shipped() / "score.txt", std::string(30, '\n'));
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(m_root, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_root, ignored);
    }
    fs::path shipped() const { return m_root / "share" / "velinor"; }

    fs::path m_root;
};

TEST_F(PlayFolderTest, UserFolderIsInTheXdgDataHomeElseInTheHome) {
    EXPECT_EQ(velinor::userFolder("/x/data", "/home/u"), fs::path("/x/data/velinor"));
    EXPECT_EQ(velinor::userFolder(nullptr, "/home/u"), fs::path("/home/u/.local/share/velinor"));
    // A relative XDG_DATA_HOME is to be ignored.
    EXPECT_EQ(velinor::userFolder("data", "/home/u"), fs::path("/home/u/.local/share/velinor"));
    EXPECT_TRUE(velinor::userFolder(nullptr, nullptr).empty());
    EXPECT_TRUE(velinor::userFolder("", "").empty());
}

TEST_F(PlayFolderTest, FirstStartCopiesTheShippedFilesByteForByte) {
    const fs::path folder = m_root / "data" / "velinor";
    EXPECT_EQ(velinor::seedFolder(folder, shipped()), "");
    for (const char* name : velinor::kDrillFiles) {
        EXPECT_EQ(readBytes(folder / name), readBytes(shipped() / name)) << name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
}

TEST_F(PlayFolderTest, RecordsOfTheUserAreNeverOverwritten) {
    const fs::path folder = m_root / "mine";
    fs::create_directories(folder);
    writeBytes(folder / "score.txt", "Zo\xE9\r\n");
    EXPECT_EQ(velinor::seedFolder(folder, shipped()), "");
    EXPECT_EQ(readBytes(folder / "score.txt"), "Zo\xE9\r\n");
    EXPECT_EQ(readBytes(folder / "famille.txt"), readBytes(shipped() / "famille.txt"));
}

TEST_F(PlayFolderTest, ReadOnlyShippedFilesGiveAWritableCopy) {
    fs::permissions(shipped() / "score.txt", fs::perms::owner_read | fs::perms::group_read);
    const fs::path folder = m_root / "mine";
    EXPECT_EQ(velinor::seedFolder(folder, shipped()), "");
    EXPECT_NE(fs::status(folder / "score.txt").permissions() & fs::perms::owner_write,
              fs::perms::none);
}

TEST_F(PlayFolderTest, AMissingShippedFileIsReportedAndTheOthersCopied) {
    fs::remove(shipped() / "formule.txt");
    const fs::path folder = m_root / "mine";
    EXPECT_EQ(velinor::seedFolder(folder, shipped()),
              "Ne peut copier le fichier " + (shipped() / "formule.txt").string() + " dans " +
                  folder.string() + " (introuvable)\n");
    EXPECT_TRUE(fs::exists(folder / "famille.txt"));
    EXPECT_FALSE(fs::exists(folder / "formule.txt"));
    EXPECT_FALSE(fs::exists(folder / "formule.txt.tmp"));
}

TEST_F(PlayFolderTest, AFolderThatCannotBeMadeIsReported) {
    writeBytes(m_root / "data", "a file where the folder should be");
    const fs::path folder = m_root / "data" / "velinor";
    EXPECT_EQ(velinor::seedFolder(folder, shipped()),
              "Ne peut créer le dossier " + folder.string() + " (un fichier porte ce nom)\n");
}

TEST_F(PlayFolderTest, UserFolderIsSeededAndChosen) {
    StartRequest request;
    request.folder = StartRequest::Folder::User;
    const std::string home = (m_root / "home").string();
    const velinor::PlayFolder choice =
        velinor::choosePlayFolder(request, shipped(), nullptr, home.c_str());
    EXPECT_EQ(choice.problem, "");
    ASSERT_TRUE(choice.folder.has_value());
    EXPECT_EQ(*choice.folder, m_root / "home" / ".local" / "share" / "velinor");
    EXPECT_TRUE(fs::exists(*choice.folder / "score.txt"));
}

TEST_F(PlayFolderTest, UnwritableDataHomeLeavesNoFolderToPlayIn) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    fs::create_directories(m_root / "locked");
    fs::permissions(m_root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    StartRequest request;
    request.folder = StartRequest::Folder::User;
    const std::string dataHome = (m_root / "locked").string();
    const velinor::PlayFolder choice =
        velinor::choosePlayFolder(request, shipped(), dataHome.c_str(), nullptr);
    EXPECT_FALSE(choice.folder.has_value());
    EXPECT_EQ(choice.problem, "Ne peut créer le dossier " + dataHome + "/velinor (accès refusé)\n");
}

TEST_F(PlayFolderTest, NoHomeAtAllIsReported) {
    StartRequest request;
    request.folder = StartRequest::Folder::User;
    const velinor::PlayFolder choice =
        velinor::choosePlayFolder(request, shipped(), nullptr, nullptr);
    EXPECT_FALSE(choice.folder.has_value());
    EXPECT_NE(choice.problem.find("Ne peut trouver le dossier personnel"), std::string::npos);
}

TEST_F(PlayFolderTest, GivenFolderIsPlayedInAsItIsAndNeverSeeded) {
    fs::create_directories(m_root / "classe");
    StartRequest request;
    request.folder = StartRequest::Folder::Given;
    request.given = m_root / "classe";
    const velinor::PlayFolder choice =
        velinor::choosePlayFolder(request, shipped(), nullptr, nullptr);
    EXPECT_EQ(choice.problem, "");
    EXPECT_EQ(choice.folder, m_root / "classe");
    EXPECT_TRUE(fs::is_empty(m_root / "classe"));
}

TEST_F(PlayFolderTest, MissingGivenFolderIsReported) {
    StartRequest request;
    request.folder = StartRequest::Folder::Given;
    request.given = m_root / "absent";
    const velinor::PlayFolder choice =
        velinor::choosePlayFolder(request, shipped(), nullptr, nullptr);
    EXPECT_FALSE(choice.folder.has_value());
    EXPECT_EQ(choice.problem,
              "Ne peut ouvrir le dossier " + (m_root / "absent").string() + " (introuvable)\n");
}

TEST_F(PlayFolderTest, NoArgumentPlaysInTheWorkingFolder) {
    const velinor::PlayFolder choice =
        velinor::choosePlayFolder(StartRequest{}, shipped(), nullptr, nullptr);
    EXPECT_EQ(choice.folder, fs::path("."));
    EXPECT_EQ(choice.problem, "");
}

} // namespace
