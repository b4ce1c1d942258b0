#pragma once

#include "core/drill/best_times.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velinor {

// Row k of score.txt holds the record of the k-th family of famille.txt, and nothing in
// the table says which family that was. The user's own folder therefore keeps, beside
// its score.txt, the labels of the families its rows stand for (Windows-1252, CR LF, one
// a line), so that a bank installed later with its families in another order, or new
// ones, still finds each record under its family.
inline constexpr const char* kRecordFamiliesFileName = "familles-des-records.txt";

// The labels of a famille.txt's families, in order; throws cannotOpenFile when the file
// cannot be read.
std::vector<std::string> familyLabelsIn(const std::filesystem::path& familyFile);

// The records of `records`, whose rows stood for `before`, moved to the rows of the
// families `after` with the same label (byte for byte, the first one unused when a label
// is there twice). A family new to `after` takes its row of `fresh` (the installed
// table), or no holder and 9999 s when `fresh` is no table. Lines past the 30 of the
// table are kept.
BestTimesTable matchRecordsToFamilies(const BestTimesTable& records,
                                      const std::vector<std::string>& before,
                                      const std::vector<std::string>& after,
                                      const BestTimesTable& fresh);

// Makes the records of `recordsFolder` follow the families of `bankFolder`'s famille.txt:
// their families are read from kRecordFamiliesFileName, or are `known` (a retired copy's)
// or else taken to be the bank's; when they differ, score.txt is rewritten under its lock,
// then the labels file. `installed` gives the rows of families new to the records.
// Returns one French line (UTF-8) for what could not be done, empty when all went well.
std::string keepRecordsWithFamilies(const std::filesystem::path& recordsFolder,
                                    const std::filesystem::path& bankFolder,
                                    const std::filesystem::path& installed,
                                    const std::optional<std::vector<std::string>>& known);

} // namespace velinor
