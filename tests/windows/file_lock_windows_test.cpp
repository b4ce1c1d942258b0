/*
 * Tries FileLock against a second lock in the same process, a plain Windows handle, and a separate
 * program. The lock is one byte far past the end of the table itself, so the table stays readable
 * while its holder reads or replaces it. LockHolder starts the separate program and reports
 * whether it has the lock; saveBestTimes is then run against it, both while it lives and after it
 * is killed. The remaining tests cover missing, oversized, linked and read-only tables, and a
 * foreign lock file beside the table.
 */
#include "core/files/file_lock.h"

#include "core/drill/best_times.h"
#include "core/files/file_read.h"
#include "core/text/velinor_error.h"
#include "windows_test_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <optional>
#include <thread>

namespace velinor {
namespace {

using namespace std::chrono_literals;

// Used where the lock is expected to be refused or free, so a refusal costs about a fifth of a
// second.
constexpr FileLock::Timing kShortWait{200ms};

// The byte every program of the project locks, far past the end of any table.
constexpr DWORD kLockOffset = DWORD{1} << 30;

// kScoreRows holders come first, then kScoreRows times, each line ending in CR LF. With "Hugo" and
// 10, Hugo is the first line of the first half and 10 the first line of the second.
std::string scoreTable(const std::string& holder, int seconds) {
    std::string bytes;
    for (int row = 0; row < kScoreRows; ++row) {
        bytes += (row == 0 ? holder : "") + "\r\n";
    }
    for (int row = 0; row < kScoreRows; ++row) {
        bytes += (row == 0 ? std::to_string(seconds) : "9999") + "\r\n";
    }
    return bytes;
}

// Undoes scoreTable, and needs the last line to end in CR LF as well. For "a\r\n\r\n" it finds an
// end at 1 and moves to 3, finds one at 3 and moves to 5, the size: the lines are "a" and an empty
// one.
BestTimesTable tableOf(const std::string& bytes) {
    BestTimesTable table;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", at);
        table.lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return table;
}

// lock_holder.exe, beside the tests, run as another drill holding the table's lock.
class LockHolder {
public:
    // Gives the program two pipes as its input and output, then blocks until it speaks or its
    // output ends. If a pipe or the program cannot be made, holds() stays false, so a test must
    // check it first.
    explicit LockHolder(const std::filesystem::path& table) {
        // TRUE makes the pipe ends inheritable. The two ends kept on this side are taken out of
        // inheritance below: a copy of m_input in the child would keep its own input from ever
        // ending.
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        HANDLE outputRead = nullptr;
        HANDLE outputWrite = nullptr;
        HANDLE inputRead = nullptr;
        if (::CreatePipe(&outputRead, &outputWrite, &inherited, 0) == 0 ||
            ::CreatePipe(&inputRead, &m_input, &inherited, 0) == 0) {
            return;
        }
        ::SetHandleInformation(outputRead, HANDLE_FLAG_INHERIT, 0);
        ::SetHandleInformation(m_input, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = inputRead;
        startup.hStdOutput = outputWrite;
        startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
        // Both paths are quoted, so a space in a folder's name does not split the arguments.
        std::wstring command =
            L"\"" + holderProgram().wstring() + L"\" \"" + table.wstring() + L"\"";
        PROCESS_INFORMATION started{};
        // CreateProcessW may write into the command line, so it gets the string's own buffer. The
        // TRUE lets the child inherit the pipe ends.
        const bool running = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0,
                                              nullptr, nullptr, &startup, &started) != 0;
        ::CloseHandle(outputWrite);
        ::CloseHandle(inputRead);
        // The child's ends are closed on this side before the read. With outputWrite still open
        // here, a child that ended without a word would leave ReadFile waiting forever.
        if (running) {
            ::CloseHandle(started.hThread);
            m_process = started.hProcess;
            char said[8] = {};
            DWORD got = 0;
            // Only the bytes really received are compared, so a short answer or a closed pipe
            // counts as not holding.
            m_holds = ::ReadFile(outputRead, said, 4, &got, nullptr) != 0 &&
                      std::string(said, got) == "held";
        }
        ::CloseHandle(outputRead);
    }
    ~LockHolder() {
        // Its input ends: the holder lets go and ends of its own.
        ::CloseHandle(m_input);
        // Also right after kill(): the handle is still open, and waiting on a process that has
        // ended returns at once.
        if (m_process != nullptr) {
            ::WaitForSingleObject(m_process, INFINITE);
            ::CloseHandle(m_process);
        }
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool holds() const { return m_holds; }

    // As a drill killed from the task manager in the middle of a save: nothing of its own
    // lets go of the lock.
    void kill() {
        ::TerminateProcess(m_process, 1);
        ::WaitForSingleObject(m_process, INFINITE);
    }

private:
    static std::filesystem::path holderProgram() {
        wchar_t self[MAX_PATH] = {};
        ::GetModuleFileNameW(nullptr, self, MAX_PATH);
        return std::filesystem::path(self).parent_path() / L"lock_holder.exe";
    }

    HANDLE m_input = nullptr;
    HANDLE m_process = nullptr;
    bool m_holds = false;
};

class FileLockOnWindows : public ::testing::Test {
protected:
    std::filesystem::path table() const { return m_folder.path() / L"score.txt"; }
    WindowsTestFolder m_folder;
};

TEST_F(FileLockOnWindows, SecondLockWaitsThenGivesUp) {
    const FileLock first(table(), "score.txt", kShortWait);
    try {
        // Windows ties a byte lock to the handle that took it, so a second lock clashes even
        // within one process.
        const FileLock second(table(), "score.txt", kShortWait);
        FAIL() << "two locks held at once";
    } catch (const VelinorError& e) {
        EXPECT_EQ(std::string(e.what()), cannotCreateFile("score.txt").what());
    }
}

// The waiting drill locks the table its holder renamed in, and reads what was saved there.
TEST_F(FileLockOnWindows, LockIsTakenOnceItsHolderLetsGoOnTheNewTable) {
    writeBytes(table(), "ancien");
    // Held in an optional so that reset() can let go of the lock in the middle of the test.
    std::optional<FileLock> first(std::in_place, table(), "score.txt", kShortWait);
    // Atomic because the test reads it while the waiter runs; `seen` is read only after the join.
    std::atomic<bool> taken{false};
    std::string seen;
    std::thread waiter([&] {
        // An exception leaving the thread would end the whole test program, so its message is kept
        // in `seen` for the comparison.
        try {
            const FileLock second(table(), "score.txt", FileLock::Timing{10s});
            taken = true;
            seen = second.read();
        } catch (const VelinorError& error) {
            seen = error.what();
        }
    });
    // Gives the waiter time to reach the lock. `taken` must be false even if it has not, since
    // `first` still holds the table.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(taken);
    // Replaced while still locked, so the waiter can only get in once "nouveau" is in place; a
    // lock left on the file renamed over would read "ancien".
    first->replace("nouveau");
    first.reset();
    waiter.join();
    EXPECT_TRUE(taken);
    EXPECT_EQ(seen, "nouveau");
    EXPECT_EQ(m_folder.names(), std::vector<std::wstring>{L"score.txt"});
}

TEST_F(FileLockOnWindows, TableIsReadableByOthersWhileLocked) {
    writeBytes(table(), "L\xE9na\r\n");
    const FileLock lock(table(), "score.txt", kShortWait);
    EXPECT_EQ(lock.read(), "L\xE9na\r\n");
    // Windows refuses reads of a locked range to other handles. This one succeeds because the
    // locked byte is not among the table's own.
    EXPECT_EQ(readRegularFile(table(), "score.txt"), "L\xE9na\r\n");
}

TEST_F(FileLockOnWindows, MissingTableIsCreatedEmptyOrRefused) {
    try {
        const FileLock refused(table(), "score.txt", kShortWait, FileLock::Missing::Refuse);
        FAIL() << "a missing table was locked";
    } catch (const VelinorError& e) {
        EXPECT_EQ(std::string(e.what()), cannotOpenFile("score.txt").what());
    }
    // A refused lock must not leave behind an empty table that it made while trying.
    EXPECT_TRUE(m_folder.names().empty());
    {
        const FileLock created(table(), "score.txt", kShortWait);
        EXPECT_EQ(created.read(), "");
    }
    // The table made for the lock stays once the lock is gone.
    EXPECT_EQ(m_folder.names(), std::vector<std::wstring>{L"score.txt"});
}

TEST_F(FileLockOnWindows, TableOverTheLimitIsNotRead) {
    writeBytes(table(), std::string(100, 'x'));
    const FileLock lock(table(), "score.txt", kShortWait);
    // The limit is inclusive: 100 bytes are too many for 99 and fit in 100. A refused read leaves
    // the lock usable, and the next read starts from the first byte.
    EXPECT_THROW(lock.read(99), VelinorError);
    EXPECT_EQ(lock.read(100), std::string(100, 'x'));
}

// Another program's lock of the same byte holds the lock up; closing its handle, as the
// system does for a program that ends, frees it.
TEST_F(FileLockOnWindows, LockOfAClosedHandleIsFree) {
    // Every kind of sharing is granted, so the byte lock alone stands in the way. OPEN_ALWAYS
    // makes the table, which does not exist yet.
    const HANDLE other = ::CreateFileW(table().c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_ALWAYS, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    OVERLAPPED at{};
    at.Offset = kLockOffset;
    ASSERT_NE(::LockFileEx(other, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &at), 0);
    EXPECT_THROW(FileLock(table(), "score.txt", kShortWait), VelinorError);
    ::CloseHandle(other);
    EXPECT_NO_THROW(FileLock(table(), "score.txt", kShortWait));
}

// Another pupil's drill holding the lock all the time a save waits: the save gives up
// with the French message and the table is left as it was.
TEST_F(FileLockOnWindows, SaveWaitsForAnotherDrillThenSaysItCannotWrite) {
    // 10 would beat 300, so the table can stay unchanged only because the save did not get the
    // lock.
    const std::string before = scoreTable("Zo\xE9", 300);
    writeBytes(table(), before);
    LockHolder other(table());
    ASSERT_TRUE(other.holds());
    try {
        saveBestTimes(m_folder.path(), tableOf(scoreTable("Hugo", 10)));
        FAIL() << "saved while another drill held the lock";
    } catch (const VelinorError& e) {
        EXPECT_EQ(std::string(e.what()), cannotCreateFile("score.txt").what());
    }
    EXPECT_EQ(readBytes(table()), before);
}

TEST_F(FileLockOnWindows, LockOfADrillKilledMidSaveIsDropped) {
    writeBytes(table(), scoreTable("Zo\xE9", 300));
    LockHolder other(table());
    ASSERT_TRUE(other.holds());
    other.kill();
    // The holder's process has ended by now. Its unfinished turn must neither block this save nor
    // leave a file beside the table.
    saveBestTimes(m_folder.path(), tableOf(scoreTable("Hugo", 10)));
    EXPECT_EQ(readBytes(table()), scoreTable("Hugo", 10));
    EXPECT_EQ(m_folder.names(), std::vector<std::wstring>{L"score.txt"});
}

// A lock file of older drills, or one a pupil planted and holds open and locked, is a
// file like any other beside the table: saves pass it by and leave it alone.
TEST_F(FileLockOnWindows, PlantedLockFileBesideTheTableIsIgnored) {
    const auto planted = m_folder.path() / L"score.txt.lock";
    writeBytes(planted, "4242\r\nposte-12\r\n");
    // A share mode of 0 makes any attempt to open the planted file fail, so a save that relied on
    // it could not succeed.
    const HANDLE held = ::CreateFileW(planted.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // Offset 0 is the file's first byte. Together with the byte at kLockOffset, both likely places
    // for a lock are taken.
    OVERLAPPED first{};
    OVERLAPPED beyond{};
    beyond.Offset = kLockOffset;
    ASSERT_NE(::LockFileEx(held, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &first), 0);
    ASSERT_NE(::LockFileEx(held, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &beyond), 0);
    saveBestTimes(m_folder.path(), tableOf(scoreTable("Hugo", 10)));
    ::CloseHandle(held);
    EXPECT_EQ(readBytes(table()), scoreTable("Hugo", 10));
    EXPECT_EQ(readBytes(planted), "4242\r\nposte-12\r\n");
}

TEST_F(FileLockOnWindows, LinkPlantedAsTheTableIsRefused) {
    writeBytes(m_folder.path() / L"autre.txt", "ne pas toucher");
    if (!makeSymbolicLink(table(), m_folder.path() / L"autre.txt")) {
        GTEST_SKIP() << "this system makes no symbolic link here";
    }
    EXPECT_THROW(FileLock(table(), "score.txt", kShortWait), VelinorError);
    // Neither the lock nor its refusal may touch the file behind the link.
    EXPECT_EQ(readBytes(m_folder.path() / L"autre.txt"), "ne pas toucher");
}

TEST_F(FileLockOnWindows, ReadOnlyTableIsRefusedAtOnce) {
    writeBytes(table(), "Zo\xE9\r\n");
    ::SetFileAttributesW(table().c_str(), FILE_ATTRIBUTE_READONLY);
    // A read-only table will not become writable by waiting; a refusal retried like a busy lock
    // would take ten seconds here.
    EXPECT_THROW(FileLock(table(), "score.txt", FileLock::Timing{10s}), VelinorError);
}

TEST_F(FileLockOnWindows, FolderWhereNothingCanBeMadeIsReportedAtOnce) {
    EXPECT_THROW(
        FileLock(m_folder.path() / L"absent" / L"score.txt", "score.txt", FileLock::Timing{10s}),
        VelinorError);
}

} // namespace
} // namespace velinor
