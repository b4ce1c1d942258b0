#include "tools/tool_folder.h"

#include "app/command_line.h"
#include "app/play_folder.h"
#include "app/start_environment.h"
#include "app/start_files.h"
#include "core/bank/accepted_forms.h"

#include <iostream>
#include <system_error>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace velinor::tool {

namespace fs = std::filesystem;

namespace {

fs::path programFolder() {
#if defined(_WIN32)
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    return fs::path(path).parent_path();
#else
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
#endif
}

struct OwnPlace {
    StartEnvironment environment;
    PlayPlace place;
};

OwnPlace ownPlace() {
    OwnPlace own{startEnvironment(installedFolder(programFolder(), VELINOR_SHIPPED_FROM_BIN)), {}};
    StartRequest request;
    request.folder = StartRequest::Folder::User;
    PlayFolder chosen = choosePlayFolder(request, own.environment);
    if (!chosen.place) {
        throw ToolFailure(
            chosen.problem.empty()
                ? "pas de dossier de Velinor pour cet utilisateur"
                : chosen.problem.substr(0, chosen.problem.find_last_not_of('\n') + 1));
    }
    if (!chosen.problem.empty()) {
        std::cerr << chosen.problem;
    }
    own.place = std::move(*chosen.place);
    return own;
}

bool isInstalledBank(const OwnPlace& own) {
    std::error_code error;
    return own.place.bank == own.environment.installed ||
           fs::equivalent(own.place.bank, own.environment.installed, error);
}

void sayFolder(const fs::path& folder, const char* whose) {
    std::cerr << "velinor-tool : banque de " << shown(folder) << " (" << whose << ")\n";
}

void sayOwnFolder(const OwnPlace& own) {
    if (own.environment.classFolder) {
        sayFolder(own.place.bank, "le dossier de classe réglé pour cette machine");
    } else if (isInstalledBank(own)) {
        sayFolder(own.place.bank, "la banque installée : vous n'en avez pas à vous");
    } else {
        sayFolder(own.place.bank, "votre dossier de Velinor");
    }
}

} // namespace

fs::path bankFolderToRead(const std::vector<std::string>& operands) {
    if (!operands.empty()) {
        return operands.front();
    }
    const OwnPlace own = ownPlace();
    sayOwnFolder(own);
    return own.place.bank;
}

fs::path bankFolderToWrite(const std::vector<std::string>& operands) {
    if (!operands.empty()) {
        return operands.front();
    }
    const OwnPlace own = ownPlace();
    if (own.environment.classFolder || !isInstalledBank(own)) {
        sayOwnFolder(own);
        return own.place.bank;
    }
    const fs::path& user = own.environment.user;
    std::string problems = seedFolder(user, own.environment.installed);
    std::error_code error;
    const fs::path forms = own.environment.installed / kAcceptedFormsFileName;
    if (fs::exists(forms, error) && !fs::exists(user / kAcceptedFormsFileName, error)) {
        if (const auto failed = copyBesideThenRename(forms, user / kAcceptedFormsFileName)) {
            problems += cannot("copier le fichier", forms, "dans " + shown(user), failed) + "\n";
        }
    }
    if (!problems.empty()) {
        throw ToolFailure(problems.substr(0, problems.find_last_not_of('\n') + 1));
    }
    sayFolder(user, "votre dossier de Velinor, qui reçoit une copie de la banque installée");
    return user;
}

} // namespace velinor::tool
