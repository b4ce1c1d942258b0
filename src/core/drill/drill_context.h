#pragma once

#include "core/drill/best_times.h"
#include "core/bank/question_bank.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace velinor {

// The drill's data, one for the whole program: the folder its bank is read from, the
// folder its records are read from and written to (the same one unless told otherwise:
// a pupil's records may live apart from a bank installed where they only read), and what
// start-up could load from them. A table that could not be loaded stays empty, and
// whatever needs it does nothing.
struct DrillContext {
    explicit DrillContext(std::filesystem::path dataFolder = ".",
                          std::filesystem::path recordsFolder = {})
        : folder(std::move(dataFolder)),
          records(recordsFolder.empty() ? folder : std::move(recordsFolder)) {}

    std::filesystem::path folder;
    std::filesystem::path records;
    // Where the pupil's progress is kept, in the user's own folder whatever `folder` is;
    // empty to keep it in memory only.
    std::filesystem::path progressFile;
    std::optional<QuestionBank> bank;
    std::optional<BestTimesTable> bestTimes;
};

} // namespace velinor
