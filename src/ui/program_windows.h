#pragma once

#include "core/question_cycle.h"
#include "ui/Main.h"
#include "ui/Score.h"
#include "ui/Unit2.h"

#include <memory>

struct ProgramWindows {
    std::unique_ptr<TMainForm> main;
    std::unique_ptr<Tqui> credits;
    std::unique_ptr<Tres> scores;
};

// The three windows made once, in this order, as the program starts: the main window
// loads the data files of the working directory as it is made. The global references
// are set; only the main window's closing ends the program.
ProgramWindows makeProgramWindows(velinor::RandomPosition random);

// Clears the global references, then closes the windows in the reverse order.
void closeProgramWindows(ProgramWindows& windows);
