/*
 * Checks the drill's record of answers at three levels: where its file lives, the state kept in
 * memory with its text form, and the file on disk. Answers go into Progress through record, come
 * out through fileBytes, and are rebuilt by fromFileBytes, so many tests compare the state before
 * and after that trip. The ProgressFile tests add load and record on a real folder, where an empty
 * list of problems means nothing has to be told to the pupil. The last test joins a Progress to a
 * question bank. File contents and messages are matched as single-byte text, hence the \xE9
 * escapes.
 */
#include "core/drill/progress.h"

#include "core/bank/question_bank.h"
#include "core/drill/progress_file.h"
#include "core/drill/progress_place.h"
#include "core/drill/progress_series.h"
#include "core/text/text_lines.h"
#include "other_user.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace velinor {
namespace {

namespace fs = std::filesystem;

// The date is the same for each answer made here, so any order a test expects must come from the
// order of the record calls, not from the time written in the answer.
AnswerRecord answer(const std::string& name, bool right, const std::string& typed = "x") {
    return {"2026-12-19 15:04", "alcanes", name, typed, right};
}

// Binary mode keeps each CR LF as it is on disk. A file that cannot be opened gives an empty
// string rather than an error.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream is closed at the end of the statement, so the bytes can be read back by the
// very next line. The parent folder must exist already: a failed open goes unnoticed here.
void writeText(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A null pointer stands for a variable that is not set, which is a different case from one set to
// an empty string. An empty expected path means that there is no place for the file.
struct PlaceRow {
    const char* label;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

class PosixProgressPlace : public ::testing::TestWithParam<PlaceRow> {};

TEST_P(PosixProgressPlace, IsInTheUsersDataFolder) {
    const PlaceRow& row = GetParam();
    EXPECT_EQ(posixProgressFile(row.xdgDataHome, row.home), fs::path(row.expected));
}

// An absolute data home wins over the home folder; a relative or empty one is passed over and the
// home folder is used. With no absolute home either, the result is the empty path, which
// ProgressFile takes as "keep in memory". The labels become part of the test names, so they must
// be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Progress, PosixProgressPlace,
    ::testing::Values(PlaceRow{"DataHome", "/srv/donnees", "/home/zoe",
                               "/srv/donnees/velinor/progression.txt"},
                      PlaceRow{"RelativeDataHomeIsIgnored", "donnees", "/home/zoe",
                               "/home/zoe/.local/share/velinor/progression.txt"},
                      PlaceRow{"EmptyDataHomeIsIgnored", "", "/home/zoe",
                               "/home/zoe/.local/share/velinor/progression.txt"},
                      PlaceRow{"HomeOnly", nullptr, "/home/zoe",
                               "/home/zoe/.local/share/velinor/progression.txt"},
                      PlaceRow{"RelativeHome", nullptr, "zoe", ""},
                      PlaceRow{"Nothing", nullptr, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.label); });

struct WindowsPlaceRow {
    const char* label;
    const wchar_t* appData;
    const wchar_t* expected;
};

class WindowsProgressPlace : public ::testing::TestWithParam<WindowsPlaceRow> {};

TEST_P(WindowsProgressPlace, IsInTheRoamingApplicationData) {
    const WindowsPlaceRow& row = GetParam();
    // The expected text is wrapped in a std::wstring so that characters are compared, not
    // pointers.
    EXPECT_EQ(windowsProgressFile(row.appData), std::wstring(row.expected));
}

// A folder that already ends with a separator gets no second one, and a network share counts as a
// full path. "C:" names a drive without a root folder, so like a relative, empty or unset value it
// gives an empty result.
INSTANTIATE_TEST_SUITE_P(
    Progress, WindowsProgressPlace,
    ::testing::Values(
        WindowsPlaceRow{"Profile", L"C:\\Users\\\u00C9l\u00E8ve\\AppData\\Roaming",
                        L"C:\\Users\\\u00C9l\u00E8ve\\AppData\\Roaming\\Velinor\\progression.txt"},
        WindowsPlaceRow{"TrailingSeparator", L"D:\\Profils\\",
                        L"D:\\Profils\\Velinor\\progression.txt"},
        WindowsPlaceRow{"RoamingShare", L"\\\\serveur\\profils\\zoe",
                        L"\\\\serveur\\profils\\zoe\\Velinor\\progression.txt"},
        WindowsPlaceRow{"Relative", L"Roaming", L""}, WindowsPlaceRow{"DriveOnly", L"C:", L""},
        WindowsPlaceRow{"Empty", L"", L""}, WindowsPlaceRow{"Unset", nullptr, L""}),
    [](const auto& info) { return std::string(info.param.label); });

// The streak runs 1, 0, 1, 2: the miss throws away the first right answer, so the third answer
// does not yet master the molecule and the fourth does. The totals still count everything, 4 seen
// and 3 right. A name that was never recorded gives a null pointer.
TEST(Progress, MoleculeMasteredAfterTwoRightInARowOnly) {
    Progress progress;
    progress.record(answer("éthane", true));
    EXPECT_FALSE(progress.molecule("éthane")->mastered());
    progress.record(answer("éthane", false));
    progress.record(answer("éthane", true));
    EXPECT_FALSE(progress.molecule("éthane")->mastered());
    progress.record(answer("éthane", true));
    const MoleculeProgress* ethane = progress.molecule("éthane");
    EXPECT_TRUE(ethane->mastered());
    EXPECT_EQ(ethane->seen, 4);
    EXPECT_EQ(ethane->right, 3);
    EXPECT_EQ(progress.molecule("méthane"), nullptr);
}

// Counting answers from 1, the last misses are a at 1, c at 3 and f at 8, which gives f, c, a. The
// right answer to a at 5 does not move it, since its place follows the miss. Then come the
// molecules never missed, latest first: d at 4 before b at 2. Two right in a row keep e out.
TEST(Progress, ToReviseMostRecentlyMissedFirstThenRightOnce) {
    Progress progress;
    progress.record(answer("a", false));
    progress.record(answer("b", true)); // right once, never missed
    progress.record(answer("c", false));
    progress.record(answer("d", true)); // right once, never missed, later than b
    progress.record(answer("a", true)); // still one right only since its miss
    progress.record(answer("e", true));
    progress.record(answer("e", true)); // mastered
    progress.record(answer("f", false));
    EXPECT_EQ(progress.toRevise(), (std::vector<std::string>{"f", "c", "a", "d", "b"}));
}

TEST(Progress, FileBytesReadBackToTheSameState) {
    Progress progress;
    progress.record({"2026-12-18 09:00", "alcanes", "2-méthylpropane", "méthylpropane", false});
    progress.record(
        {"2026-12-19 10:30", "Mes révisions", "2-méthylpropane", "2-méthylpropane", true});
    progress.record({"2026-12-19 10:31", "alcanes", "a\tb", "tab\tand\r\nbreak", true});
    const std::string bytes = progress.fileBytes();
    EXPECT_TRUE(bytes.starts_with("Velinor progression 1\r\n"));
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    // Four lines are the header and three answers. A tab or line break left in a name or typed
    // text would split a field or a line and change this count.
    EXPECT_EQ(splitLines(bytes).size(), 4u) << "a tab or break typed stays in its field";

    const Progress::Read read = Progress::fromFileBytes(bytes);
    EXPECT_EQ(read.damagedLines, 0u);
    EXPECT_EQ(read.progress.fileBytes(), bytes);
    EXPECT_EQ(read.progress.answerCount(), 3);
    // The tab, the CR and the LF each become one space, hence the two spaces before "break". The
    // text typed is therefore not restored exactly, but writing it again gives the same bytes.
    EXPECT_EQ(read.progress.recentAnswers().back().typed, "tab and  break");
    EXPECT_EQ(read.progress.toRevise(), progress.toRevise());
}

TEST(Progress, OldAnswersAreFoldedIntoSummariesAndNothingTheyTellIsLost) {
    Progress progress;
    Progress unbounded;
    // Six molecules answered in a pattern that leaves each a different state.
    for (int i = 0; i < 25000; ++i) {
        const std::string name = "mol" + std::to_string(i % 6);
        // Each molecule goes through one miss and two right answers, shifted by its number. As
        // 25000 is 6 * 4166 + 4, mol0 to mol3 get one answer more than the others, and the final
        // streaks of mol0 to mol5 are 2, 0, 1, 2, 2, 0.
        const bool right = (i / 6 + i % 6) % 3 != 0;
        progress.record(answer(name, right));
    }
    // The total still counts the answers that were folded away, while recentAnswers holds at most
    // kMostAnswers of them.
    EXPECT_EQ(progress.answerCount(), 25000);
    EXPECT_LE(progress.recentAnswers().size(), Progress::kMostAnswers);
    const std::string bytes = progress.fileBytes();
    EXPECT_LT(bytes.size(), 100u * 1024u);
    const Progress::Read read = Progress::fromFileBytes(bytes);
    EXPECT_EQ(read.damagedLines, 0u);
    EXPECT_EQ(read.progress.answerCount(), 25000);
    for (int m = 0; m < 6; ++m) {
        const std::string name = "mol" + std::to_string(m);
        const MoleculeProgress* before = progress.molecule(name);
        const MoleculeProgress* after = read.progress.molecule(name);
        ASSERT_NE(after, nullptr) << name;
        EXPECT_EQ(after->seen, before->seen) << name;
        EXPECT_EQ(after->right, before->right) << name;
        EXPECT_EQ(after->streak, before->streak) << name;
        // The place of the last miss must outlive the answer that made it, because the order of
        // toRevise depends on it.
        EXPECT_EQ(after->lastMiss, before->lastMiss) << name;
    }
    EXPECT_EQ(read.progress.toRevise(), progress.toRevise());
}

// The text holds single answers and no summary, more than Progress keeps, so the folding has to
// happen while reading. Name and verdict repeat together, 300 being a multiple of 4: mol0 is wrong
// each time and mol1 right each time.
TEST(Progress, AFileOfAHundredThousandAnswersIsReadWithinItsBounds) {
    std::string bytes = "Velinor progression 1\r\n";
    for (int i = 0; i < 100000; ++i) {
        bytes += "r\xE9ponse\t2026-12-19 15:04\talcanes\tmol" + std::to_string(i % 300) +
                 "\tmol\t" + (i % 4 == 0 ? "faux" : "juste") + "\r\n";
    }
    const Progress::Read read = Progress::fromFileBytes(bytes);
    EXPECT_EQ(read.damagedLines, 0u);
    EXPECT_EQ(read.progress.answerCount(), 100000);
    EXPECT_LE(read.progress.recentAnswers().size(), Progress::kMostAnswers);
    EXPECT_EQ(read.progress.molecules().size(), 300u);
}

// The line is given without its line end, which the test adds.
struct DamageRow {
    const char* label;
    const char* line;
};

class DamagedProgressLine : public ::testing::TestWithParam<DamageRow> {};

// Each damaged line among good ones is counted, named by its number, and the good lines
// around it are kept.
TEST_P(DamagedProgressLine, IsLeftOutAndTheRestKept) {
    // The summary comes first because one placed after an answer is itself damage. The damaged
    // line sits between the two, third after the header and the summary, so both kinds of line may
    // stand there.
    const std::string good1 = "bilan\tm\xE9thane\t3\t2\t1\t1\t2\t2026-12-18 09:00";
    const std::string good2 = "r\xE9ponse\t2026-12-19 15:04\talcanes\t\xE9thane\t\xE9than\tfaux";
    const std::string bytes =
        "Velinor progression 1\r\n" + good1 + "\r\n" + GetParam().line + "\r\n" + good2 + "\r\n";
    const Progress::Read read = Progress::fromFileBytes(bytes);
    EXPECT_EQ(read.damagedLines, 1u);
    EXPECT_EQ(read.firstDamagedLine, 3u);
    // Three answers from the summary and one from the answer line. A damaged line that was partly
    // taken in would change this sum, or the 3 seen of méthane checked below.
    EXPECT_EQ(read.progress.answerCount(), 4);
    ASSERT_NE(read.progress.molecule("m\xE9thane"), nullptr);
    EXPECT_EQ(read.progress.molecule("m\xE9thane")->seen, 3);
    ASSERT_NE(read.progress.molecule("\xE9thane"), nullptr);
}

// The rows cover a wrong number of fields, unknown words, counts that are not plain digits, and
// counts that contradict each other: 3 seen with 2 right needs a miss, yet the row gives -1 for
// it. The huge count has twenty digits, more than 64 bits can hold. The second summary of méthane
// is well formed alone and is refused because the first good line already summed that molecule.
INSTANTIATE_TEST_SUITE_P(
    Progress, DamagedProgressLine,
    ::testing::Values(
        DamageRow{"UnknownKind", "note\tquelque chose"},
        DamageRow{"CutAnswer", "r\xE9ponse\t2026-12-19 15:04\talcanes\tpropane"},
        DamageRow{"AnswerWithAnExtraField",
                  "r\xE9ponse\t2026-12-19 15:04\talcanes\tpropane\tpropane\tjuste\tjuste"},
        DamageRow{"UnknownVerdict", "r\xE9ponse\t2026-12-19 15:04\talcanes\tpropane\tpropane\toui"},
        DamageRow{"AnswerWithoutName", "r\xE9ponse\t2026-12-19 15:04\talcanes\t\tpropane\tjuste"},
        DamageRow{"RightAboveSeen", "bilan\tpropane\t2\t3\t0\t-1\t1\t2026-12-18 09:00"},
        DamageRow{"NegativeCount", "bilan\tpropane\t-2\t0\t0\t1\t1\t2026-12-18 09:00"},
        DamageRow{"CountWithASign", "bilan\tpropane\t+2\t0\t0\t1\t1\t2026-12-18 09:00"},
        DamageRow{"HugeCount", "bilan\tpropane\t99999999999999999999\t0\t0\t1\t1\td"},
        DamageRow{"StreakWithoutAMiss", "bilan\tpropane\t3\t2\t2\t-1\t2\t2026-12-18 09:00"},
        DamageRow{"SameMoleculeSummedTwice", "bilan\tm\xE9thane\t1\t1\t1\t-1\t3\td"},
        DamageRow{"Garbage", "\x01\x02\xFF\xFE binaire"}),
    [](const auto& info) { return std::string(info.param.label); });

// Summaries stand for answers older than the ones listed singly, so they must all come before the
// first answer. The butane line is refused for its position, and its one answer is not counted.
TEST(Progress, SummaryAfterAnAnswerIsDamage) {
    const Progress::Read read =
        Progress::fromFileBytes("Velinor progression 1\r\n"
                                "r\xE9ponse\t2026-12-19 15:04\talcanes\tpropane\tpropane\tjuste\r\n"
                                "bilan\tbutane\t1\t1\t1\t-1\t0\t2026-12-18 09:00\r\n");
    EXPECT_EQ(read.damagedLines, 1u);
    EXPECT_EQ(read.firstDamagedLine, 3u);
    EXPECT_EQ(read.progress.answerCount(), 1);
}

// m_file is built from m_folder, so it must stay declared after it. The folders below the test
// folder are not created here: a test that needs them beforehand makes them, and otherwise
// ProgressFile must do so when it first saves.
class ProgressFileTest : public ::testing::Test {
protected:
    TestFolder m_folder{"velinor-progress-"};
    fs::path m_file = m_folder.path() / "donnees" / "velinor" / "progression.txt";
};

TEST_F(ProgressFileTest, AnswersSurviveRestartsAndTheFileIsPrivate) {
    {
        // The block ends the life of this object before the next one loads, so what the second
        // knows can come only from the disk.
        ProgressFile first(m_file);
        EXPECT_TRUE(first.load().empty()) << "a new pupil is no problem";
        EXPECT_TRUE(first.record(answer("propane", false, "propan")).empty());
        EXPECT_TRUE(first.record(answer("butane", true)).empty());
    }
    struct stat info {};
    ASSERT_EQ(::stat(m_file.c_str(), &info), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions: read and write
    // for the owner, nothing for the others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    {
        ProgressFile second(m_file);
        EXPECT_TRUE(second.load().empty());
        EXPECT_EQ(second.progress().answerCount(), 2);
        EXPECT_EQ(second.progress().recentAnswers().front().typed, "propan");
        EXPECT_TRUE(second.record(answer("propane", true)).empty());
    }
    ProgressFile third(m_file);
    third.load();
    EXPECT_EQ(third.progress().answerCount(), 3);
    // Propane was missed and then right once, so it comes before butane, which was right once and
    // never missed.
    EXPECT_EQ(third.progress().toRevise(), (std::vector<std::string>{"propane", "butane"}));
}

// Loading only reads and tells; the next record is what sets the damaged bytes aside and writes a
// clean file. The third line stops after its family field, so one answer is kept at load and two
// are in the file after butane.
TEST_F(ProgressFileTest, DamagedFileIsToldKeptAsACopyAndTheRestPlayedOn) {
    fs::create_directories(m_file.parent_path());
    const std::string damaged = "Velinor progression 1\r\n"
                                "r\xE9ponse\t2026-12-19 15:04\talcanes\tpropane\tpropan\tfaux\r\n"
                                "r\xE9ponse\t2026-12-19 15:05\talca\r\n";
    writeText(m_file, damaged);
    ProgressFile file(m_file);
    const std::vector<std::string> problems = file.load();
    ASSERT_EQ(problems.size(), 1u);
    // The literal is cut after \xE9 because a hex escape takes in each hex digit that follows, and
    // the next letter, e, is one.
    EXPECT_NE(problems[0].find("est ab\xEEm\xE9 : 1 ligne illisible est ignor\xE9"
                               "e (ligne 3)"),
              std::string::npos)
        << problems[0];
    EXPECT_NE(problems[0].find("progression-abimee.txt"), std::string::npos);
    EXPECT_EQ(file.progress().answerCount(), 1);
    EXPECT_EQ(fileText(m_file), damaged) << "nothing is rewritten before the next answer";
    EXPECT_TRUE(file.record(answer("butane", true)).empty());
    EXPECT_EQ(fileText(ProgressFile::damagedCopyOf(m_file)), damaged);
    const Progress::Read again = Progress::fromFileBytes(fileText(m_file));
    EXPECT_EQ(again.damagedLines, 0u);
    EXPECT_EQ(again.progress.answerCount(), 2);
}

// Without the header line the content is taken for someone else's file. The problem is told by
// load, so record returns nothing more and the answer lives in memory, with the file left byte for
// byte as it was.
TEST_F(ProgressFileTest, FileThatIsNoProgressIsNeverReplaced) {
    fs::create_directories(m_file.parent_path());
    const std::string other = "#!/bin/sh\nrm -rf /tmp/quelque-chose\n";
    writeText(m_file, other);
    ProgressFile file(m_file);
    const std::vector<std::string> problems = file.load();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("n'est pas un fichier de progression de Velinor"),
              std::string::npos);
    EXPECT_TRUE(file.record(answer("butane", true)).empty());
    EXPECT_EQ(file.progress().answerCount(), 1) << "play goes on in memory";
    EXPECT_EQ(fileText(m_file), other);
}

// Opening a fifo for plain reading waits until a writer comes, so a load that did this would hang
// the test instead of failing it. The last check looks at the path itself, to see that no save has
// put a regular file in its place.
TEST_F(ProgressFileTest, FifoInItsPlaceIsToldAndNeitherBlocksNorIsReplaced) {
    fs::create_directories(m_file.parent_path());
    ASSERT_EQ(::mkfifo(m_file.c_str(), 0600), 0);
    ProgressFile file(m_file);
    const std::vector<std::string> problems = file.load();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].starts_with("Ne peut lire le fichier de progression")) << problems[0];
    EXPECT_TRUE(file.record(answer("butane", true)).empty());
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(m_file)));
}

// As a pupil (the super-user writes anywhere): a folder made read-only, then writable again.
TEST_F(ProgressFileTest, FolderThatCannotBeWrittenIsToldOnceAndPlayGoesOn) {
    const fs::path folder = m_file.parent_path();
    fs::create_directories(folder);
    // Without root the child keeps the test's own ids, so these are given to match. The empty list
    // leaves the pupil with no additional groups.
    const OtherUser pupil{
        canActAsOthers() ? kPupilA : ::geteuid(), canActAsOthers() ? kClassGroup : ::getegid(), {}};
    if (canActAsOthers()) {
        // The pupil must be able to go down through the folders and, as owner of the last one,
        // change its mode back later. This has to happen here, while the process is still root.
        ASSERT_EQ(::chown(m_folder.path().c_str(), pupil.uid, pupil.gid), 0);
        ASSERT_EQ(::chown(folder.parent_path().c_str(), pupil.uid, pupil.gid), 0);
        ASSERT_EQ(::chown(folder.c_str(), pupil.uid, pupil.gid), 0);
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    // The body runs in a forked child, where a failed EXPECT would not reach this process. Each
    // step therefore has its own exit status, 1 to 5, and the parent checks for 0.
    const int status = runAs(pupil, [this, &folder] {
        ProgressFile file(m_file);
        const std::vector<std::string> first = file.record(answer("butane", true));
        if (first.size() != 1 ||
            !first[0].starts_with("Ne peut cr\xE9"
                                  "er le fichier") ||
            first[0].find("gard\xE9"
                          "e tant que le programme reste ouvert") == std::string::npos) {
            return 1;
        }
        if (!file.record(answer("butane", true)).empty()) {
            return 2; // said once
        }
        // Both right answers must have counted in memory although neither could be saved.
        if (!file.progress().molecule("butane")->mastered()) {
            return 3;
        }
        // Once the folder is writable, this one save must also carry the two butane answers, which
        // makes the 3 read back below.
        if (::chmod(folder.c_str(), 0700) != 0 || !file.record(answer("propane", false)).empty()) {
            return 4;
        }
        ProgressFile again(m_file);
        again.load();
        // The answers kept in memory are written with the next save that succeeds.
        return again.progress().answerCount() == 3 ? 0 : 5;
    });
    EXPECT_EQ(status, 0);
}

// Both objects are alive together and neither calls load, so each record has to take in what the
// other has written before it saves. If one wrote just its own answers, "deux" would wipe out
// "un". The second drill saves last and so ends with all 4.
TEST_F(ProgressFileTest, TwoDrillsOfOnePupilKeepEachOthersAnswers) {
    ProgressFile first(m_file);
    ProgressFile second(m_file);
    EXPECT_TRUE(first.record(answer("propane", false, "un")).empty());
    EXPECT_TRUE(second.record(answer("butane", true, "deux")).empty());
    EXPECT_TRUE(first.record(answer("propane", true, "trois")).empty());
    EXPECT_TRUE(second.record(answer("butane", true, "quatre")).empty());
    ProgressFile after(m_file);
    after.load();
    std::vector<std::string> typed;
    for (const AnswerRecord& kept : after.progress().recentAnswers()) {
        typed.push_back(kept.typed);
    }
    EXPECT_EQ(typed, (std::vector<std::string>{"un", "deux", "trois", "quatre"}));
    EXPECT_TRUE(after.progress().molecule("butane")->mastered());
    EXPECT_EQ(second.progress().answerCount(), 4) << "each drill sees the other's answers";
}

TEST_F(ProgressFileTest, NoPlaceKeepsTheProgressInMemory) {
    // The braces matter: with round brackets this line would declare a function. An empty path is
    // what posixProgressFile gives when it finds no usable folder.
    ProgressFile file{fs::path()};
    EXPECT_TRUE(file.record(answer("butane", true)).empty());
    EXPECT_EQ(file.progress().answerCount(), 1);
}

TEST(ProgressSeries, MasteryPerFamilyAndRevisionInTheBanksPlaces) {
    const QuestionBank bank =
        makeQuestionBank({"alcanes/V", "alcools/o", "tout/tf"},
                         {"nom!code", "m\xE9thane!CH4V", "\xE9thane!CH3_CH3V",
                          "propane!CH3_CH2_CH3V", "m\xE9thanol!CH3o", "\xE9thanol!CH3_CH2o"});
    Progress progress;
    progress.record(answer("\xE9thane", true));
    progress.record(answer("\xE9thane", true));
    progress.record(answer("m\xE9thanol", false));
    progress.record(answer("propane", false));
    progress.record(answer("retir\xE9"
                           "e du fichier",
                           false));
    const std::vector<FamilyMastery> rows = familyMastery(bank, progress);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, "alcanes");
    EXPECT_EQ((std::vector<std::size_t>{rows[0].mastered, rows[0].seen, rows[0].total}),
              (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ((std::vector<std::size_t>{rows[1].mastered, rows[1].seen, rows[1].total}),
              (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ((std::vector<std::size_t>{rows[2].mastered, rows[2].seen, rows[2].total}),
              (std::vector<std::size_t>{1, 3, 5}));
    EXPECT_EQ(revisionLines(bank, progress), (std::vector<std::uint32_t>{3, 4}))
        << "propane, then méthanol; the molecule gone from the bank is left out";
}

} // namespace
} // namespace velinor
