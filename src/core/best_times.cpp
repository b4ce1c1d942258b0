#include "core/best_times.h"

#include "core/text_lines.h"
#include "core/velinor_error.h"

#include <climits>
#include <fstream>
#include <system_error>

namespace velinor {

BestTimesTable loadBestTimes(const std::filesystem::path& folder) {
    return {readLines(folder / kScoreFileName, kScoreFileName)};
}

void saveBestTimes(const std::filesystem::path& folder, const BestTimesTable& table) {
    const auto target = folder / kScoreFileName;
    std::error_code ec;
    // A read-only table is the teacher's decision: it stays as it is.
    const auto status = std::filesystem::status(target, ec);
    if (!ec && std::filesystem::exists(status)) {
        using std::filesystem::perms;
        if ((status.permissions() & (perms::owner_write | perms::group_write |
                                     perms::others_write)) == perms::none ||
            std::filesystem::is_directory(status)) {
            throw cannotCreateFile(kScoreFileName);
        }
    }
    const auto temporary = folder / (std::string(kScoreFileName) + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw cannotCreateFile(kScoreFileName);
        }
        const std::string bytes = joinLinesCrLf(table.lines);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::filesystem::remove(temporary, ec);
            throw cannotCreateFile(kScoreFileName);
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        throw cannotCreateFile(kScoreFileName);
    }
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

int findFamilyRow(const std::array<std::string, kScoreRows>& familyCells,
                  std::string_view family) {
    int row = 0;
    for (int k = 1; k <= kScoreRows; ++k) {
        if (familyCells[static_cast<std::size_t>(k - 1)] == family) {
            row = k;
        }
    }
    return row;
}

bool beatsBestTime(int seriesTime, std::string_view storedTime) {
    return seriesTime < readBestTime(storedTime);
}

std::string holderNameForTable(std::string_view name) {
    std::string out(name);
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
