#include "app/play_folder.h"

#include "app/start_files.h"
#include "core/files/class_folder.h"
#include "app/user_folder.h"

#include <system_error>

namespace velinor {

namespace fs = std::filesystem;

namespace {

PlayFolder classFolderPlace(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        return {PlayPlace{folder, recordsFolder(folder)}, {}};
    }
    if (!error) {
        error = std::make_error_code(fs::exists(folder) ? std::errc::not_a_directory
                                                        : std::errc::no_such_file_or_directory);
    }
    return {std::nullopt, cannot("ouvrir le dossier", folder, {}, error) + "\n"};
}

} // namespace

std::string seedFolder(const fs::path& folder, const fs::path& shipped) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && !fs::is_directory(folder, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
    if (error) {
        return cannot("créer le dossier", folder, {}, error) + "\n";
    }
    std::string problems;
    for (const char* name : kDrillFiles) {
        const fs::path target = folder / name;
        if (fs::exists(target, error) || error) {
            continue;
        }
        if (const auto copied = copyBesideThenRename(shipped / name, target)) {
            problems += cannot("copier le fichier", shipped / name, "dans " + shown(folder), copied) +
                        "\n";
        }
    }
    return problems;
}

fs::path userFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) {
        return fs::path(xdgDataHome) / "velinor";
    }
    if (home != nullptr && fs::path(home).is_absolute()) {
        return fs::path(home) / ".local" / "share" / "velinor";
    }
    return {};
}

fs::path installedFolder(const fs::path& programFolder, const fs::path& fromProgram) {
    fs::path folder = (programFolder / fromProgram).lexically_normal();
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path()) {
        folder = folder.parent_path();
    }
    return folder;
}

PlayFolder choosePlayFolder(const StartRequest& request, const StartEnvironment& environment) {
    switch (request.folder) {
    case StartRequest::Folder::Working:
        if (environment.portable) {
            return {PlayPlace{environment.installed, environment.installed}, {}};
        }
        return {PlayPlace{fs::path("."), fs::path(".")}, {}};
    case StartRequest::Folder::Given:
        return classFolderPlace(request.given);
    case StartRequest::Folder::User: {
        if (environment.classFolder) {
            return classFolderPlace(*environment.classFolder);
        }
        if (environment.user.empty()) {
            return {std::nullopt, environment.userProblem};
        }
        UserFolder prepared = prepareUserFolder(environment.user, environment.installed);
        return {std::move(prepared.place), std::move(prepared.problems)};
    }
    }
    return {};
}

} // namespace velinor
