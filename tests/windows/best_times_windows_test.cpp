/*
 * Saves and reloads score.txt through saveBestTimes and loadBestTimes in a real Windows folder.
 * The tests build a table in memory, work out the bytes it should give, and compare them with the
 * file. The last one sets eight threads saving into one folder and checks that the lowest time
 * wins, with no save failing.
 */
#include "core/drill/best_times.h"

#include "core/text/velinor_error.h"
#include "windows_test_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <thread>
#include <vector>

namespace velinor {
namespace {

// Holders fill the first kScoreRows lines and times the next kScoreRows. tableWith("Hugo", 10)
// puts Hugo in lines[0] and 10 in lines[kScoreRows]; the other rows are an empty holder and 9999.
BestTimesTable tableWith(const std::string& holder, int seconds) {
    BestTimesTable table;
    for (int row = 0; row < kScoreRows; ++row) {
        table.lines.push_back(row == 0 ? holder : "");
    }
    for (int row = 0; row < kScoreRows; ++row) {
        table.lines.push_back(row == 0 ? std::to_string(seconds) : "9999");
    }
    return table;
}

// The last line ends in CR LF too, and the bytes are not converted, as the test strings are
// already Windows-1252.
std::string crLfFile(const BestTimesTable& table) {
    std::string bytes;
    for (const auto& line : table.lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

TEST(BestTimesOnWindows, RecordIsSavedInWindows1252WithCrLfInAFolderWithAccents) {
    WindowsTestFolder folder;
    const BestTimesTable table = tableWith("L\xE9na \xC9lo\xEFse", 42);
    saveBestTimes(folder.path(), table);
    EXPECT_EQ(readBytes(folder.path() / L"score.txt"), crLfFile(table));
    EXPECT_EQ(loadBestTimes(folder.path()).lines, table.lines);
    EXPECT_EQ(folder.names(), std::vector<std::wstring>{L"score.txt"});
}

TEST(BestTimesOnWindows, ReadOnlyTableIsLeftAsItWas) {
    WindowsTestFolder folder;
    const std::string before = crLfFile(tableWith("Zo\xE9", 30));
    writeBytes(folder.path() / L"score.txt", before);
    ::SetFileAttributesW((folder.path() / L"score.txt").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_THROW(saveBestTimes(folder.path(), tableWith("Hugo", 10)), VelinorError);
    EXPECT_EQ(readBytes(folder.path() / L"score.txt"), before);
}

// Drills of a class saving into one folder at once: each better record is kept, and
// each save waits its turn, however long the saves ahead of it take on a busy machine.
TEST(BestTimesOnWindows, DrillsSavingAtOnceKeepTheBestRecord) {
    WindowsTestFolder folder;
    saveBestTimes(folder.path(), tableWith("d\xE9part", 500));
    std::vector<std::thread> drills;
    // Sized before the threads start, and each thread writes only its own slot, so no mutex is
    // needed.
    std::vector<std::string> failures(8);
    for (int drill = 0; drill < 8; ++drill) {
        drills.emplace_back([&folder, &failures, drill] {
            // What a save throws is the drill's to show; it never ends the program.
            try {
                // Drill 3 saves 103 five times. The lowest time is drill 0's 100, so the final
                // record is the same whatever order the forty saves take.
                for (int round = 0; round < 5; ++round) {
                    saveBestTimes(folder.path(),
                                  tableWith("\xE9l\xE8ve " + std::to_string(drill), 100 + drill));
                }
            } catch (const std::exception& error) {
                failures[static_cast<std::size_t>(drill)] = error.what();
            }
        });
    }
    // The failures and the table may be read only once all the threads have ended.
    for (auto& drill : drills) {
        drill.join();
    }
    for (int drill = 0; drill < 8; ++drill) {
        EXPECT_EQ(failures[static_cast<std::size_t>(drill)], "") << "drill " << drill;
    }
    const auto lines = loadBestTimes(folder.path()).lines;
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kScoreLines));
    EXPECT_EQ(lines[0], "\xE9l\xE8ve 0");
    EXPECT_EQ(lines[kScoreRows], "100");
    EXPECT_EQ(folder.names(), std::vector<std::wstring>{L"score.txt"});
}

} // namespace
} // namespace velinor
