#include "app/start_environment.h"

#if defined(_WIN32)
#include "app/windows_start.h"
#else
#include "app/class_folder_setting.h"
#endif

#include <cstdlib>

namespace velinor {

StartEnvironment startEnvironment(const std::filesystem::path& shipped) {
#if defined(_WIN32)
    return windowsStartEnvironment(shipped, ::_wgetenv(L"APPDATA"));
#else
    StartEnvironment environment;
    environment.installed = shipped;
    environment.user = userFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (environment.user.empty()) {
        environment.userProblem = "Ne peut trouver le dossier personnel : ni XDG_DATA_HOME ni "
                                  "HOME ne donnent un chemin absolu\n";
    }
    environment.classFolder = classFolderInSettings(kMachineSettingsFile);
    return environment;
#endif
}

} // namespace velinor
