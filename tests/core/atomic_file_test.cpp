#include "core/files/atomic_file.h"

#include "core/drill/best_times.h"
#include "core/text/velinor_error.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace velinor {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs `body` in a child process that has given up the super-user's rights, the way a
// pupil's drill runs; its result is the child's exit status.
int runAsNobody(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
            _exit(99);
        }
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

class AtomicFile : public ::testing::Test {
protected:
    fs::path score() const { return m_folder / "score.txt"; }

    std::vector<std::string> namesIn(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    void expectRefused(const fs::path& target) const {
        try {
            writeFileAtomically(target, "new\r\n", "score.txt");
            FAIL() << "no error raised";
        } catch (const VelinorError& error) {
            EXPECT_STREQ(error.what(), "Ne peut cr\xE9"
                                       "er le fichier score.txt");
        }
    }

    TestFolder m_dir{"velinor-atomic-"};
    const fs::path m_folder = m_dir.path();
};

struct PlantedCase {
    const char* name;
    std::function<void(const fs::path& planted, const fs::path& victim)> plant;
};

class PlantedTemporary : public AtomicFile, public ::testing::WithParamInterface<PlantedCase> {};

TEST_P(PlantedTemporary, NeitherBlocksNorRedirectsTheSave) {
    const fs::path victim = m_folder / "devoir.txt";
    writeBytes(victim, "my homework\n");
    writeBytes(score(), "old\r\n");
    GetParam().plant(m_folder / "score.txt.tmp", victim);
    writeFileAtomically(score(), "new\r\n", "score.txt");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(score())));
    EXPECT_EQ(bytesOf(score()), "new\r\n");
    EXPECT_EQ(bytesOf(victim), "my homework\n");
    EXPECT_EQ(namesIn(m_folder),
              (std::vector<std::string>{"devoir.txt", "score.txt", "score.txt.tmp"}));
}

INSTANTIATE_TEST_SUITE_P(
    Planted, PlantedTemporary,
    ::testing::Values(PlantedCase{"SymlinkToAnotherFile",
                                  [](const fs::path& planted, const fs::path& victim) {
                                      fs::create_symlink(victim, planted);
                                  }},
                      PlantedCase{"Folder", [](const fs::path& planted,
                                               const fs::path&) { fs::create_directory(planted); }},
                      PlantedCase{"ReadOnlyFileOfAnotherUser",
                                  [](const fs::path& planted, const fs::path&) {
                                      writeBytes(planted, "stray\n");
                                      fs::permissions(planted, fs::perms::owner_read);
                                      [[maybe_unused]] const int ignored =
                                          chown(planted.c_str(), kNobody, kNobody);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AtomicFile, SymlinkMadeByTheCallerIsWrittenThroughAndStaysALink) {
    fs::create_directory(m_folder / "shared");
    writeBytes(m_folder / "shared" / "score.txt", "old\r\n");
    fs::create_symlink("shared/score.txt", score());
    writeFileAtomically(score(), "new\r\n", "score.txt");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(score())));
    EXPECT_EQ(bytesOf(m_folder / "shared" / "score.txt"), "new\r\n");
    EXPECT_EQ(namesIn(m_folder / "shared"), (std::vector<std::string>{"score.txt"}));
}

TEST_F(AtomicFile, SymlinkPlantedByAnotherUserIsRefusedAndItsTargetKept) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only the super-user can make a link owned by another user";
    }
    const fs::path victim = m_folder / "devoir.txt";
    writeBytes(victim, "my homework\n");
    fs::create_symlink(victim, score());
    ASSERT_EQ(lchown(score().c_str(), kNobody, kNobody), 0);
    expectRefused(score());
    EXPECT_EQ(bytesOf(victim), "my homework\n");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(score())));
}

TEST_F(AtomicFile, DanglingSymlinkIsRefused) {
    fs::create_symlink(m_folder / "nowhere.txt", score());
    expectRefused(score());
    EXPECT_FALSE(fs::exists(m_folder / "nowhere.txt"));
}

TEST_F(AtomicFile, HardLinkedFileIsRefusedAndBothNamesKept) {
    writeBytes(score(), "shared\r\n");
    fs::create_hard_link(score(), m_folder / "other.txt");
    expectRefused(score());
    EXPECT_EQ(bytesOf(score()), "shared\r\n");
    EXPECT_EQ(fs::hard_link_count(score()), 2u);
}

TEST_F(AtomicFile, FolderOrFifoInPlaceOfTheFileIsRefused) {
    fs::create_directory(score());
    expectRefused(score());
    EXPECT_TRUE(fs::is_directory(score()));
    ASSERT_EQ(mkfifo((m_folder / "fifo.txt").c_str(), 0600), 0);
    expectRefused(m_folder / "fifo.txt");
}

TEST_F(AtomicFile, PermissionBitsAreKept) {
    for (const auto mode : {fs::perms(0666), fs::perms(0640), fs::perms(0604)}) {
        writeBytes(score(), "old\r\n");
        fs::permissions(score(), mode);
        writeFileAtomically(score(), "new\r\n", "score.txt");
        EXPECT_EQ(fs::status(score()).permissions(), mode);
        EXPECT_EQ(bytesOf(score()), "new\r\n");
    }
}

TEST_F(AtomicFile, FileTheCallerMayNotWriteIsLeftByteForByte) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs a file owned by another user: run as root, the test drops "
                        "to nobody itself";
    }
    // Root's 0644 file in a folder everybody may write: the folder would let a pupil
    // replace it, the file's owner says no.
    fs::permissions(m_folder, fs::perms::all);
    writeBytes(score(), "teacher\r\n");
    fs::permissions(score(), fs::perms(0644));
    const int status = runAsNobody([&] {
        try {
            saveBestTimes(m_folder, {std::vector<std::string>(30, "pupil")});
        } catch (const VelinorError& error) {
            return std::string(error.what()) == "Ne peut cr\xE9"
                                                "er le fichier score.txt"
                       ? 0
                       : 2;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(bytesOf(score()), "teacher\r\n");
    EXPECT_EQ(namesIn(m_folder), (std::vector<std::string>{"score.txt"}));
}

TEST_F(AtomicFile, FolderThatRefusesTheTemporaryLeavesTheFileAndNoStrayName) {
    // A file anyone may write in a folder the saver may not write: the write bits say
    // yes, the folder says no.
    const fs::path sub = m_folder / "sub";
    fs::create_directory(sub);
    writeBytes(sub / "score.txt", "old\r\n");
    fs::permissions(sub / "score.txt", fs::perms(0666));
    if (geteuid() == 0) {
        fs::permissions(sub, fs::perms(0755));
        const int status = runAsNobody([&] {
            try {
                writeFileAtomically(sub / "score.txt", "new\r\n", "score.txt");
            } catch (const VelinorError&) {
                return 0;
            }
            return 1;
        });
        EXPECT_EQ(status, 0);
    } else {
        fs::permissions(sub, fs::perms(0555));
        expectRefused(sub / "score.txt");
        fs::permissions(sub, fs::perms(0755));
    }
    EXPECT_EQ(bytesOf(sub / "score.txt"), "old\r\n");
    EXPECT_EQ(namesIn(sub), (std::vector<std::string>{"score.txt"}));
}

TEST_F(AtomicFile, StrayTemporariesOfKilledSavesAreRemovedOnceOld) {
    writeBytes(score(), "old\r\n");
    writeBytes(m_folder / ".score.txt.killed0001.tmp", "half");
    writeBytes(m_folder / ".score.txt.recent0001.tmp", "half");
    writeBytes(m_folder / "notes.txt", "mine");
    fs::last_write_time(m_folder / ".score.txt.killed0001.tmp",
                        fs::file_time_type::clock::now() - std::chrono::minutes(5));
    fs::last_write_time(m_folder / "notes.txt",
                        fs::file_time_type::clock::now() - std::chrono::minutes(5));
    removeStrayTemporaries(score(), std::chrono::minutes(1));
    EXPECT_EQ(namesIn(m_folder),
              (std::vector<std::string>{".score.txt.recent0001.tmp", "notes.txt", "score.txt"}));
}

} // namespace
} // namespace velinor
