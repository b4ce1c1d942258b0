/*
 * Covers the best times table from the text of one stored time up to the file on disk. The table
 * is a flat list of lines, fifteen holders followed by fifteen times, and lines after the
 * thirtieth must survive. The early tests work in memory: reading a time, comparing it, finding a
 * family's row, filling the grid and recording a result. The ScoreFile tests then save and load
 * score.txt in a folder of their own, including the cases where writing is refused and the old
 * file must remain intact.
 */
#include "core/drill/best_times.h"

#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace velinor {
namespace {

using Lines = std::vector<std::string>;

struct TimeTextCase {
    const char* name;
    std::string text;
    int value;
};

class StoredTime : public ::testing::TestWithParam<TimeTextCase> {};

TEST_P(StoredTime, ReadsAsTheTableReadsIt) {
    EXPECT_EQ(readBestTime(GetParam().text), GetParam().value);
}

// Leading blanks are skipped, then one sign is allowed with the digits right behind it, so "- 5"
// and "--5" give 0. The minus applies only if the digits reach the end of the text: "-5" is -5 but
// "-5s" is 5. Letters count as digits only after "$", so "$1F" is 1 * 16 + 15 = 31 while "1F" is
// 1. Too large a number stops at INT_MAX, and a negative one at -INT_MAX, not INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    TimeTexts, StoredTime,
    ::testing::Values(
        TimeTextCase{"Empty", "", 0}, TimeTextCase{"Letters", "abc", 0},
        TimeTextCase{"Plain", "42", 42}, TimeTextCase{"LeadingBlank", " 42", 42},
        TimeTextCase{"SeveralLeadingBlanks", "   7", 7}, TimeTextCase{"OnlyBlanks", "   ", 0},
        TimeTextCase{"MinusToTheEnd", "-5", -5}, TimeTextCase{"MinusThenTrailingBlank", "-5 ", 5},
        TimeTextCase{"MinusThenUnit", "-5s", 5}, TimeTextCase{"Plus", "+7", 7},
        TimeTextCase{"SignAlone", "-", 0}, TimeTextCase{"BlankAfterSign", "- 5", 0},
        TimeTextCase{"TwoSigns", "--5", 0}, TimeTextCase{"Hexadecimal", "$1F", 31},
        TimeTextCase{"HexadecimalLowercase", "$ff", 255},
        TimeTextCase{"HexadecimalThenText", "$1Fz", 31}, TimeTextCase{"DollarAlone", "$", 0},
        TimeTextCase{"NumberThenUnit", "90 s", 90}, TimeTextCase{"NumberThenLetters", "12abc", 12},
        TimeTextCase{"LeadingZeros", "007", 7}, TimeTextCase{"HexDigitsWithoutDollar", "1F", 1},
        TimeTextCase{"Overflow", "99999999999", INT_MAX},
        TimeTextCase{"NegativeOverflow", "-99999999999", -INT_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored time stays as text because the comparison has to go through the same lenient reading
// as the table.
struct RecordCase {
    const char* name;
    int seriesTime;
    std::string stored;
    bool beats;
};

class RecordCheck : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordCheck, OnlyAStrictlyShorterTimeIsARecord) {
    EXPECT_EQ(beatsBestTime(GetParam().seriesTime, GetParam().stored), GetParam().beats);
}

// A stored value that reads as zero or less means no record, so even 500 beats it. Otherwise the
// series time must be strictly smaller: 30 beats "$1F", which is 31, and 31 does not. A series
// time of 0 is valid and beats 1.
INSTANTIATE_TEST_SUITE_P(
    SeriesAgainstStored, RecordCheck,
    ::testing::Values(
        RecordCase{"Shorter", 41, "42", true}, RecordCase{"Tie", 42, "42", false},
        RecordCase{"Longer", 43, "42", false}, RecordCase{"TieWithLeadingBlank", 42, " 42", false},
        RecordCase{"EmptyIsNoRecord", 500, "", true},
        RecordCase{"LettersAreNoRecord", 500, "abc", true},
        RecordCase{"NegativeIsNoRecord", 500, "-5", true},
        RecordCase{"ZeroIsNoRecord", 500, "0", true},
        RecordCase{"MinusWithTrailingBlankReadsPositive", 4, "-5 ", true},
        RecordCase{"UnitIgnored", 89, "90 s", true}, RecordCase{"Hexadecimal", 30, "$1F", true},
        RecordCase{"HexadecimalTie", 31, "$1F", false}, RecordCase{"ZeroBeatsOne", 0, "1", true},
        RecordCase{"OverflowEasilyBeaten", 1000000, "99999999999", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Builds the family column of the grid. Rows are given from 1 to 15 as on screen and shifted to
// array indexes here; rows not named keep the filler "famille".
std::array<std::string, kScoreRows>
cellsWith(std::initializer_list<std::pair<int, std::string>> set) {
    std::array<std::string, kScoreRows> cells;
    cells.fill("famille");
    for (const auto& [row, text] : set) {
        cells[static_cast<std::size_t>(row - 1)] = text;
    }
    return cells;
}

TEST(FindFamilyRow, FindsTheRowOfTheFamily) {
    EXPECT_EQ(findFamilyRow(cellsWith({{1, "Alcanes"}, {2, "Alcools"}}), "Alcools"), 2);
    EXPECT_EQ(findFamilyRow(cellsWith({{15, "Amides"}}), "Amides"), 15);
}

// Rows 2 and 9 both match and 9 is returned, so a search that stopped at the first match would
// fail.
TEST(FindFamilyRow, TwoFamiliesOfTheSameNameGiveTheLaterRow) {
    EXPECT_EQ(findFamilyRow(cellsWith({{2, "Esters"}, {3, "x"}, {9, "Esters"}}), "Esters"), 9);
}

// Case, a trailing blank and an accent each make a different name, and 0 stands for no row.
TEST(FindFamilyRow, ComparesByteForByte) {
    const auto cells = cellsWith({{1, "\xC9thers"}, {2, "Alcools"}});
    EXPECT_EQ(findFamilyRow(cells, "\xC9thers"), 1);
    EXPECT_EQ(findFamilyRow(cells, "alcools"), 0);
    EXPECT_EQ(findFamilyRow(cells, "Alcools "), 0);
    EXPECT_EQ(findFamilyRow(cells, "Ethers"), 0);
}

// The filler is ordinary text to the search: all fifteen cells match "famille", and the last one
// wins.
TEST(FindFamilyRow, CellsNeverFilledMatchOnlyTheirStoredText) {
    EXPECT_EQ(findFamilyRow(cellsWith({}), "Alcools"), 0);
    EXPECT_EQ(findFamilyRow(cellsWith({}), "famille"), 15);
}

// Gives every line a distinct text, so a value put in the wrong place shows. Row k has its holder
// at index k - 1 and its time, 100 + k, at index k + 14; row 3 is "holder 3" at 2 and "103" at 17.
Lines fullTable(int extraLines = 0) {
    Lines lines;
    for (int k = 1; k <= kScoreRows; ++k) {
        lines.push_back("holder " + std::to_string(k));
    }
    for (int k = 1; k <= kScoreRows; ++k) {
        lines.push_back(std::to_string(100 + k));
    }
    for (int k = 1; k <= extraLines; ++k) {
        lines.push_back("extra " + std::to_string(k));
    }
    return lines;
}

// The two extra lines are left out of the grid, and their presence does not make the table short.
TEST(FillScoreGrid, FillsThirtyCellsAndOneFamilyCellPerFamily) {
    const auto fill = fillScoreGrid({fullTable(2)}, {"Alcanes", "Alcools"});
    EXPECT_FALSE(fill.tableShort);
    EXPECT_EQ(fill.holderAndTime, fullTable());
    EXPECT_EQ(fill.familyCells, (Lines{"Alcanes", "Alcools"}));
}

// The seventeen names are cut to the first fifteen, one for each row of the grid.
TEST(FillScoreGrid, FamiliesAfterTheFifteenthHaveNoRow) {
    Lines families;
    for (int k = 1; k <= 17; ++k) {
        families.push_back("F" + std::to_string(k));
    }
    const auto fill = fillScoreGrid({fullTable()}, families);
    EXPECT_EQ(fill.familyCells, Lines(families.begin(), families.begin() + 15));
}

// The 29 lines present are still copied, but the filling ends at the gap and never reaches the
// family cells, which come last.
TEST(FillScoreGrid, ShortTableStopsAtTheFirstMissingLine) {
    Lines lines = fullTable();
    lines.resize(29);
    const auto fill = fillScoreGrid({lines}, {"Alcanes"});
    EXPECT_TRUE(fill.tableShort);
    EXPECT_EQ(fill.holderAndTime, lines);
    EXPECT_TRUE(fill.familyCells.empty());
}

TEST(FillScoreGrid, EmptyTableFillsNothing) {
    const auto fill = fillScoreGrid({}, {"Alcanes"});
    EXPECT_TRUE(fill.tableShort);
    EXPECT_TRUE(fill.holderAndTime.empty());
    EXPECT_TRUE(fill.familyCells.empty());
}

// Row 3 touches index 2 for the holder and 3 + 14 = 17 for the time. Comparing the whole table
// proves that the other rows and the three extra lines are unchanged.
TEST(RecordBestTime, SetsHolderAndTimeOfTheRowOnly) {
    BestTimesTable table{fullTable(3)};
    recordBestTime(table, 3,
                   "L\xE9"
                   "a",
                   42);
    Lines expected = fullTable(3);
    expected[2] = "L\xE9"
                  "a";
    expected[17] = "42";
    EXPECT_EQ(table.lines, expected);
}

// The limits of the row range: row 1 uses indexes 0 and 15, row 15 uses 14 and 29. An empty holder
// and a time of 0 are both accepted.
TEST(RecordBestTime, FirstAndLastRows) {
    BestTimesTable table{fullTable()};
    recordBestTime(table, 1, "", 0);
    recordBestTime(table, 15, "Zo\xE9", 3600);
    EXPECT_EQ(table.lines[0], "");
    EXPECT_EQ(table.lines[15], "0");
    EXPECT_EQ(table.lines[14], "Zo\xE9");
    EXPECT_EQ(table.lines[29], "3600");
}

// A line break inside a name would add a line to the saved file and shift every record below it.
// CR, LF and NUL each become one blank, so CR LF leaves two.
TEST(RecordBestTime, HolderNameIsKeptOnOneLine) {
    BestTimesTable table{fullTable()};
    recordBestTime(table, 2, std::string("a\r\nb\0c", 6), 5);
    EXPECT_EQ(table.lines[1], "a  b c");
    EXPECT_EQ(table.lines.size(), 30u);
}

// Row 1 is within reach of a table of 29 lines, at indexes 0 and 15, but it is still refused:
// recording needs all thirty lines, whichever row is asked for.
struct BadRecordCase {
    const char* name;
    std::size_t lines;
    int row;
};

class RecordOutOfBounds : public ::testing::TestWithParam<BadRecordCase> {};

TEST_P(RecordOutOfBounds, RaisesTheListIndexErrorAndChangesNothing) {
    Lines lines = fullTable();
    lines.resize(GetParam().lines);
    BestTimesTable table{lines};
    try {
        recordBestTime(table, GetParam().row, "x", 1);
        FAIL() << "no error raised";
    } catch (const VelinorError& error) {
        EXPECT_STREQ(error.what(), "Index liste hors bornes");
    }
    // The lines must be as before, so the bounds have to be checked before the holder is written,
    // not between the two writes.
    EXPECT_EQ(table.lines, lines);
}

INSTANTIATE_TEST_SUITE_P(BestTimes, RecordOutOfBounds,
                         ::testing::Values(BadRecordCase{"ShortTable", 29, 1},
                                           BadRecordCase{"EmptyTable", 0, 1},
                                           BadRecordCase{"RowZero", 30, 0},
                                           BadRecordCase{"RowSixteen", 30, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HolderCase {
    const char* name;
    std::string typed;
    std::string stored;
};

class HolderName : public ::testing::TestWithParam<HolderCase> {};

TEST_P(HolderName, StaysOnOneLine) {
    EXPECT_EQ(holderNameForTable(GetParam().typed), GetParam().stored);
}

// Replacement is byte for byte and the length never changes. Tabs and outer blanks do not break a
// line, so they stay.
INSTANTIATE_TEST_SUITE_P(BestTimes, HolderName,
                         ::testing::Values(HolderCase{"Plain",
                                                      "L\xE9"
                                                      "a",
                                                      "L\xE9"
                                                      "a"},
                                           HolderCase{"Empty", "", ""},
                                           HolderCase{"CrLf", "a\r\nb", "a  b"},
                                           HolderCase{"Lf", "a\nb", "a b"},
                                           HolderCase{"Cr", "a\rb", "a b"},
                                           HolderCase{"Nul", std::string("a\0b", 3), "a b"},
                                           HolderCase{"BlanksAndTabsKept", " a\tb ", " a\tb "},
                                           HolderCase{"OnlyABreak", "\n", " "}),
                         [](const auto& info) { return std::string(info.param.name); });

// Gives each test a fresh folder, named after the process and the test so that runs in parallel do
// not share a score.txt.
class ScoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("velinor-score-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an interrupted run with the same process number would otherwise bring
        // its old files into the test.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        std::error_code ec;
        // Some tests take away write rights. The folder gets them back first, since deleting an
        // entry needs write permission on the folder that holds it, and the error code keeps a
        // failure here from throwing.
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        if (std::filesystem::exists(score())) {
            std::filesystem::permissions(score(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, ec);
        }
        std::filesystem::remove_all(m_folder, ec);
    }

    std::filesystem::path score() const { return m_folder / "score.txt"; }

    void writeScore(const std::string& bytes) {
        // Binary mode keeps CR and LF exactly as given, which the line end tests rely on. The
        // stream closes on return, so the bytes are in the file before the code under test opens
        // it.
        std::ofstream out(score(), std::ios::binary);
        out << bytes;
    }

    std::string scoreBytes() const {
        std::ifstream in(score(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Lets a test show that a save, successful or refused, leaves no second file beside score.txt.
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Returns void because FAIL() leaves the function with a plain return. The message is the same
    // whether the file, the folder or its rights prevent the save.
    static void expectCannotCreate(const std::filesystem::path& folder,
                                   const BestTimesTable& table) {
        try {
            saveBestTimes(folder, table);
            FAIL() << "no error raised";
        } catch (const VelinorError& error) {
            EXPECT_STREQ(error.what(), "Ne peut cr\xE9"
                                       "er le fichier score.txt");
        }
    }

    std::filesystem::path m_folder;
};

TEST_F(ScoreFile, SavesEveryLineWithCrLfAndKeepsLinesAfterTheThirtieth) {
    writeScore("old\r\n");
    const BestTimesTable table{fullTable(2)};
    saveBestTimes(m_folder, table);
    EXPECT_EQ(scoreBytes(), joinLinesCrLf(fullTable(2)));
    // Each extra line takes 7 characters plus CR LF, so the last 18 bytes are exactly the two of
    // them.
    EXPECT_EQ(scoreBytes().substr(scoreBytes().size() - 18), "extra 1\r\nextra 2\r\n");
    EXPECT_EQ(filesInFolder(), (Lines{"score.txt"}));
}

TEST_F(ScoreFile, ReplacesALongerFileWhole) {
    // The new table takes only 223 bytes, so any "x" left from the 5000 would show behind it.
    writeScore(std::string(5000, 'x'));
    Lines lines = fullTable();
    lines[0] = "";
    saveBestTimes(m_folder, {lines});
    EXPECT_EQ(scoreBytes(), joinLinesCrLf(lines));
}

TEST_F(ScoreFile, CreatesTheFileWhenMissing) {
    saveBestTimes(m_folder, {fullTable()});
    EXPECT_EQ(scoreBytes(), joinLinesCrLf(fullTable()));
    EXPECT_EQ(filesInFolder(), (Lines{"score.txt"}));
}

// The accented holder, the empty time of row 5 and the line after the thirtieth must all come back
// unchanged; an empty line in the middle must not be dropped, or the later times would move up.
TEST_F(ScoreFile, SaveThenLoadGivesTheSameTable) {
    Lines lines = fullTable(1);
    lines[4] = "L\xE9"
               "a";
    lines[19] = "";
    saveBestTimes(m_folder, {lines});
    EXPECT_EQ(loadBestTimes(m_folder).lines, lines);
}

// The folder stays writable, so replacing the file by a rename would succeed; the save has to
// refuse because of the file's own rights. The old text uses bare LF, so even a rewrite with CR LF
// would be noticed.
TEST_F(ScoreFile, ReadOnlyFileIsLeftAsItWas) {
    const std::string before = "keep\nme\n";
    writeScore(before);
    std::filesystem::permissions(score(), std::filesystem::perms::owner_read |
                                              std::filesystem::perms::group_read |
                                              std::filesystem::perms::others_read);
    expectCannotCreate(m_folder, {fullTable()});
    EXPECT_EQ(scoreBytes(), before);
    EXPECT_EQ(filesInFolder(), (Lines{"score.txt"}));
}

// A failed save must not create the folder either.
TEST_F(ScoreFile, MissingFolderCannotBeWritten) {
    const auto absent = m_folder / "absent";
    expectCannotCreate(absent, {fullTable()});
    EXPECT_FALSE(std::filesystem::exists(absent));
}

TEST_F(ScoreFile, FolderWithoutWriteRightIsReportedAndLeftClean) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the super-user writes into read-only folders";
    }
    writeScore("keep\r\n");
    // Read and search rights remain so that the checks below can still list the folder and read
    // the file.
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_exec);
    expectCannotCreate(m_folder, {fullTable()});
    EXPECT_EQ(scoreBytes(), "keep\r\n");
    EXPECT_EQ(filesInFolder(), (Lines{"score.txt"}));
}

// CR, LF and CR LF each end one line, and the two CR LF in a row enclose the one empty line. The
// last line counts although nothing ends it.
TEST_F(ScoreFile, LoadSplitsAnyLineEnd) {
    writeScore("a\rb\nc\r\n\r\n30");
    Lines expected{"a", "b", "c", "", "30"};
    // A short table reads as one whose missing records are empty.
    expected.resize(kScoreLines);
    EXPECT_EQ(loadBestTimes(m_folder).lines, expected);
}

// The message has the file name without its folder, so it does not vary with where the table is
// kept.
TEST_F(ScoreFile, MissingFileIsReportedByItsBareName) {
    try {
        loadBestTimes(m_folder);
        FAIL() << "no error raised";
    } catch (const VelinorError& error) {
        EXPECT_STREQ(error.what(), "Ne peut ouvrir le fichier score.txt");
    }
}

} // namespace
} // namespace velinor
