/*
 * Checks the grid of best times, from filling it to saving a record. fill copies a table and the
 * family names into the cells, recordRow decides whether a series time beats the row of its
 * family, record changes the cells, and save carries them into the table and the file. Rows count
 * from 1 while table lines count from 0: with 15 rows, row r has its holder at index r - 1 and its
 * time at index r + 14.
 */
#include "core/drill/score_board.h"

#include "core/text/velinor_error.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velinor {
namespace {

// Holders "h1".."h15", then times 100, 200, ... 1500 seconds.
BestTimesTable tableOfTimes() {
    BestTimesTable table;
    for (int row = 1; row <= kScoreRows; ++row) {
        table.lines.push_back("h" + std::to_string(row));
    }
    for (int row = 1; row <= kScoreRows; ++row) {
        table.lines.push_back(std::to_string(100 * row));
    }
    return table;
}

// The same name stands in rows 1 and 4, so a lookup by family has two rows to choose from.
const std::vector<std::string> kFamilies = {"alcanes", "alc\xE8nes", "alcools", "alcanes"};

struct DecisionCase {
    const char* name;
    bool filled;
    std::string family;
    int seriesTime;
    // 0 stands for no record, which works because rows start at 1.
    int row;
};

class RecordDecision : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(RecordDecision, OnTheRowTheGridShows) {
    ScoreBoard board;
    if (GetParam().filled) {
        ASSERT_TRUE(board.fill(tableOfTimes(), kFamilies));
    }
    EXPECT_EQ(board.recordRow(GetParam().family, GetParam().seriesTime), GetParam().row);
}

// Row 2 holds 200 seconds, so 199 is a record and 200 isn't. For alcanes, 350 is slower than row
// 1's 100 but beats row 4's 400, so the answer is 4. On the unfilled board the name famille
// matches the caption, but the time cell holds the word temps, so there is nothing to beat.
INSTANTIATE_TEST_SUITE_P(
    ScoreBoard, RecordDecision,
    ::testing::Values(DecisionCase{"ShorterTimeIsARecord", true, "alc\xE8nes", 199, 2},
                      DecisionCase{"EqualTimeIsNot", true, "alc\xE8nes", 200, 0},
                      DecisionCase{"LongerTimeIsNot", true, "alcools", 301, 0},
                      DecisionCase{"SameFamilyTwiceTakesTheLaterRow", true, "alcanes", 350, 4},
                      DecisionCase{"UnknownFamilyHasNoRow", true, "amines", 1, 0},
                      DecisionCase{"FamilyComparedByteForByte", true, "Alcools", 1, 0},
                      DecisionCase{"UnfilledTimesAreNoTime", false, "famille", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreBoard, StartsWithTheCaptionsOfTheFourColumns) {
    const ScoreBoard board;
    for (int row = 1; row <= kScoreRows; ++row) {
        EXPECT_EQ(board.cell(ScoreColumn::Family, row), "famille");
        EXPECT_EQ(board.cell(ScoreColumn::Holder, row), "nom");
        EXPECT_EQ(board.cell(ScoreColumn::Time, row), "temps");
        EXPECT_EQ(board.cell(ScoreColumn::Unit, row), "secondes");
    }
}

TEST(ScoreBoard, FillShowsHoldersTimesAndTheFamiliesThereAre) {
    ScoreBoard board;
    EXPECT_TRUE(board.fill(tableOfTimes(), kFamilies));
    EXPECT_EQ(board.cell(ScoreColumn::Holder, 15), "h15");
    EXPECT_EQ(board.cell(ScoreColumn::Time, 3), "300");
    EXPECT_EQ(board.cell(ScoreColumn::Family, 2), "alc\xE8nes");
    EXPECT_EQ(board.cell(ScoreColumn::Family, 5), "famille");
    EXPECT_EQ(board.cell(ScoreColumn::Unit, 1), "secondes");
}

TEST(ScoreBoard, ShortTableFillsUpToTheMissingLineAndKeepsTheFamilies) {
    ScoreBoard board;
    BestTimesTable table = tableOfTimes();
    // Sixteen lines are the 15 holders and one time. fill stops at the missing time of row 2,
    // before it comes to the families, and leaves those captions in place.
    table.lines.resize(16);
    EXPECT_FALSE(board.fill(table, kFamilies));
    EXPECT_EQ(board.cell(ScoreColumn::Time, 1), "100");
    EXPECT_EQ(board.cell(ScoreColumn::Time, 2), "temps");
    EXPECT_EQ(board.cell(ScoreColumn::Family, 1), "famille");
}

TEST(ScoreBoard, RecordShowsTheNameOnOneLineAndTheTime) {
    ScoreBoard board;
    board.fill(tableOfTimes(), kFamilies);
    board.record(2, "Zo\xE9\r\nB", 42);
    // Carriage return and line feed each become a space, hence two; a line break kept in the name
    // would push the later lines of the file down.
    EXPECT_EQ(board.cell(ScoreColumn::Holder, 2), "Zo\xE9  B");
    EXPECT_EQ(board.cell(ScoreColumn::Time, 2), "42");
    EXPECT_EQ(board.cell(ScoreColumn::Holder, 1), "h1");
}

class ScoreBoardSave : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run side by side out of one another's
        // folder.
        m_folder = std::filesystem::temp_directory_path() /
                   ("velinor-board-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};

TEST_F(ScoreBoardSave, WritesTheRecordIntoTheTableAndTheFile) {
    ScoreBoard board;
    BestTimesTable table = tableOfTimes();
    board.fill(table, kFamilies);
    board.record(3, "", 7);
    board.save(table, m_folder);
    // An empty name keeps its line, so the times after it stay at their indexes.
    EXPECT_EQ(table.lines[2], "");
    EXPECT_EQ(table.lines[17], "7");
    EXPECT_EQ(loadBestTimes(m_folder).lines, table.lines);
}

TEST_F(ScoreBoardSave, RecordNoSaveCouldWriteIsKeptAndWrittenAtTheEnd) {
    ScoreBoard board;
    BestTimesTable table = tableOfTimes();
    saveBestTimes(m_folder, table);
    const auto score = m_folder / kScoreFileName;
    // A table made read-only stays so, even for the super-user.
    std::filesystem::permissions(score, std::filesystem::perms(0444));
    board.fill(table, kFamilies);
    board.record(2, "Ana", 7);
    EXPECT_THROW(board.save(table, m_folder), VelinorError);
    EXPECT_TRUE(board.hasUnsavedRecord());
    // The table in memory takes the record before the file is written, so a failed write doesn't
    // lose it and saveUnsaved can try again.
    EXPECT_EQ(table.lines[16], "7");
    EXPECT_EQ(loadBestTimes(m_folder).lines, tableOfTimes().lines);

    std::filesystem::permissions(score, std::filesystem::perms(0644));
    board.saveUnsaved(table, m_folder);
    EXPECT_FALSE(board.hasUnsavedRecord());
    EXPECT_EQ(loadBestTimes(m_folder).lines[1], "Ana");
    EXPECT_EQ(loadBestTimes(m_folder).lines[16], "7");
}

TEST_F(ScoreBoardSave, ShortTableRaisesTheListIndexErrorAndWritesNothing) {
    ScoreBoard board;
    BestTimesTable table = tableOfTimes();
    table.lines.resize(20);
    board.fill(table, kFamilies);
    board.record(1, "x", 1);
    // Twenty lines hold 15 holders and 5 times. Row 1's own two lines are there, yet save fails
    // because it needs the whole table, and it does so before creating a file.
    EXPECT_THROW(board.save(table, m_folder), VelinorError);
    EXPECT_FALSE(std::filesystem::exists(m_folder / kScoreFileName));
}

} // namespace
} // namespace velinor
