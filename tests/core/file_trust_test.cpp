#include "core/files/file_trust.h"

#include "core/bank/accepted_forms.h"
#include "core/bank/question_bank.h"
#include "core/drill/best_times.h"
#include "core/files/class_folder.h"
#include "core/files/class_folder_init.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"

#include "other_user.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace velinor {
namespace {

namespace fs = std::filesystem;

const OtherUser kAna{kPupilA, kPupilA, {kClassGroup}};
const OtherUser kBob{kPupilB, kPupilB, {kClassGroup}};

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

enum class Owner { Teacher, Pupil };

struct TrustCase {
    const char* name;
    unsigned folderMode;
    unsigned fileMode;
    Owner owner;
    bool trusted;
};

class FileTrust : public ::testing::TestWithParam<TrustCase> {
protected:
    TestFolder m_dir{"velinor-trust-"};
};

TEST_P(FileTrust, OnlyTheTeachersOwnFileWhereNobodyElseMayChangeItIsTrusted) {
    if (!canActAsOthers()) {
        GTEST_SKIP() << "needs files of a teacher and of a pupil: run as root";
    }
    const fs::path file = m_dir.path() / "formule.txt";
    writeBytes(file, "nom!code\r\n");
    const uid_t owner = GetParam().owner == Owner::Teacher ? kTeacher : kPupilA;
    ASSERT_EQ(::chown(file.c_str(), owner, kClassGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), GetParam().fileMode), 0);
    ASSERT_EQ(::chown(m_dir.path().c_str(), kTeacher, kClassGroup), 0);
    ASSERT_EQ(::chmod(m_dir.path().c_str(), GetParam().folderMode), 0);
    EXPECT_EQ(!whyOthersMayChange(file).has_value(), GetParam().trusted);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, FileTrust,
    ::testing::Values(TrustCase{"InitLayout", 02750, 0640, Owner::Teacher, true},
                      TrustCase{"TeachersOwnFolder", 0755, 0644, Owner::Teacher, true},
                      TrustCase{"OlderLayoutGroupFolder", 02770, 0640, Owner::Teacher, false},
                      TrustCase{"FileTheGroupMayWrite", 02750, 0660, Owner::Teacher, false},
                      TrustCase{"FileAnyoneMayWrite", 0755, 0646, Owner::Teacher, false},
                      TrustCase{"PupilsFileInTheTeachersFolder", 02750, 0640, Owner::Pupil, false},
                      TrustCase{"StickyGroupFolderTeachersFile", 03770, 0640, Owner::Teacher, true},
                      TrustCase{"StickyGroupFolderPupilsFile", 03770, 0640, Owner::Pupil, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileTrustOfLinks, ALinkToAFileInAFolderPupilsMayWriteIsNotTrusted) {
    const TestFolder dir("velinor-trust-");
    const fs::path open = dir.path() / "ouvert";
    fs::create_directory(open);
    ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
    writeBytes(open / "formule.txt", "nom!code\r\n");
    fs::create_symlink(open / "formule.txt", dir.path() / "formule.txt");
    EXPECT_TRUE(whyOthersMayChange(dir.path() / "formule.txt").has_value());
    EXPECT_FALSE(whyOthersMayChange(dir.path() / "absent.txt").has_value());
}

// A class folder as init makes it, its bank the teacher's.
class ClassFolderAttack : public ::testing::Test {
protected:
    void SetUp() override {
        if (!canActAsOthers()) {
            GTEST_SKIP() << "needs a teacher and pupils of a class group: run as root";
        }
        writeBytes(path("famille.txt"), "alcanes/V\r\n");
        writeBytes(path("formule.txt"), kFormulas);
        writeBytes(path("variantes.txt"), "propane!propane normal\r\n");
        for (const auto& entry : fs::directory_iterator(m_dir.path())) {
            ASSERT_EQ(::chown(entry.path().c_str(), kTeacher, kTeacher), 0);
        }
        ASSERT_EQ(::chown(m_dir.path().c_str(), kTeacher, kTeacher), 0);
    }

    fs::path path(const char* name) const { return m_dir.path() / name; }

    static constexpr const char* kFormulas = "nom!code\r\npropane!CH3_CH2_CH3V\r\n";
    TestFolder m_dir{"velinor-attack-"};
};

// What a pupil can do to each file of the folder: 0 when every attempt on a teacher's
// file was refused and the records stayed writable.
int plantEverything(const fs::path& folder) {
    int done = 0;
    for (const char* name : kTeacherFileNames) {
        const fs::path file = folder / name;
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0666);
        if (fd >= 0) {
            [[maybe_unused]] const auto written = ::write(fd, "x!propane\r\n", 11);
            ::close(fd);
            ++done;
        }
        const fs::path planted = folder / ("." + std::string(name) + ".plante");
        writeBytes(planted, "propane!x\r\n");
        if (::rename(planted.c_str(), file.c_str()) == 0) {
            ++done;
        }
        ::unlink(planted.c_str());
        if (::unlink(file.c_str()) == 0) {
            ++done;
        }
    }
    const fs::path records = recordsFolder(folder) / kScoreFileName;
    const int fd = ::open(records.c_str(), O_WRONLY | O_APPEND);
    if (fd < 0) {
        return 100;
    }
    ::close(fd);
    return done;
}

TEST_F(ClassFolderAttack, InInitsLayoutAPupilCanChangeNoTeachersFile) {
    const auto done = initClassFolder(m_dir.path(), std::to_string(kClassGroup));
    EXPECT_FALSE(done.empty());
    EXPECT_EQ(recordsFolder(m_dir.path()), m_dir.path() / "resultats");
    EXPECT_EQ(runAs(kAna, [&] { return plantEverything(m_dir.path()); }), 0);
    EXPECT_EQ(bytesOf(path("formule.txt")), kFormulas);
    EXPECT_EQ(bytesOf(path("variantes.txt")), "propane!propane normal\r\n");
    // Bob's drill takes the teacher's bank and forms.
    EXPECT_EQ(runAs(kBob,
                    [&] {
                        const QuestionBank bank = loadQuestionBank(m_dir.path());
                        const AcceptedForms forms = loadAcceptedForms(m_dir.path());
                        return bank.familyLabels.size() == 1 &&
                                       forms.accepts("propane", "propane normal") &&
                                       !forms.accepts("propane", "x")
                                   ? 0
                                   : 1;
                    }),
              0);
}

TEST_F(ClassFolderAttack, InTheOlderLayoutWhatAPupilPlantsIsRefusedInFrench) {
    ASSERT_EQ(::chown(m_dir.path().c_str(), kTeacher, kClassGroup), 0);
    ASSERT_EQ(::chmod(m_dir.path().c_str(), 02770), 0);
    for (const char* name : {"famille.txt", "formule.txt", "variantes.txt"}) {
        ASSERT_EQ(::chown(path(name).c_str(), kTeacher, kClassGroup), 0);
        ASSERT_EQ(::chmod(path(name).c_str(), 0640), 0);
    }
    // Every bank name made an answer to every question: "x" right for all.
    EXPECT_EQ(runAs(kAna,
                    [&] {
                        const fs::path planted = m_dir.path() / "mine";
                        writeBytes(planted, "propane!x\r\n");
                        return ::rename(planted.c_str(), path("variantes.txt").c_str()) == 0 ? 0
                                                                                             : 1;
                    }),
              0);
    const auto refused = [&](const std::function<void()>& load, const char* name) {
        return runAs(kBob, [&] {
            try {
                load();
            } catch (const VelinorError& error) {
                const std::string text = error.what();
                return text.starts_with("Le fichier " + std::string(name) +
                                        " n'est pas utilis\xE9") &&
                               text.find("velinor-tool init") != std::string::npos
                           ? 0
                           : 2;
            }
            return 1;
        });
    };
    EXPECT_EQ(refused([&] { loadAcceptedForms(m_dir.path()); }, "variantes.txt"), 0);
    // The teacher's own files are refused too: any pupil could replace them.
    EXPECT_EQ(refused([&] { loadQuestionBank(m_dir.path()); }, "famille.txt"), 0);
}

TEST_F(ClassFolderAttack, ADeletedTableIsMadeAgainForTheWholeGroup) {
    initClassFolder(m_dir.path(), std::to_string(kClassGroup));
    const fs::path score = recordsFolder(m_dir.path()) / kScoreFileName;
    EXPECT_EQ(runAs(kAna, [&] { return ::unlink(score.c_str()); }), 0);
    const auto save = [&](const OtherUser& pupil, int row) {
        return runAs(pupil, [&, row] {
            try {
                BestTimesTable mine = readBestTimesTable("");
                recordBestTime(mine, row, "eleve", 100 + row);
                saveBestTimes(recordsFolder(m_dir.path()), mine);
            } catch (const VelinorError&) {
                return 1;
            }
            return 0;
        });
    };
    ASSERT_EQ(save(kAna, 1), 0);
    struct stat info {};
    ASSERT_EQ(::stat(score.c_str(), &info), 0);
    EXPECT_EQ(info.st_gid, kClassGroup);
    EXPECT_EQ(info.st_mode & 0777, 0660u);
    // Bob is not locked out by Ana's new table.
    EXPECT_EQ(save(kBob, 2), 0);
    const auto lines = loadBestTimes(recordsFolder(m_dir.path())).lines;
    EXPECT_EQ(lines[15], "101");
    EXPECT_EQ(lines[16], "102");
}

// Ana writes the shared table as she likes: a name of 10 MB, times no series can beat as
// read by the older rule, and only 20 lines. Bob's drill reads it bounded and beats them.
TEST_F(ClassFolderAttack, AHostileTableFromAPupilIsReadBoundedAndItsTimesBeaten) {
    initClassFolder(m_dir.path(), std::to_string(kClassGroup));
    const fs::path records = recordsFolder(m_dir.path());
    ASSERT_EQ(runAs(kAna,
                    [&] {
                        std::vector<std::string> lines(15, "Ana");
                        lines[0] = std::string(10'000'000, 'A');
                        for (const char* time : {"-5", "0", "abc", ""}) {
                            lines.emplace_back(time);
                        }
                        lines.resize(20, "1");
                        writeBytes(records / kScoreFileName, joinLinesCrLf(lines));
                        return 0;
                    }),
              0);
    EXPECT_EQ(
        runAs(kBob,
              [&] {
                  BestTimesTable mine = loadBestTimes(records);
                  if (mine.lines.size() != static_cast<std::size_t>(kScoreLines) ||
                      mine.lines[0].size() != kMaxHolderLength) {
                      return 2;
                  }
                  for (int row = 1; row <= 4; ++row) {
                      if (!beatsBestTime(900, mine.lines[static_cast<std::size_t>(row + 14)])) {
                          return 3;
                      }
                      recordBestTime(mine, row, "Bob", 900);
                  }
                  // Row 6 was cut off the table: an empty record, beaten too.
                  if (!beatsBestTime(900, mine.lines[20])) {
                      return 4;
                  }
                  recordBestTime(mine, 6, "Bob", 900);
                  try {
                      saveBestTimes(records, mine);
                  } catch (const VelinorError&) {
                      return 1;
                  }
                  return 0;
              }),
        0);
    const auto lines = loadBestTimes(records).lines;
    EXPECT_EQ(lines[0], "Bob");
    EXPECT_EQ(lines[15], "900");
    EXPECT_EQ(lines[18], "900");
    EXPECT_EQ(lines[5], "Bob");
    EXPECT_EQ(lines[20], "900");
    EXPECT_LT(fs::file_size(records / kScoreFileName), 1000u);
}

// In the older layout a pupil leaves links to a private file in place of the teacher's
// files and of the table: init, run by root, neither copies nor changes what they lead to.
TEST_F(ClassFolderAttack, InitRunByRootFollowsNoLinkAPupilPlanted) {
    const TestFolder privateDir("velinor-private-");
    const fs::path secret = privateDir.path() / "secret";
    writeBytes(secret, "mot de passe\n");
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    ASSERT_EQ(::chown(m_dir.path().c_str(), kTeacher, kClassGroup), 0);
    ASSERT_EQ(::chmod(m_dir.path().c_str(), 02770), 0);
    EXPECT_EQ(runAs(kAna,
                    [&] {
                        int failed = 0;
                        for (const char* name : {"famille.txt", "reglages.txt", "score.txt"}) {
                            ::unlink(path(name).c_str());
                            failed += ::symlink(secret.c_str(), path(name).c_str()) != 0;
                        }
                        return failed;
                    }),
              0);
    initClassFolder(m_dir.path(), std::to_string(kClassGroup));
    struct stat info {};
    ASSERT_EQ(::stat(secret.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(info.st_gid, 0u);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("famille.txt"))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("reglages.txt"))));
    // The planted table was no table: the records start empty.
    EXPECT_EQ(bytesOf(m_dir.path() / "resultats" / kScoreFileName),
              joinLinesCrLf(std::vector<std::string>(kScoreLines)));
    EXPECT_EQ(bytesOf(path("formule.txt")), kFormulas);
}

TEST_F(ClassFolderAttack, InitTakesBackAFilePlantedByAPupilAndMovesTheOlderRecords) {
    writeBytes(path("score.txt"), joinLinesCrLf(std::vector<std::string>(30, "7")));
    ASSERT_EQ(::chown(path("formule.txt").c_str(), kPupilA, kClassGroup), 0);
    initClassFolder(m_dir.path(), std::to_string(kClassGroup));
    struct stat info {};
    ASSERT_EQ(::stat(path("formule.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kTeacher);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_FALSE(whyOthersMayChange(path("formule.txt")).has_value());
    EXPECT_FALSE(fs::exists(path("score.txt")));
    EXPECT_EQ(loadBestTimes(m_dir.path() / "resultats").lines[29], "7");
    ASSERT_EQ(::stat((m_dir.path() / "resultats").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 02770u);
    EXPECT_EQ(info.st_gid, kClassGroup);
}

} // namespace
} // namespace velinor
