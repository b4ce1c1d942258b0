#include "ui/program_windows.h"

ProgramWindows makeProgramWindows(velinor::RandomPosition random) {
    ProgramWindows windows;
    windows.main = std::make_unique<TMainForm>(std::move(random));
    MainForm = windows.main.get();
    windows.credits = std::make_unique<Tqui>();
    qui = windows.credits.get();
    windows.scores = std::make_unique<Tres>();
    res = windows.scores.get();
    res->setContext(MainForm->scoreContext());
    qui->setAttribute(Qt::WA_QuitOnClose, false);
    res->setAttribute(Qt::WA_QuitOnClose, false);
    return windows;
}

void closeProgramWindows(ProgramWindows& windows) {
    res = nullptr;
    qui = nullptr;
    MainForm = nullptr;
    windows.scores.reset();
    windows.credits.reset();
    windows.main.reset();
}
