#include "core/best_times.h"
#include "core/file_lock.h"
#include "core/text_lines.h"
#include "core/velinor_error.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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
    lines.push_back("kept");
    return lines;
}

Lines with(Lines lines, int row, const std::string& holder, const std::string& time) {
    lines[static_cast<std::size_t>(row - 1)] = holder;
    lines[static_cast<std::size_t>(row - 1 + kScoreRows)] = time;
    return lines;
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
                      MergeCase{"LinesAfterTheTableComeFromTheFile", with(table(600), 16, "x", "y"),
                                table(600), with(table(600), 16, "x", "y")},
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
                    recordBestTime(mine, row, holder, firstTime - i);
                    mine = saveBestTimes(m_folder, mine);
                }
            } catch (const VelinorError&) {
                _exit(1);
            }
            _exit(0);
        }
        return child;
    }

    static int waitFor(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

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
    EXPECT_EQ(loadBestTimes(m_folder).lines, with(table(100000), 3, "Ana", "4941"));
}

TEST_F(SharedScore, RecordIsSavedOverARecordMadeMeanwhileOnAnotherFamily) {
    BestTimesTable mine = loadBestTimes(m_folder);
    std::ofstream(score(), std::ios::binary | std::ios::trunc)
        << joinLinesCrLf(with(table(100000), 5, "Bob", "30"));
    recordBestTime(mine, 4, "Ana", 20);
    const BestTimesTable written = saveBestTimes(m_folder, mine);
    const Lines expected = with(with(table(100000), 5, "Bob", "30"), 4, "Ana", "20");
    EXPECT_EQ(written.lines, expected);
    EXPECT_EQ(loadBestTimes(m_folder).lines, expected);
}

TEST_F(SharedScore, LockOfAProcessThatEndedIsTakenOver) {
    const pid_t gone = fork();
    if (gone == 0) {
        _exit(0);
    }
    waitFor(gone);
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    std::ofstream(lock(), std::ios::binary) << gone << "\n" << host << "\n";
    BestTimesTable mine = loadBestTimes(m_folder);
    recordBestTime(mine, 1, "Ana", 10);
    EXPECT_EQ(saveBestTimes(m_folder, mine).lines, with(table(100000), 1, "Ana", "10"));
    EXPECT_FALSE(fs::exists(lock()));
}

TEST_F(SharedScore, OldLockOfAnotherHostIsTakenOver) {
    std::ofstream(lock(), std::ios::binary) << "12345\nautre-poste\n";
    fs::last_write_time(lock(), fs::file_time_type::clock::now() - std::chrono::minutes(5));
    BestTimesTable mine = loadBestTimes(m_folder);
    recordBestTime(mine, 1, "Ana", 10);
    EXPECT_EQ(saveBestTimes(m_folder, mine).lines, with(table(100000), 1, "Ana", "10"));
    EXPECT_FALSE(fs::exists(lock()));
}

TEST_F(SharedScore, LockOfALiveOwnerMakesTheOtherWaitThenGiveUpWithTheError) {
    const FileLock held(lock(), "score.txt");
    try {
        const FileLock second(lock(), "score.txt", {std::chrono::milliseconds(150)});
        FAIL() << "a held lock was taken twice";
    } catch (const VelinorError& error) {
        EXPECT_STREQ(error.what(), "Ne peut cr\xE9"
                                   "er le fichier score.txt");
    }
    EXPECT_TRUE(fs::exists(lock()));
}

TEST_F(SharedScore, FreshLockOfAnotherHostIsRespected) {
    std::ofstream(lock(), std::ios::binary) << "12345\nautre-poste\n";
    EXPECT_THROW(FileLock(lock(), "score.txt", {std::chrono::milliseconds(150)}), VelinorError);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(std::ifstream(lock()).rdbuf()), {}),
              "12345\nautre-poste\n");
}

} // namespace
} // namespace velinor
