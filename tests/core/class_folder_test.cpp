#include "core/files/class_folder.h"

#include "core/drill/best_times.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"

#include "other_user.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace velinor {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> tableOf(int time) {
    std::vector<std::string> lines(15, "prof");
    lines.resize(30, std::to_string(time));
    return lines;
}

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One pupil's record, saved by that pupil's drill; 0 when saved, 1 when refused.
int saveRecordAs(const OtherUser& pupil, const fs::path& folder, int row, int time) {
    return runAs(pupil, [&] {
        try {
            BestTimesTable mine = loadBestTimes(folder);
            recordBestTime(mine, row, "eleve" + std::to_string(row), time);
            saveBestTimes(folder, mine);
        } catch (const VelinorError&) {
            return 1;
        }
        return 0;
    });
}

struct FolderLayout {
    const char* name;
    unsigned folderMode;
    unsigned scoreMode;
    bool pupilsCanSave;
};

class ClassFolderFaults : public ::testing::TestWithParam<FolderLayout> {
protected:
    TestFolder m_dir{"velinor-class-"};
};

TEST_P(ClassFolderFaults, ReportsAFolderPupilsCannotSaveIn) {
    std::ofstream(m_dir.path() / kScoreFileName, std::ios::binary) << joinLinesCrLf(tableOf(600));
    fs::permissions(m_dir.path() / kScoreFileName, fs::perms(GetParam().scoreMode));
    ASSERT_EQ(::chmod(m_dir.path().c_str(), GetParam().folderMode), 0);
    EXPECT_EQ(classFolderFaults(m_dir.path()).empty(), GetParam().pupilsCanSave);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ClassFolderFaults,
    ::testing::Values(FolderLayout{"OneUsersFolder", 0755, 0644, true},
                      FolderLayout{"GroupFolderWithTheSetgidBit", 02770, 0660, true},
                      FolderLayout{"GroupFolderReadableByAll", 02775, 0664, true},
                      FolderLayout{"OpenFolderAndOpenTable", 0777, 0666, true},
                      FolderLayout{"StickyOpenFolder", 01777, 0666, false},
                      FolderLayout{"StickyGroupFolder", 03770, 0660, false},
                      FolderLayout{"TableOnlyItsOwnerMayWrite", 02770, 0640, false},
                      FolderLayout{"FolderOnlyItsOwnerMayWrite", 0755, 0666, false},
                      FolderLayout{"TableForTheGroupFolderForOthers", 0757, 0660, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClassFolder, StickyFolderIsRefusedAtStartSayingWhatToDoAndTheTableIsKept) {
    if (!canActAsOthers()) {
        GTEST_SKIP() << "needs a table of another user: run as root";
    }
    const TestFolder dir("velinor-class-");
    const fs::path score = dir.path() / kScoreFileName;
    std::ofstream(score, std::ios::binary) << joinLinesCrLf(tableOf(600));
    ASSERT_EQ(::chmod(score.c_str(), 0666), 0);
    ASSERT_EQ(::chown(score.c_str(), kPupilA, kPupilA), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);
    const std::string before = bytesOf(score);

    const int atStart = runAs({kPupilB, kPupilB, {}}, [&] {
        try {
            requireSaveableFolder(dir.path());
        } catch (const VelinorError& error) {
            const std::string text = error.what();
            return text.find("score.txt") != std::string::npos &&
                           text.find("2770") != std::string::npos
                       ? 0
                       : 2;
        }
        return 1;
    });
    EXPECT_EQ(atStart, 0);
    EXPECT_EQ(saveRecordAs({kPupilB, kPupilB, {}}, dir.path(), 1, 10), 1);
    EXPECT_EQ(bytesOf(score), before);
    // The owner of the table is not refused: the folder works for that one user.
    EXPECT_EQ(runAs({kPupilA, kPupilA, {}},
                    [&] {
                        requireSaveableFolder(dir.path());
                        return 0;
                    }),
              0);
}

TEST(ClassFolder, GroupFolderWithTheSetgidBitTakesEveryPupilsRecord) {
    if (!canActAsOthers()) {
        GTEST_SKIP() << "needs pupils of a class group: run as root";
    }
    const TestFolder dir("velinor-class-");
    const fs::path score = dir.path() / kScoreFileName;
    std::ofstream(score, std::ios::binary) << joinLinesCrLf(tableOf(600));
    ASSERT_EQ(::chown(score.c_str(), 0, kClassGroup), 0);
    ASSERT_EQ(::chmod(score.c_str(), 0660), 0);
    ASSERT_EQ(::chown(dir.path().c_str(), 0, kClassGroup), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 02770), 0);
    ASSERT_TRUE(classFolderFaults(dir.path()).empty());

    const OtherUser ana{kPupilA, kPupilA, {kClassGroup}};
    const OtherUser bob{kPupilB, kPupilB, {kClassGroup}};
    EXPECT_EQ(runAs(ana,
                    [&] {
                        requireSaveableFolder(dir.path());
                        return 0;
                    }),
              0);
    EXPECT_EQ(saveRecordAs(ana, dir.path(), 1, 10), 0);
    EXPECT_EQ(saveRecordAs(bob, dir.path(), 2, 20), 0);
    EXPECT_EQ(saveRecordAs(ana, dir.path(), 3, 30), 0);
    const auto lines = loadBestTimes(dir.path()).lines;
    EXPECT_EQ(lines[0], "eleve1");
    EXPECT_EQ(lines[1], "eleve2");
    EXPECT_EQ(lines[2], "eleve3");
    struct stat info {};
    ASSERT_EQ(::stat(score.c_str(), &info), 0);
    EXPECT_EQ(info.st_gid, kClassGroup);
    EXPECT_EQ(info.st_mode & 07777, 0660u);
    EXPECT_TRUE(classFolderFaults(dir.path()).empty());
}

} // namespace
} // namespace velinor
