/*
 * Saves over score.txt in a folder of the test's own and checks one of two outcomes: the new bytes
 * are there in full with no temporary beside them, or the save throws and the old content stays.
 * The fixture's tests cover saves that succeed, a file held open elsewhere and the sweep of
 * leftover temporaries. The parameterised suite prepares one refused target at a time and compares
 * the folder before and after.
 */
#include "core/files/atomic_file.h"

#include "core/text/velinor_error.h"
#include "windows_test_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace velinor {
namespace {

// Windows-1252 with CR LF, bytes outside ASCII among them: what a table holds.
const std::string kTable = "m\xE9thane\r\n\xE9thanol\r\n 12\r\n";
// Differs from kTable in length and content, so a read-back tells the old file, the new one and a
// mix apart.
const std::string kOld = "ancien\r\n";

class AtomicSaveOnWindows : public ::testing::Test {
protected:
    std::filesystem::path file() const { return m_folder.path() / L"score.txt"; }
    WindowsTestFolder m_folder;
};

TEST_F(AtomicSaveOnWindows, NewFileInAFolderWithAccentsHoldsTheBytesExactly) {
    writeFileAtomically(file(), kTable, "score.txt");
    EXPECT_EQ(readBytes(file()), kTable);
    // names() is compared as a whole, so a temporary left beside the table fails the test too.
    EXPECT_EQ(m_folder.names(), std::vector<std::wstring>{L"score.txt"});
}

TEST_F(AtomicSaveOnWindows, ReplacesAnOldFileAndLeavesNoTemporary) {
    writeBytes(file(), kOld);
    writeFileAtomically(file(), kTable, "score.txt");
    EXPECT_EQ(readBytes(file()), kTable);
    EXPECT_EQ(m_folder.names(), std::vector<std::wstring>{L"score.txt"});
}

TEST_F(AtomicSaveOnWindows, ReplacingKeepsTheFileAttributes) {
    writeBytes(file(), kOld);
    ASSERT_NE(::SetFileAttributesW(file().c_str(), FILE_ATTRIBUTE_HIDDEN), 0);
    writeFileAtomically(file(), kTable, "score.txt");
    EXPECT_EQ(readBytes(file()), kTable);
    // GetFileAttributesW returns all bits set when it fails, which would satisfy this check by
    // itself; the read above has already shown that the file is there.
    EXPECT_NE(::GetFileAttributesW(file().c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

// The cases a save refuses, each leaving what was there byte for byte.
struct RefusedCase {
    // Becomes the end of the test's name, so it must be unique in the suite and hold only letters
    // and digits.
    const char* name;
    // Prepares the folder and returns the path saved to.
    std::filesystem::path (*prepare)(const std::filesystem::path& folder);
};

// The bytes go in before the attribute, since a read-only file cannot be opened for writing.
std::filesystem::path readOnlyFile(const std::filesystem::path& folder) {
    writeBytes(folder / L"score.txt", kOld);
    ::SetFileAttributesW((folder / L"score.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    return folder / L"score.txt";
}

// Both names lead to one file. Renaming a new file over score.txt would leave autre.txt on the old
// content, so the two would part without a word.
std::filesystem::path fileWithTwoNames(const std::filesystem::path& folder) {
    writeBytes(folder / L"score.txt", kOld);
    ::CreateHardLinkW((folder / L"autre.txt").c_str(), (folder / L"score.txt").c_str(), nullptr);
    return folder / L"score.txt";
}

std::filesystem::path folderOfThatName(const std::filesystem::path& folder) {
    std::filesystem::create_directory(folder / L"score.txt");
    // The file inside shows in the recursive listing, so a folder emptied or replaced by the save
    // would be noticed.
    writeBytes(folder / L"score.txt" / L"dedans.txt", kOld);
    return folder / L"score.txt";
}

// Empty when this system makes no symbolic link.
std::filesystem::path linkToAnotherPupilsFile(const std::filesystem::path& folder) {
    // The link's target really exists, so a save that wrote through the link would change these
    // bytes and the comparison would show it.
    writeBytes(folder / L"autre.txt", kOld);
    if (!makeSymbolicLink(folder / L"score.txt", folder / L"autre.txt")) {
        return {};
    }
    return folder / L"score.txt";
}

// Makes nothing: the listing is empty before the save and must be empty after it, so the save may
// not create the parent folder either.
std::filesystem::path missingFolder(const std::filesystem::path& folder) {
    return folder / L"absent" / L"score.txt";
}

class AtomicSaveRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(AtomicSaveRefused, ThrowsAndLeavesTheFolderAsItWas) {
    WindowsTestFolder folder;
    const auto target = GetParam().prepare(folder.path());
    if (target.empty()) {
        GTEST_SKIP() << "this system makes no symbolic link here";
    }
    std::vector<std::pair<std::wstring, std::string>> before;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        // A folder is listed with empty bytes, so only its presence counts. is_regular_file
        // follows a symbolic link, so the link's entry carries the bytes of autre.txt.
        before.emplace_back(entry.path().wstring(),
                            entry.is_regular_file() ? readBytes(entry.path()) : "");
    }
    try {
        writeFileAtomically(target, kTable, "score.txt");
        // FAIL returns from the test, so the second listing is made only after a refusal.
        FAIL() << "the save went through";
    } catch (const VelinorError& e) {
        EXPECT_EQ(std::string(e.what()), cannotCreateFile("score.txt").what());
    }
    std::vector<std::pair<std::wstring, std::string>> after;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        after.emplace_back(entry.path().wstring(),
                           entry.is_regular_file() ? readBytes(entry.path()) : "");
    }
    EXPECT_EQ(after, before);
}

// The last argument names each run after its case, as in
// Windows/AtomicSaveRefused.ThrowsAndLeavesTheFolderAsItWas/HardLinked.
INSTANTIATE_TEST_SUITE_P(Windows, AtomicSaveRefused,
                         ::testing::Values(RefusedCase{"ReadOnlyAttribute", readOnlyFile},
                                           RefusedCase{"HardLinked", fileWithTwoNames},
                                           RefusedCase{"FolderOfThatName", folderOfThatName},
                                           RefusedCase{"SymbolicLink", linkToAnotherPupilsFile},
                                           RefusedCase{"MissingFolder", missingFolder}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicSaveOnWindows, FileHeldWithoutSharingIsLeftAndReported) {
    writeBytes(file(), kOld);
    // A share mode of 0 makes other attempts to open the file for reading, writing or deleting
    // fail until this handle is closed.
    const HANDLE held = ::CreateFileW(file().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // EXPECT rather than ASSERT, so the test goes on to close the handle whatever happens; the
    // read below would fail while it is open.
    EXPECT_THROW(replaceFileContents(file(), kTable, "score.txt"), VelinorError);
    ::CloseHandle(held);
    EXPECT_EQ(readBytes(file()), kOld);
    EXPECT_EQ(m_folder.names(), std::vector<std::wstring>{L"score.txt"});
}

TEST_F(AtomicSaveOnWindows, StrayTemporariesOfKilledSavesAreRemoved) {
    writeBytes(file(), kOld);
    // Named like a temporary of score.txt: a dot, the table's name, a middle part and .tmp.
    // notes.txt lacks that form and must stay.
    writeBytes(m_folder.path() / L".score.txt.abc.tmp", "moiti\xE9");
    writeBytes(m_folder.path() / L"notes.txt", "garder");
    // Minus one second lets a temporary written just now go at once, with no wait in the test.
    removeStrayTemporaries(file(), std::chrono::seconds(-1));
    EXPECT_EQ(m_folder.names(), (std::vector<std::wstring>{L"notes.txt", L"score.txt"}));
}

// A save whose table lock is let go before its rename still holds its new table locked:
// the next save's sweep leaves that one, and removes it once its saver is gone.
TEST_F(AtomicSaveOnWindows, ATemporaryALiveSaveHoldsLockedIsNotSwept) {
    writeBytes(file(), kOld);
    const auto live = m_folder.path() / L".score.txt.envol.tmp";
    writeBytes(live, "nouveau");
    // FILE_SHARE_DELETE means that the open handle alone would not stop a deletion; the byte lock
    // taken below has to.
    const HANDLE held = ::CreateFileW(live.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                      FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    OVERLAPPED at{};
    // Byte 1,073,741,824 lies far past the end of the file; Windows allows a lock there, and the
    // content itself stays unlocked.
    at.Offset = 1ul << 30;
    ASSERT_NE(::LockFileEx(held, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at),
              0);
    removeStrayTemporaries(file(), std::chrono::seconds::zero());
    EXPECT_EQ(m_folder.names(), (std::vector<std::wstring>{L".score.txt.envol.tmp", L"score.txt"}));
    ::UnlockFileEx(held, 0, 1, 0, &at);
    ::CloseHandle(held);
    // The same sweep with the same limit now removes the file, so it was the lock that kept it
    // before.
    removeStrayTemporaries(file(), std::chrono::seconds::zero());
    EXPECT_EQ(m_folder.names(), std::vector<std::wstring>{L"score.txt"});
}

} // namespace
} // namespace velinor
