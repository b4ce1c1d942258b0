#include "core/file_lock.h"

#include "core/velinor_error.h"
#include "windows_test_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <optional>
#include <thread>

namespace velinor {
namespace {

using namespace std::chrono_literals;

constexpr FileLock::Timing kShortWait{200ms, 30s};

class FileLockOnWindows : public ::testing::Test {
protected:
    std::filesystem::path lockPath() const { return m_folder.path() / L"score.txt.lock"; }
    WindowsTestFolder m_folder;
};

TEST_F(FileLockOnWindows, SecondLockWaitsThenGivesUp) {
    const FileLock first(lockPath(), "score.txt", kShortWait);
    try {
        const FileLock second(lockPath(), "score.txt", kShortWait);
        FAIL() << "two locks held at once";
    } catch (const VelinorError& e) {
        EXPECT_EQ(std::string(e.what()), cannotCreateFile("score.txt").what());
    }
}

TEST_F(FileLockOnWindows, LockIsTakenOnceItsHolderLetsGo) {
    std::optional<FileLock> first(std::in_place, lockPath(), "score.txt", kShortWait);
    std::atomic<bool> taken{false};
    std::thread waiter([&] {
        const FileLock second(lockPath(), "score.txt", FileLock::Timing{10s, 30s});
        taken = true;
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(taken);
    first.reset();
    waiter.join();
    EXPECT_TRUE(taken);
}

TEST_F(FileLockOnWindows, LastHolderLeavesNoLockFile) {
    { const FileLock lock(lockPath(), "score.txt", kShortWait); }
    EXPECT_TRUE(m_folder.names().empty());
}

// A holder that dies without letting go, as a drill killed from the task manager: the
// system drops its lock with its handle.
TEST_F(FileLockOnWindows, LockOfAClosedHandleIsFree) {
    const HANDLE other = ::CreateFileW(lockPath().c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_ALWAYS, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    OVERLAPPED at{};
    ASSERT_NE(::LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at), 0);
    EXPECT_THROW(FileLock(lockPath(), "score.txt", kShortWait), VelinorError);
    ::CloseHandle(other);
    EXPECT_NO_THROW(FileLock(lockPath(), "score.txt", kShortWait));
}

TEST_F(FileLockOnWindows, LinkPlantedAsTheLockIsRefused) {
    writeBytes(m_folder.path() / L"autre.txt", "ne pas toucher");
    if (!makeSymbolicLink(lockPath(), m_folder.path() / L"autre.txt")) {
        GTEST_SKIP() << "this system makes no symbolic link here";
    }
    EXPECT_THROW(FileLock(lockPath(), "score.txt", kShortWait), VelinorError);
    EXPECT_EQ(readBytes(m_folder.path() / L"autre.txt"), "ne pas toucher");
}

TEST_F(FileLockOnWindows, FolderWhereNothingCanBeMadeIsReportedAtOnce) {
    EXPECT_THROW(FileLock(m_folder.path() / L"absent" / L"score.txt.lock", "score.txt",
                          FileLock::Timing{10s, 30s}),
                 VelinorError);
}

} // namespace
} // namespace velinor
