#include "app/record_families.h"

#include "app/start_files.h"
#include "core/bank/question_bank.h"
#include "core/files/atomic_file.h"
#include "core/files/file_lock.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"

#include <algorithm>

namespace velinor {

namespace fs = std::filesystem;

namespace {

std::string holder(const BestTimesTable& table, std::size_t row) {
    return row < table.lines.size() ? table.lines[row] : std::string();
}

std::string time(const BestTimesTable& table, std::size_t row) {
    const std::size_t at = row + kScoreRows;
    return at < table.lines.size() ? table.lines[at] : std::string("9999");
}

std::optional<std::vector<std::string>> recordedFamilies(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) {
        return std::nullopt;
    }
    try {
        return readLines(file, kRecordFamiliesFileName);
    } catch (const VelinorError&) {
        return std::nullopt;
    }
}

} // namespace

std::vector<std::string> familyLabelsIn(const fs::path& familyFile) {
    std::vector<std::string> labels;
    for (const std::string& line : readLines(familyFile, kFamilyFileName)) {
        FamilyLine family;
        if (splitFamilyLine(line, family)) {
            labels.push_back(family.label);
        }
    }
    return labels;
}

BestTimesTable matchRecordsToFamilies(const BestTimesTable& records,
                                      const std::vector<std::string>& before,
                                      const std::vector<std::string>& after,
                                      const BestTimesTable& fresh) {
    const bool freshIsTable = fresh.lines.size() >= static_cast<std::size_t>(kScoreLines);
    BestTimesTable matched;
    matched.lines.assign(kScoreLines, std::string());
    std::vector<bool> taken(before.size(), false);
    for (std::size_t row = 0; row < static_cast<std::size_t>(kScoreRows); ++row) {
        std::optional<std::size_t> from;
        if (row < after.size()) {
            for (std::size_t old = 0; old < before.size() && old < kScoreRows; ++old) {
                if (!taken[old] && before[old] == after[row]) {
                    from = old;
                    taken[old] = true;
                    break;
                }
            }
        }
        if (from) {
            matched.lines[row] = holder(records, *from);
            matched.lines[row + kScoreRows] = time(records, *from);
        } else {
            matched.lines[row] = freshIsTable ? fresh.lines[row] : std::string();
            matched.lines[row + kScoreRows] =
                freshIsTable ? fresh.lines[row + kScoreRows] : std::string("9999");
        }
    }
    if (records.lines.size() > static_cast<std::size_t>(kScoreLines)) {
        matched.lines.insert(matched.lines.end(), records.lines.begin() + kScoreLines,
                             records.lines.end());
    }
    return matched;
}

std::string keepRecordsWithFamilies(const fs::path& recordsFolder, const fs::path& bankFolder,
                                    const fs::path& installed,
                                    const std::optional<std::vector<std::string>>& known) {
    std::vector<std::string> now;
    try {
        now = familyLabelsIn(bankFolder / kFamilyFileName);
    } catch (const VelinorError&) {
        // The drill says so itself when it loads the bank; the records wait for one.
        return {};
    }
    const fs::path labelsFile = recordsFolder / kRecordFamiliesFileName;
    const std::optional<std::vector<std::string>> stored = recordedFamilies(labelsFile);
    const std::vector<std::string> before = known ? *known : stored.value_or(now);
    try {
        if (before != now) {
            BestTimesTable fresh;
            try {
                fresh = loadBestTimes(installed);
            } catch (const VelinorError&) {
                // New families then start with no record.
            }
            const FileLock lock(recordsFolder / kScoreFileName, kScoreFileName);
            const BestTimesTable records{splitLines(lock.read())};
            lock.replace(joinLinesCrLf(matchRecordsToFamilies(records, before, now, fresh).lines));
        }
        if (stored != now) {
            writeFileAtomically(labelsFile, joinLinesCrLf(now), kRecordFamiliesFileName);
        }
    } catch (const VelinorError&) {
        return "Ne peut ranger les records de " + shown(recordsFolder) +
               " selon les familles de la banque (accès refusé ou fichier occupé)\n";
    }
    return {};
}

} // namespace velinor
