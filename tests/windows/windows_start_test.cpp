#include "app/windows_start.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velinor {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A roaming application-data folder under a pupil's name with accents, and the folder of
// the installed files.
class WindowsStart : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() /
                 (L"velinor-start-" + std::to_wstring(::GetCurrentProcessId()));
        fs::remove_all(m_root);
        fs::create_directories(shipped());
        std::ofstream(shipped() / L"famille.txt", std::ios::binary) << "alc\xE8nes/W\r\n";
        std::ofstream(shipped() / L"formule.txt", std::ios::binary) << "nom!code\r\n";
        std::ofstream(shipped() / L"score.txt", std::ios::binary) << std::string(30, '\n');
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    fs::path shipped() const { return m_root / L"Program Files" / L"Velinor"; }
    fs::path appData() const { return m_root / L"\u00c9l\u00e8ve" / L"AppData" / L"Roaming"; }

    fs::path m_root;
};

TEST_F(WindowsStart, UserFolderIsVelinorInTheApplicationData) {
    EXPECT_EQ(windowsUserFolder(appData().c_str()), appData() / L"Velinor");
}

TEST_F(WindowsStart, RelativeOrMissingApplicationDataGivesNoFolder) {
    EXPECT_TRUE(windowsUserFolder(nullptr).empty());
    EXPECT_TRUE(windowsUserFolder(L"AppData\\Roaming").empty());
}

TEST_F(WindowsStart, FirstStartSeedsTheUserFolderFromTheInstalledFiles) {
    StartRequest request;
    request.folder = StartRequest::Folder::User;
    const PlayFolder chosen = chooseWindowsPlayFolder(request, shipped(), appData().c_str());
    ASSERT_TRUE(chosen.folder);
    EXPECT_EQ(*chosen.folder, appData() / L"Velinor");
    EXPECT_EQ(chosen.problem, "");
    for (const char* name : kDrillFiles) {
        EXPECT_EQ(readBytes(*chosen.folder / name), readBytes(shipped() / name)) << name;
    }
}

TEST_F(WindowsStart, LaterStartsKeepTheUsersRecords) {
    StartRequest request;
    request.folder = StartRequest::Folder::User;
    chooseWindowsPlayFolder(request, shipped(), appData().c_str());
    std::ofstream(appData() / L"Velinor" / L"score.txt", std::ios::binary) << "L\xE9na\r\n";
    chooseWindowsPlayFolder(request, shipped(), appData().c_str());
    EXPECT_EQ(readBytes(appData() / L"Velinor" / L"score.txt"), "L\xE9na\r\n");
}

// Windows hands main() a name with accents in the ANSI code page, or mangled: the drill
// reads the wide command line instead.
TEST_F(WindowsStart, ClassFolderWithAccentsOnTheCommandLineIsPlayedIn) {
    const fs::path classFolder = m_root / L"Classe de 1\u00e8re S\u00e9v\u0161";
    fs::create_directories(classFolder);
    Utf8Arguments arguments((L"velinor.exe \"" + classFolder.wstring() + L"\"").c_str());
    ASSERT_EQ(arguments.argc(), 2);
    EXPECT_EQ(arguments.argv()[2], nullptr);
    const ParsedCommandLine parsed = parseCommandLine({arguments.argv()[1]});
    ASSERT_TRUE(parsed.request);
    const PlayFolder chosen =
        chooseWindowsPlayFolder(*parsed.request, shipped(), appData().c_str());
    ASSERT_TRUE(chosen.folder);
    EXPECT_EQ(chosen.folder->wstring(), classFolder.wstring());
}

} // namespace
} // namespace velinor
