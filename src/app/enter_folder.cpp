#include "app/enter_folder.h"

#include "app/play_folder.h"
#if defined(_WIN32)
#include "app/windows_start.h"
#endif

#include <QMessageBox>
#include <QString>

#include <cstdlib>
#include <system_error>

namespace velinor {

namespace fs = std::filesystem;

void enterPlayFolder(const StartRequest& request, const fs::path& shipped) {
#if defined(_WIN32)
    PlayFolder choice = chooseWindowsPlayFolder(request, shipped, ::_wgetenv(L"APPDATA"));
#else
    PlayFolder choice =
        choosePlayFolder(request, shipped, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
    std::error_code error;
    if (choice.folder) {
        fs::current_path(*choice.folder, error);
        if (error) {
            choice.problem += "Ne peut ouvrir le dossier " + choice.folder->string() + "\n";
        }
    }
    if (!choice.folder || error) {
        // The root holds no question file and is not the user's to write: the drill then
        // loads nothing, as when its files are missing, and never writes into another
        // bank by mistake.
        fs::current_path(fs::path("/"), error);
    }
    if (!choice.problem.empty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Velinor"),
                              QString::fromUtf8(choice.problem).trimmed());
    }
}

} // namespace velinor
