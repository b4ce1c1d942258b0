#pragma once

#include "core/drill/drill_context.h"
#include "core/drill/question_cycle.h"
#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/Unit2.h"

#include <filesystem>
#include <memory>

// The drill's data and the windows that show it; the windows hold references to the
// data and to each other, so they go before it and the main window before the others.
struct ProgramWindows {
    std::unique_ptr<velinor::DrillContext> data;
    std::unique_ptr<Tqui> credits;
    std::unique_ptr<Tres> scores;
    std::unique_ptr<TMainForm> main;
};

// The drill's data and the three windows, made once as the program starts: the main
// window loads the bank of `folder` and the records of `recordsFolder` (`folder` when
// empty) as it is made. The global references are set; only the main window's closing
// ends the program.
ProgramWindows makeProgramWindows(velinor::RandomPosition random,
                                  const std::filesystem::path& folder,
                                  const std::filesystem::path& recordsFolder = {});

// Clears the global references, then closes the windows in the reverse order of their
// making and lets the data go.
void closeProgramWindows(ProgramWindows& windows);
