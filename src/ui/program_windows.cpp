#include "ui/program_windows.h"

#include "core/drill/progress_place.h"

ProgramWindows makeProgramWindows(velinor::RandomPosition random,
                                  const std::filesystem::path& folder,
                                  const std::filesystem::path& recordsFolder) {
    ProgramWindows windows;
    windows.data = std::make_unique<velinor::DrillContext>(folder, recordsFolder);
    windows.data->progressFile = velinor::userProgressFile();
    windows.credits = std::make_unique<Tqui>();
    windows.scores = std::make_unique<Tres>(*windows.data);
    windows.credits->setAttribute(Qt::WA_QuitOnClose, false);
    windows.scores->setAttribute(Qt::WA_QuitOnClose, false);
    windows.main = std::make_unique<TMainForm>(*windows.data, *windows.credits, *windows.scores,
                                               std::move(random));
    MainForm = windows.main.get();
    qui = windows.credits.get();
    res = windows.scores.get();
    return windows;
}

void closeProgramWindows(ProgramWindows& windows) {
    res = nullptr;
    qui = nullptr;
    MainForm = nullptr;
    windows.main.reset();
    windows.scores.reset();
    windows.credits.reset();
    windows.data.reset();
}
