/*
 * Follows the progress file on Windows from its path to its bytes: its place under %APPDATA%, the
 * encoding and line ends written, the reading back by a second ProgressFile, and the copy kept
 * when a damaged file is rewritten. AppData swaps the environment variable for the length of a
 * test. Where a test also has a WindowsTestFolder, the folder is declared first, so the variable
 * is put back before the folder is removed.
 */
#include "core/drill/progress_file.h"
#include "core/drill/progress_place.h"
#include "windows_test_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace velinor {
namespace {

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// %APPDATA% as the CRT reads it, put back when the test ends.
class AppData {
public:
    explicit AppData(const std::wstring& value) {
        // The value is copied at once, as the pointer belongs to the CRT's environment and a later
        // _wputenv_s may invalidate it.
        if (const wchar_t* old = _wgetenv(L"APPDATA")) {
            m_old = old;
        }
        _wputenv_s(L"APPDATA", value.c_str());
    }
    // If the variable was unset, m_old is empty, and _wputenv_s with an empty value removes it
    // again.
    ~AppData() { _wputenv_s(L"APPDATA", m_old.c_str()); }
    AppData(const AppData&) = delete;
    AppData& operator=(const AppData&) = delete;

private:
    std::wstring m_old;
};

TEST(ProgressOnWindows, LivesInTheRoamingProfileOfAPupilWithAnAccentedName) {
    WindowsTestFolder folder;
    const AppData appData(folder.path().wstring());
    const std::filesystem::path file = userProgressFile();
    EXPECT_EQ(file.wstring(), folder.path().wstring() + L"\\Velinor\\progression.txt");

    {
        ProgressFile first(file);
        EXPECT_TRUE(first.load().empty());
        EXPECT_TRUE(first.record({"2026-12-19 15:04", "alcanes", "m\xE9thane", "m\xE9tane", false})
                        .empty());
        EXPECT_TRUE(first.record({"2026-12-19 15:05", "alcanes", "m\xE9thane", "m\xE9thane", true})
                        .empty());
    }
    const std::string bytes = bytesOf(file);
    EXPECT_TRUE(bytes.starts_with("Velinor progression 1\r\n"));
    EXPECT_NE(bytes.find("\tm\xE9tane\tfaux\r\n"), std::string::npos) << "Windows-1252, CR LF";

    ProgressFile second(file);
    EXPECT_TRUE(second.load().empty());
    EXPECT_EQ(second.progress().answerCount(), 2);
    // One wrong answer, then one right: two answers counted, but a streak of 1.
    EXPECT_EQ(second.progress().molecule("m\xE9thane")->streak, 1);
}

TEST(ProgressOnWindows, DamagedFileIsCopiedBesideBeforeItIsRewritten) {
    WindowsTestFolder folder;
    const std::filesystem::path file = folder.path() / L"Velinor" / L"progression.txt";
    std::filesystem::create_directories(file.parent_path());
    // One readable answer, then a line holding only \x01: load() reports one problem, and the
    // answer to propane is kept, so adding butane makes two.
    const std::string damaged =
        "Velinor progression 1\r\nr\xE9ponse\t2026-12-19 15:04\talcanes\tpropane\tx\tfaux\r\n\x01\r\n";
    std::ofstream(file, std::ios::binary) << damaged;
    ProgressFile progress(file);
    EXPECT_EQ(progress.load().size(), 1u);
    EXPECT_TRUE(progress.record({"2026-12-19 15:06", "alcanes", "butane", "butane", true}).empty());
    EXPECT_EQ(bytesOf(ProgressFile::damagedCopyOf(file)), damaged);
    EXPECT_EQ(Progress::fromFileBytes(bytesOf(file)).progress.answerCount(), 2);
}

TEST(ProgressOnWindows, NoAbsoluteAppDataKeepsNoFile) {
    const AppData appData(L"Roaming");
    EXPECT_TRUE(userProgressFile().empty());
}

} // namespace
} // namespace velinor
