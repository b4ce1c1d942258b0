#include "core/drill/best_times.h"

#include "core/files/atomic_file.h"
#include "core/files/file_lock.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"

#include <algorithm>
#include <climits>

namespace velinor {

namespace {

void boundBestTimes(BestTimesTable& table) {
    if (table.lines.size() < static_cast<std::size_t>(kScoreLines)) {
        table.lines.resize(kScoreLines);
    }
    // Anyone of the class may write the table: a line no record box could have written
    // would freeze every window that shows it.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kScoreLines); ++i) {
        if (table.lines[i].size() > kMaxHolderLength) {
            table.lines[i].resize(kMaxHolderLength);
        }
    }
}

} // namespace

BestTimesTable readBestTimesTable(std::string_view bytes) {
    BestTimesTable table{splitLines(bytes)};
    boundBestTimes(table);
    return table;
}

BestTimesTable loadBestTimes(const std::filesystem::path& folder) {
    return readBestTimesTable(readFileBytes(folder / kScoreFileName, kScoreFileName));
}

bool isRecordTime(std::string_view text) {
    return readBestTime(text) > 0;
}

BestTimesTable mergeBestTimes(const BestTimesTable& stored, const BestTimesTable& ours) {
    if (stored.lines.size() < static_cast<std::size_t>(kScoreLines)) {
        return ours;
    }
    BestTimesTable merged = stored;
    const auto rows = std::min<std::size_t>(
        kScoreRows, ours.lines.size() > kScoreRows ? ours.lines.size() - kScoreRows : 0);
    for (std::size_t row = 0; row < rows; ++row) {
        const std::size_t time = row + kScoreRows;
        if (isRecordTime(ours.lines[time]) &&
            beatsBestTime(readBestTime(ours.lines[time]), merged.lines[time])) {
            merged.lines[row] = ours.lines[row];
            merged.lines[time] = ours.lines[time];
        }
    }
    return merged;
}

BestTimesTable saveBestTimes(const std::filesystem::path& folder, const BestTimesTable& table) {
    const auto target = resolveSaveTarget(folder / kScoreFileName, kScoreFileName);
    // What is merged, the permission bits and the owner all come from the locked file:
    // a link swapped in by name meanwhile is refused when the lock opens it.
    const FileLock lock(target, kScoreFileName);
    BestTimesTable stored;
    try {
        stored.lines = splitLines(lock.read());
    } catch (const VelinorError&) {
        // Nothing readable to merge with: the table in memory is all there is.
    }
    BestTimesTable merged = mergeBestTimes(stored, table);
    boundBestTimes(merged);
    // Under the lock of the table no other save is in flight: whatever temporary lies
    // beside it was left by a save that was killed.
    removeStrayTemporaries(target, std::chrono::seconds::zero());
    lock.replace(joinLinesCrLf(merged.lines));
    return merged;
}

int readBestTime(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    auto digitValue = [base](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (base == 16 && c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (base == 16 && c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    };
    long long value = 0;
    std::size_t digits = 0;
    while (i < text.size() && digitValue(text[i]) >= 0) {
        // Saturate: a huge stored time is simply very easy to beat.
        value = std::min<long long>(value * base + digitValue(text[i]), INT_MAX);
        ++digits;
        ++i;
    }
    if (digits == 0) {
        return 0;
    }
    if (negative && i == text.size()) {
        return static_cast<int>(-value);
    }
    return static_cast<int>(value);
}

ScoreGridFill fillScoreGrid(const BestTimesTable& table,
                            const std::vector<std::string>& familyLabels) {
    ScoreGridFill fill;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kScoreLines); ++i) {
        if (i >= table.lines.size()) {
            fill.tableShort = true;
            return fill;
        }
        fill.holderAndTime.push_back(table.lines[i]);
    }
    for (std::size_t k = 0; k < familyLabels.size() && k < static_cast<std::size_t>(kScoreRows);
         ++k) {
        fill.familyCells.push_back(familyLabels[k]);
    }
    return fill;
}

int findFamilyRow(const std::array<std::string, kScoreRows>& familyCells, std::string_view family) {
    int row = 0;
    for (int k = 1; k <= kScoreRows; ++k) {
        if (familyCells[static_cast<std::size_t>(k - 1)] == family) {
            row = k;
        }
    }
    return row;
}

bool beatsBestTime(int seriesTime, std::string_view storedTime) {
    return !isRecordTime(storedTime) || seriesTime < readBestTime(storedTime);
}

std::string holderNameForTable(std::string_view name) {
    std::string out(name.substr(0, kMaxHolderLength));
    for (char& c : out) {
        if (c == '\r' || c == '\n' || c == '\0') {
            c = ' ';
        }
    }
    return out;
}

void recordBestTime(BestTimesTable& table, int row, const std::string& holder, int seriesTime) {
    if (row < 1 || row > kScoreRows || table.lines.size() < static_cast<std::size_t>(kScoreLines)) {
        throw listIndexOutOfBounds();
    }
    table.lines[static_cast<std::size_t>(row - 1)] = holderNameForTable(holder);
    table.lines[static_cast<std::size_t>(row - 1 + kScoreRows)] = std::to_string(seriesTime);
}

} // namespace velinor
