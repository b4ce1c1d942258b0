#include "app/enter_folder.h"

#include "app/play_folder.h"
#if defined(_WIN32)
#include "app/windows_start.h"
#endif

#include <QMessageBox>
#include <QString>

#include <cstdlib>

namespace velinor {

namespace fs = std::filesystem;

fs::path openPlayFolder(const StartRequest& request, const fs::path& shipped) {
#if defined(_WIN32)
    const PlayFolder choice = chooseWindowsPlayFolder(request, shipped, ::_wgetenv(L"APPDATA"));
#else
    const PlayFolder choice =
        choosePlayFolder(request, shipped, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
    if (!choice.problem.empty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Velinor"),
                              QString::fromUtf8(choice.problem).trimmed());
    }
    // The root holds no question file and is not the user's to write: the drill then
    // loads nothing, as when its files are missing, and never writes into another bank by
    // mistake.
    return choice.folder.value_or(fs::path("/"));
}

} // namespace velinor
