/*
 * Checks that several drills, run by different users, can share one table of best times without
 * losing records or being held up. The merge rules are checked first on plain lines; then real
 * child processes save, hold the lock, get killed or swap files while the test saves too. Pipes
 * and exit statuses carry the children's progress back, since a failed expectation inside a child
 * would not reach the test process.
 */
#include "core/drill/best_times.h"
#include "core/files/file_lock.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"

#include "other_user.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <thread>

namespace velinor {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Holders "h1".."h15", every time `time`, and one line after the table.
Lines table(int time) {
    Lines lines;
    for (int row = 1; row <= kScoreRows; ++row) {
        lines.push_back("h" + std::to_string(row));
    }
    for (int row = 1; row <= kScoreRows; ++row) {
        lines.push_back(std::to_string(time));
    }
    // This thirty-first entry lies past the 30 lines of the table and shows whether a merge keeps
    // what follows it.
    lines.push_back("kept");
    return lines;
}

Lines with(Lines lines, int row, const std::string& holder, const std::string& time) {
    // Row r has its holder at index r - 1 and its time 15 further on. Row 16 works too and reaches
    // index 15, the time of row 1, and index 30, the line after the table. Row 0 would wrap to a
    // huge index.
    lines[static_cast<std::size_t>(row - 1)] = holder;
    lines[static_cast<std::size_t>(row - 1 + kScoreRows)] = time;
    return lines;
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct MergeCase {
    const char* name;
    Lines stored;
    Lines ours;
    Lines expected;
};

class MergeBestTimes : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeBestTimes, KeepsEveryRecordAndTheBetterTimeOfEachRow) {
    EXPECT_EQ(mergeBestTimes({GetParam().stored}, {GetParam().ours}).lines, GetParam().expected);
}

// Rows are merged one by one: a better time of ours wins, a tie keeps the stored holder. Row 16 in
// the case about lines after the table sets row 1's time to 500 and the last line to y, so both
// must come from the file. A time must be above zero to count: 900 beats the stored -5, while our
// 0 doesn't replace abc. A stored file of a single line is too short to merge, so ours is taken
// whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeBestTimes,
    ::testing::Values(MergeCase{"OurRecordOnAnUnchangedFile", table(600),
                                with(table(600), 2, "Ana", "50"), with(table(600), 2, "Ana", "50")},
                      MergeCase{"AnotherDrillsRecordOnAnotherFamilyIsKept",
                                with(table(600), 1, "Bob", "70"), with(table(600), 2, "Ana", "50"),
                                with(with(table(600), 1, "Bob", "70"), 2, "Ana", "50")},
                      MergeCase{"SameFamilyTheBetterStoredTimeWins",
                                with(table(600), 2, "Bob", "40"), with(table(600), 2, "Ana", "50"),
                                with(table(600), 2, "Bob", "40")},
                      MergeCase{"SameFamilyOurBetterTimeWins", with(table(600), 2, "Bob", "60"),
                                with(table(600), 2, "Ana", "50"), with(table(600), 2, "Ana", "50")},
                      MergeCase{"ATieKeepsTheStoredHolder", with(table(600), 2, "Bob", "50"),
                                with(table(600), 2, "Ana", "50"), with(table(600), 2, "Bob", "50")},
                      MergeCase{"LinesAfterTheTableComeFromTheFile", with(table(600), 16, "500", "y"),
                                table(600), with(table(600), 16, "500", "y")},
                      MergeCase{"AStoredTimeThatIsNoRecordIsBeaten",
                                with(with(table(600), 1, "Bob", "-5"), 2, "Eve", "abc"),
                                with(with(table(600), 1, "Ana", "900"), 2, "Zoé", "0"),
                                with(with(table(600), 1, "Ana", "900"), 2, "Eve", "abc")},
                      MergeCase{"AShortStoredFileIsReplacedByOurs", Lines{"old"},
                                with(table(600), 3, "Ana", "9"), with(table(600), 3, "Ana", "9")}),
    [](const auto& info) { return std::string(info.param.name); });

class SharedScore : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(score(), std::ios::binary) << joinLinesCrLf(table(100000));
    }
    fs::path score() const { return m_folder / "score.txt"; }
    fs::path lock() const { return m_folder / "score.txt.lock"; }

    // A drill started before any of its records: each save beats its previous one.
    pid_t startSaver(int row, const std::string& holder, int firstTime, int saves) const {
        const pid_t child = fork();
        if (child == 0) {
            BestTimesTable mine = loadBestTimes(m_folder);
            try {
                for (int i = 0; i < saves; ++i) {
                    // The time drops by one second a turn, so 60 saves from 5000 end at 5000 - 59
                    // = 4941.
                    recordBestTime(mine, row, holder, firstTime - i);
                    mine = saveBestTimes(m_folder, mine);
                }
            } catch (const VelinorError&) {
                // _exit ends the child without running the destructors and exit handlers copied
                // from the test process, which belong to the parent.
                _exit(1);
            }
            _exit(0);
        }
        return child;
    }

    static int waitFor(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        // -1 marks a child ended by a signal, so a crash can't pass for exit status 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Must stay declared before m_folder, which is initialised from it.
    TestFolder m_dir{"velinor-shared-"};
    const fs::path m_folder = m_dir.path();
};

TEST_F(SharedScore, TwoDrillsOnDifferentFamiliesBothKeepTheirRecords) {
    const pid_t ana = startSaver(1, "Ana", 5000, 60);
    const pid_t bob = startSaver(2, "Bob", 7000, 60);
    EXPECT_EQ(waitFor(ana), 0);
    EXPECT_EQ(waitFor(bob), 0);
    const Lines stored = loadBestTimes(m_folder).lines;
    EXPECT_EQ(stored, with(with(table(100000), 1, "Ana", "4941"), 2, "Bob", "6941"));
    EXPECT_FALSE(fs::exists(lock()));
}

TEST_F(SharedScore, TwoDrillsOnTheSameFamilyTheBetterTimeWins) {
    const pid_t ana = startSaver(3, "Ana", 5000, 60);
    const pid_t bob = startSaver(3, "Bob", 5030, 60);
    EXPECT_EQ(waitFor(ana), 0);
    EXPECT_EQ(waitFor(bob), 0);
    // Bob's best is 5030 - 59 = 4971, so Ana's 4941 must stand whichever child finishes last.
    EXPECT_EQ(loadBestTimes(m_folder).lines, with(table(100000), 3, "Ana", "4941"));
}

TEST_F(SharedScore, RecordIsSavedOverARecordMadeMeanwhileOnAnotherFamily) {
    BestTimesTable mine = loadBestTimes(m_folder);
    // Written straight to the file after mine was loaded, so Bob's row is unknown to mine and can
    // reach the result only through the merge.
    std::ofstream(score(), std::ios::binary | std::ios::trunc)
        << joinLinesCrLf(with(table(100000), 5, "Bob", "30"));
    recordBestTime(mine, 4, "Ana", 20);
    const BestTimesTable written = saveBestTimes(m_folder, mine);
    const Lines expected = with(with(table(100000), 5, "Bob", "30"), 4, "Ana", "20");
    EXPECT_EQ(written.lines, expected);
    EXPECT_EQ(loadBestTimes(m_folder).lines, expected);
}

// What a crashed drill of the old kind, or a pupil, may leave beside the table under
// the name a lock file once had; the lock lives on the table itself now, so none of it
// may hold a save up.
struct PlantedLock {
    const char* name;
    std::function<void(const fs::path& lock)> plant;
};

// SharedScore already derives from ::testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PlantedLockBeside : public SharedScore, public ::testing::WithParamInterface<PlantedLock> {};

TEST_P(PlantedLockBeside, NeverBlocksTheSaveOfAnotherUser) {
    // A sticky folder everybody may write, as /tmp: nobody may remove another's lock.
    fs::permissions(m_folder, fs::perms(01777));
    GetParam().plant(lock());
    if (canActAsOthers()) {
        // lchown changes the owner of the planted entry itself. chown would follow a symbolic
        // link, failing on the dangling one and changing the table's owner through the other.
        ASSERT_EQ(::lchown(lock().c_str(), kPupilA, kPupilA), 0);
        ASSERT_EQ(::chown(score().c_str(), kPupilB, kPupilB), 0);
    }
    // Where the test can act as other users, pupil B owns the table but not the planted name, so
    // in the sticky folder the save has no right to remove that name and must succeed beside it.
    const int status = runAs({kPupilB, kPupilB, {}}, [&] {
        BestTimesTable mine = loadBestTimes(m_folder);
        recordBestTime(mine, 1, "Ana", 10);
        try {
            saveBestTimes(m_folder, mine);
        } catch (const VelinorError&) {
            return 1;
        }
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(loadBestTimes(m_folder).lines, with(table(100000), 1, "Ana", "10"));
    std::error_code ec;
    // symlink_status looks at the link itself; a plain exists would follow the dangling link and
    // find nothing.
    EXPECT_TRUE(fs::exists(fs::symlink_status(lock(), ec))) << "a planted name is left alone";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlantedLockBeside,
    ::testing::Values(
        PlantedLock{"StaleLockOfAKilledDrill",
                    [](const fs::path& lock) {
                        std::ofstream(lock, std::ios::binary) << "999999\nautre-poste\n";
                    }},
        PlantedLock{"LivePidAndATimeInTheFuture",
                    [](const fs::path& lock) {
                        char host[256] = {};
                        gethostname(host, sizeof host - 1);
                        // Process 1 exists on a running system and the host name is this
                        // machine's, so a check for a dead owner would find this one alive; the
                        // date a year ahead would defeat a check by age.
                        std::ofstream(lock, std::ios::binary) << "1\n" << host << "\n";
                        fs::last_write_time(lock, fs::file_time_type::clock::now() +
                                                      std::chrono::hours(24 * 365));
                    }},
        PlantedLock{"SymlinkToNowhere",
                    [](const fs::path& lock) { fs::create_symlink("/nonexistent/lock", lock); }},
        PlantedLock{"SymlinkToTheTable",
                    [](const fs::path& lock) { fs::create_symlink("score.txt", lock); }},
        PlantedLock{"Folder",
                    [](const fs::path& lock) {
                        fs::create_directory(lock);
                        std::ofstream(lock / "inside", std::ios::binary) << "x";
                    }},
        PlantedLock{"Fifo",
                    [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A drill of another user holding the table's lock, until it is told to end or killed.
class LockHolder {
public:
    // Returns once the child has the lock: the child writes a byte to m_ready after taking it,
    // then blocks on m_go until it is released or killed. The parent's read therefore puts the two
    // processes in order without a delay.
    explicit LockHolder(
        const fs::path& table,
        std::function<void(const fs::path&)> whileHeld = [](const fs::path&) {})
        : m_whileHeld(std::move(whileHeld)) {
        if (::pipe(m_ready) != 0 || ::pipe(m_go) != 0) {
            throw std::runtime_error("pipe");
        }
        m_child = startAs({kPupilA, kPupilA, {}}, [&] {
            try {
                // held lives to the end of the try block, so m_whileHeld runs while the lock is
                // still taken.
                const FileLock held(table, "score.txt", {std::chrono::milliseconds(2000)});
                char byte = 'x';
                [[maybe_unused]] const auto told = ::write(m_ready[1], &byte, 1);
                [[maybe_unused]] const auto heard = ::read(m_go[0], &byte, 1);
                m_whileHeld(table);
            } catch (const VelinorError&) {
                return 1;
            }
            return 0;
        });
        char byte = 0;
        m_locked = ::read(m_ready[0], &byte, 1) == 1;
    }
    ~LockHolder() {
        // Skipped after release() or kill(), which set m_child to -1: passing -1 to the system's
        // kill would signal every process this user may signal.
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            waitForChild(m_child);
        }
        for (const int fd : {m_ready[0], m_ready[1], m_go[0], m_go[1]}) {
            ::close(fd);
        }
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool locked() const { return m_locked; }
    // Lets the holder do its work under the lock and end; returns its exit status.
    int release() {
        char byte = 'x';
        [[maybe_unused]] const auto told = ::write(m_go[1], &byte, 1);
        const int status = waitForChild(m_child);
        m_child = -1;
        return status;
    }
    // SIGKILL leaves the child no chance to run FileLock's destructor. Waiting for its end means
    // its descriptors are closed before the test goes on.
    void kill() {
        ::kill(m_child, SIGKILL);
        waitForChild(m_child);
        m_child = -1;
    }

private:
    std::function<void(const fs::path&)> m_whileHeld;
    int m_ready[2] = {-1, -1};
    int m_go[2] = {-1, -1};
    pid_t m_child = -1;
    bool m_locked = false;
};

TEST_F(SharedScore, LockOfALiveOwnerMakesTheOtherWaitThenGiveUpWithTheError) {
    // The holder may run as another user, who must be able to open the table.
    fs::permissions(score(), fs::perms(0666));
    LockHolder other(score());
    ASSERT_TRUE(other.locked());
    try {
        const FileLock second(score(), "score.txt", {std::chrono::milliseconds(150)});
        FAIL() << "a held lock was taken twice";
    } catch (const VelinorError& error) {
        // The literal is split because the e after \xE9 is a hex digit and would be read as part
        // of the escape.
        EXPECT_STREQ(error.what(), "Ne peut cr\xE9"
                                   "er le fichier score.txt");
    }
    // Read while the other process still holds the lock: loading doesn't wait for it.
    EXPECT_EQ(loadBestTimes(m_folder).lines, table(100000));
    EXPECT_EQ(other.release(), 0);
    EXPECT_NO_THROW(FileLock(score(), "score.txt", {std::chrono::milliseconds(150)}));
}

TEST_F(SharedScore, LockOfAKilledDrillIsLetGoByTheKernel) {
    fs::permissions(score(), fs::perms(0666));
    LockHolder other(score());
    ASSERT_TRUE(other.locked());
    EXPECT_THROW(FileLock(score(), "score.txt", {std::chrono::milliseconds(100)}), VelinorError);
    other.kill();
    BestTimesTable mine = loadBestTimes(m_folder);
    recordBestTime(mine, 1, "Ana", 10);
    EXPECT_EQ(saveBestTimes(m_folder, mine).lines, with(table(100000), 1, "Ana", "10"));
    EXPECT_FALSE(fs::exists(lock()));
}

// The next save removes what killed saves left, however recent, and never the new table
// of a save in flight, which it waits for under the lock.
TEST_F(SharedScore, TheNextSaveSweepsTheTemporariesOfKilledSavesOnly) {
    writeBytes(m_folder / ".score.txt.tue0000001.tmp", "moiti");
    writeBytes(m_folder / ".score.txt.tue0000002.tmp", "");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t saver = fork();
    if (saver == 0) {
        // The exit status tells the failures apart: 1 if the lock wasn't taken, 2 if the rename
        // failed, as it would with the temporary swept away.
        int status = 1;
        try {
            const FileLock lock(score(), "score.txt");
            const fs::path live = m_folder / ".score.txt.envol0001.tmp";
            writeBytes(live, joinLinesCrLf(with(table(100000), 1, "Bob", "20")));
            [[maybe_unused]] const auto said = write(ready[1], "x", 1);
            // Gives the parent time to reach its save and wait. If that save swept before it had
            // the lock, the live temporary would vanish and the rename below would fail.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // The rename puts a new file under the table's name, so the waiting save must merge
            // with this one to keep Bob's row.
            status = rename(live.c_str(), score().c_str()) == 0 ? 0 : 2;
        } catch (const VelinorError&) {
        }
        _exit(status);
    }
    char seen = 0;
    // Blocks until the child holds the lock and has its temporary in place.
    ASSERT_EQ(read(ready[0], &seen, 1), 1);
    BestTimesTable mine = loadBestTimes(m_folder);
    recordBestTime(mine, 2, "Ana", 30);
    saveBestTimes(m_folder, mine);
    EXPECT_EQ(waitFor(saver), 0);
    EXPECT_EQ(loadBestTimes(m_folder).lines,
              with(with(table(100000), 1, "Bob", "20"), 2, "Ana", "30"));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_folder)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"score.txt"});
    close(ready[0]);
    close(ready[1]);
}

TEST_F(SharedScore, LinkSwappedInUnderTheLockLeaksNoPrivateFile) {
    if (!canActAsOthers()) {
        GTEST_SKIP() << "needs a pupil other than the victim: run as root";
    }
    // The victim's private file, in a folder only the victim may enter.
    const fs::path privateFolder = m_folder / "prive";
    fs::create_directory(privateFolder);
    fs::permissions(privateFolder, fs::perms(0700));
    std::string secret;
    // Forty lines are more than a table has, so length alone would not stop this file from being
    // taken for one.
    for (int i = 0; i < 40; ++i) {
        secret += "secret " + std::to_string(i) + "\r\n";
    }
    std::ofstream(privateFolder / "journal.txt", std::ios::binary) << secret;
    fs::permissions(privateFolder / "journal.txt", fs::perms(0600));
    // Without the sticky bit, the other pupil may rename over a table it doesn't own.
    fs::permissions(m_folder, fs::perms(0777));
    fs::permissions(score(), fs::perms(0666));

    // The swap is one rename, so that the table's name never goes missing meanwhile.
    LockHolder attacker(score(), [&](const fs::path& table) {
        // Pupil A can link to a file it can't read, whereas the save runs with the test's own
        // rights and could read through the link.
        fs::create_symlink(privateFolder / "journal.txt", m_folder / "lien");
        fs::rename(m_folder / "lien", table);
    });
    ASSERT_TRUE(attacker.locked());
    BestTimesTable mine = loadBestTimes(m_folder);
    recordBestTime(mine, 1, "Ana", 10);
    // The save blocks on the lock, so it runs in its own thread while this one tells the holder to
    // go on.
    auto victim = std::async(std::launch::async, [&] { return saveBestTimes(m_folder, mine); });
    // Whether the victim waits already or comes later, it must meet the link the same way.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(attacker.release(), 0);
    EXPECT_THROW(victim.get(), VelinorError);
    // The link still stands, so the save put no new table in its place.
    EXPECT_TRUE(fs::is_symlink(score()));
    for (const auto& entry : fs::recursive_directory_iterator(m_folder)) {
        // The type is that of the entry itself, which leaves out the link: reading through it
        // would find the secret where it belongs.
        if (entry.symlink_status().type() == fs::file_type::regular &&
            entry.path() != privateFolder / "journal.txt") {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            EXPECT_EQ(bytes.find("secret"), std::string::npos) << entry.path();
        }
    }
    // The failed save must not have changed the mode of the file behind the link either.
    EXPECT_EQ(fs::status(privateFolder / "journal.txt").permissions(), fs::perms(0600));
}

} // namespace
} // namespace velinor
