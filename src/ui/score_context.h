#pragma once

#include "core/best_times.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velinor {

// What the best-scores window reads from the rest of the program: the families as the
// family list holds them, the table loaded at start-up, the family list's current text
// and the folder where score.txt lives. Pointers are null when start-up could not load
// them.
struct ScoreContext {
    const std::vector<std::string>* familyLabels = nullptr;
    BestTimesTable* bestTimes = nullptr;
    std::function<std::string()> currentFamily; // Windows-1252 bytes
    std::filesystem::path folder = ".";
};

} // namespace velinor
