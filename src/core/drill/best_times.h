#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velinor {

inline constexpr const char* kScoreFileName = "score.txt";
inline constexpr int kScoreRows = 15;
inline constexpr int kScoreLines = 2 * kScoreRows;

// The lines of score.txt: lines 1..15 the holders of families 1..15, lines 16..30
// their best times in seconds, later lines kept as they are.
struct BestTimesTable {
    std::vector<std::string> lines;
};

// The longest holder name the record box takes.
inline constexpr std::size_t kMaxHolderLength = 255;

// The table held in the bytes of score.txt, which any pupil of a class may have written:
// a table of fewer than 30 lines is completed with empty records, and each of its first
// 30 lines is cut to kMaxHolderLength.
BestTimesTable readBestTimesTable(std::string_view bytes);

// readBestTimesTable of the folder's score.txt; throws cannotOpenFile("score.txt") when
// the file cannot be read.
BestTimesTable loadBestTimes(const std::filesystem::path& folder);

// Whether a stored time text holds a record: its time read as readBestTime says is a
// positive whole number. Any other (empty, 0, negative, letters) is no record, beaten by
// any series, so that a planted time cannot keep a family's record for good.
bool isRecordTime(std::string_view text);

// The table a save writes when the file holds `stored` and the drill holds `ours`:
// the stored table, each row of which takes our holder and time only when ours is a
// record that beats the stored one, so that a record made meanwhile by another drill is
// kept and on the same family the better time wins. A stored table shorter than 30
// lines is no table: ours is written whole.
BestTimesTable mergeBestTimes(const BestTimesTable& stored, const BestTimesTable& ours);

// Saves a record: under a lock shared by every drill writing the same file, reads
// score.txt again, merges (mergeBestTimes) and replaces the file in one step, every
// line ended by CR LF. A killed or failed save leaves the old file whole. Returns the
// table written. Throws cannotCreateFile("score.txt") and leaves the file byte for
// byte when it cannot be written: the caller may not write it, it is read-only, it has
// several names, it is a symlink the caller did not make (see resolveSaveTarget), or
// another drill held the lock for the whole wait (see FileLock).
BestTimesTable saveBestTimes(const std::filesystem::path& folder, const BestTimesTable& table);

// A stored time: leading blanks, an optional sign, then digits up to the first
// non-digit ("$" introduces hexadecimal). No digit reads as 0; a minus counts only
// when the digits run to the end of the text.
int readBestTime(std::string_view text);

// What the best-scores grid shows: label i (1..30) gets holderAndTime[i-1], the family
// cell of row k gets familyCells[k-1]. When the table is shorter than 30 lines the
// filling stops at the first missing line, the family cells are left alone and
// `tableShort` is set so that the caller reports the missing line.
struct ScoreGridFill {
    std::vector<std::string> holderAndTime;
    std::vector<std::string> familyCells;
    bool tableShort = false;
};
ScoreGridFill fillScoreGrid(const BestTimesTable& table,
                            const std::vector<std::string>& familyLabels);

// The row (1..15) whose family cell equals `family` byte for byte, the highest one
// when several do; 0 when none does.
int findFamilyRow(const std::array<std::string, kScoreRows>& familyCells, std::string_view family);

// Whether a series of `seriesTime` seconds beats the stored time text: strictly less, or
// the stored text holds no record.
bool beatsBestTime(int seriesTime, std::string_view storedTime);

// A holder name as it may be stored on one line: line breaks and NUL become blanks, and
// it is cut to kMaxHolderLength.
std::string holderNameForTable(std::string_view name);

// Sets holder and time of `row` (1..15); throws listIndexOutOfBounds on a short table.
void recordBestTime(BestTimesTable& table, int row, const std::string& holder, int seriesTime);

} // namespace velinor
