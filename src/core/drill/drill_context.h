#pragma once

#include "core/drill/best_times.h"
#include "core/bank/question_bank.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace velinor {

// The drill's data, one for the whole program: the folder its files are read from and
// written to by bare names, and what start-up could load from it. A table that could
// not be loaded stays empty, and whatever needs it does nothing.
struct DrillContext {
    explicit DrillContext(std::filesystem::path dataFolder = ".") : folder(std::move(dataFolder)) {}

    std::filesystem::path folder;
    // Where the pupil's progress is kept, in the user's own folder whatever `folder` is;
    // empty to keep it in memory only.
    std::filesystem::path progressFile;
    std::optional<QuestionBank> bank;
    std::optional<BestTimesTable> bestTimes;
};

} // namespace velinor
