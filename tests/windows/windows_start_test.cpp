/*
 * Checks where a start on Windows finds its bank and keeps its records, and how the class folder
 * is read from the registry or the command line. WindowsStart builds installed files and an
 * application-data path in a temporary folder; its tests pass these to windowsStartEnvironment,
 * then give the result and a request to choosePlayFolder, whose place they compare.
 * ClassFolderInRegistry writes real values under HKEY_CURRENT_USER and reads them back through two
 * places in order of priority.
 */
#include "app/windows_start.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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
        // The process id keeps test programs running at the same time out of each other's folders;
        // the removal below clears what a killed run with the same id may have left.
        m_root = fs::temp_directory_path() /
                 (L"velinor-start-" + std::to_wstring(::GetCurrentProcessId()));
        fs::remove_all(m_root);
        fs::create_directories(shipped());
        std::ofstream(shipped() / L"famille.txt", std::ios::binary) << "alc\xE8nes/W\r\n";
        std::ofstream(shipped() / L"formule.txt", std::ios::binary) << "nom!code\r\n";
        std::ofstream(shipped() / L"score.txt", std::ios::binary) << std::string(30, '\n');
    }
    void TearDown() override {
        // With an error_code, remove_all reports a failure there instead of throwing out of the
        // teardown.
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    fs::path shipped() const { return m_root / L"Program Files" / L"Velinor"; }
    // Only the path is made here: SetUp does not create this folder, so a test that finds files in
    // it shows that the start code made it.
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

TEST_F(WindowsStart, StartFromTheMenuReadsTheInstalledBankAndKeepsRecordsInTheApplicationData) {
    // The presence of this file beside the program is what turns portable from true to false;
    // SetUp leaves it out.
    std::ofstream(shipped() / kUninstallerName, std::ios::binary) << "MZ";
    const StartEnvironment environment = windowsStartEnvironment(shipped(), appData().c_str());
    EXPECT_FALSE(environment.portable);
    StartRequest request;
    request.folder = StartRequest::Folder::User;
    const PlayFolder chosen = choosePlayFolder(request, environment);
    ASSERT_TRUE(chosen.place);
    EXPECT_EQ(chosen.problem, "");
    EXPECT_EQ(chosen.place->bank, shipped());
    EXPECT_EQ(chosen.place->records, appData() / L"Velinor");
    EXPECT_EQ(readBytes(appData() / L"Velinor" / L"score.txt"), readBytes(shipped() / L"score.txt"));
    // Only the records are copied to the user's folder; the bank is still read from the installed
    // files.
    EXPECT_FALSE(fs::exists(appData() / L"Velinor" / L"famille.txt"));
}

TEST_F(WindowsStart, LaterStartsKeepTheUsersRecords) {
    StartRequest request;
    request.folder = StartRequest::Folder::User;
    const StartEnvironment environment = windowsStartEnvironment(shipped(), appData().c_str());
    // This first call must come before the write below: it creates the Velinor folder, which an
    // ofstream would not do. The second call then finds a score.txt that differs from the
    // installed one and must leave it alone.
    choosePlayFolder(request, environment);
    std::ofstream(appData() / L"Velinor" / L"score.txt", std::ios::binary) << "L\xE9na\r\n";
    choosePlayFolder(request, environment);
    EXPECT_EQ(readBytes(appData() / L"Velinor" / L"score.txt"), "L\xE9na\r\n");
}

// The portable copy has no uninstaller beside it, wherever it was unzipped.
TEST_F(WindowsStart, ProgramWithoutItsUninstallerPlaysOnTheFilesBesideIt) {
    const StartEnvironment environment = windowsStartEnvironment(shipped(), appData().c_str());
    EXPECT_TRUE(environment.portable);
    const PlayFolder chosen = choosePlayFolder(StartRequest{}, environment);
    ASSERT_TRUE(chosen.place);
    EXPECT_EQ(chosen.place->bank, shipped());
    EXPECT_EQ(chosen.place->records, shipped());
}

// A key of the test's own stands for each place, so that the machine's are never touched.
class ClassFolderInRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        m_base = L"Software\\VelinorTest" + std::to_wstring(::GetCurrentProcessId());
        m_first = m_base + L"\\Policies";
        m_second = m_base + L"\\Setup";
    }
    // RegDeleteKeyW refuses a key that still has subkeys, so the two places go before their base.
    // A key that a test never created only gives an error code, which is ignored.
    void TearDown() override {
        ::RegDeleteKeyW(HKEY_CURRENT_USER, m_first.c_str());
        ::RegDeleteKeyW(HKEY_CURRENT_USER, m_second.c_str());
        ::RegDeleteKeyW(HKEY_CURRENT_USER, m_base.c_str());
    }
    // A failed ASSERT_EQ leaves this function only, not the test that called it. The size is in
    // bytes and counts the ending null: an empty value is stored as 2 bytes, not as 0.
    void set(const std::wstring& key, const std::wstring& value, DWORD type = REG_SZ) const {
        HKEY opened = nullptr;
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                    nullptr, &opened, nullptr),
                  ERROR_SUCCESS);
        ::RegSetValueExW(opened, L"ClassFolder", 0, type,
                         reinterpret_cast<const BYTE*>(value.c_str()),
                         static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        ::RegCloseKey(opened);
    }
    // The order of the array is the priority: m_first is asked before m_second.
    std::optional<fs::path> read() const {
        const RegistryPlace places[] = {{HKEY_CURRENT_USER, m_first.c_str()},
                                        {HKEY_CURRENT_USER, m_second.c_str()}};
        return classFolderInRegistry(places);
    }
    std::wstring m_base, m_first, m_second;
};

TEST_F(ClassFolderInRegistry, FirstPlaceThatSetsAFolderWins) {
    // Neither key exists yet, which gives nullopt and not an empty path.
    EXPECT_EQ(read(), std::nullopt);
    set(m_second, L"\\\\serveur\\classes\\1re \u00c9l\u00e8ves");
    EXPECT_EQ(read(), fs::path(L"\\\\serveur\\classes\\1re \u00c9l\u00e8ves"));
    set(m_first, L"D:\\Classes\\2nde");
    EXPECT_EQ(read(), fs::path(L"D:\\Classes\\2nde"));
    // An empty value sets nothing: the next place is read.
    set(m_first, L"");
    EXPECT_EQ(read(), fs::path(L"\\\\serveur\\classes\\1re \u00c9l\u00e8ves"));
}

TEST_F(ClassFolderInRegistry, ExpandableStringIsExpanded) {
    ::SetEnvironmentVariableW(L"VELINOR_TEST_SHARE", L"\\\\serveur\\classes");
    set(m_first, L"%VELINOR_TEST_SHARE%\\1re", REG_EXPAND_SZ);
    // The variable is set in this process alone, so the expected path shows that the value was
    // expanded while being read, not when it was stored.
    EXPECT_EQ(read(), fs::path(L"\\\\serveur\\classes\\1re"));
}

// Windows hands main() a name with accents in the ANSI code page, or mangled: the drill
// reads the wide command line instead.
TEST_F(WindowsStart, ClassFolderWithAccentsOnTheCommandLineIsPlayedIn) {
    // The last letter, U+0161, lies outside Latin-1, so a conversion that only narrows each
    // character would lose it. The spaces in the name make the quotes around it necessary below.
    const fs::path classFolder = m_root / L"Classe de 1\u00e8re S\u00e9v\u0161";
    fs::create_directories(classFolder);
    Utf8Arguments arguments((L"velinor.exe \"" + classFolder.wstring() + L"\"").c_str());
    ASSERT_EQ(arguments.argc(), 2);
    // As with main's own argv, a null pointer follows the last argument: index 2 when argc is 2.
    EXPECT_EQ(arguments.argv()[2], nullptr);
    // Only argv[1] is handed over, as the parser takes the arguments without the program's name.
    const ParsedCommandLine parsed = parseCommandLine({arguments.argv()[1]});
    ASSERT_TRUE(parsed.request);
    const PlayFolder chosen =
        choosePlayFolder(*parsed.request, windowsStartEnvironment(shipped(), appData().c_str()));
    ASSERT_TRUE(chosen.place);
    EXPECT_EQ(chosen.place->bank.wstring(), classFolder.wstring());
}

} // namespace
} // namespace velinor
