#include "app/play_folder.h"

#include <system_error>

namespace velinor {

namespace fs = std::filesystem;

namespace {

// The system's reason, in French for those a pupil or a technician may meet.
std::string reason(const std::error_code& error) {
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        return "accès refusé";
    }
    if (error == std::errc::read_only_file_system) {
        return "support en lecture seule";
    }
    if (error == std::errc::no_space_on_device) {
        return "disque plein";
    }
    if (error == std::errc::no_such_file_or_directory) {
        return "introuvable";
    }
    if (error == std::errc::not_a_directory || error == std::errc::file_exists) {
        return "un fichier porte ce nom";
    }
    return error.message();
}

std::string cannot(const std::string& what, const fs::path& path, const std::string& where,
                   const std::error_code& error) {
    return "Ne peut " + what + " " + path.string() + (where.empty() ? "" : " " + where) + " (" +
           reason(error) + ")";
}

std::error_code copyBesideThenRename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::path beside = to;
    beside += ".tmp";
    fs::copy_file(from, beside, fs::copy_options::overwrite_existing, error);
    if (!error) {
        // Installed files may be read-only; the user's copy of score.txt must take records.
        fs::permissions(beside, fs::perms::owner_read | fs::perms::owner_write,
                        fs::perm_options::add, error);
    }
    if (!error) {
        fs::rename(beside, to, error);
    }
    if (error) {
        std::error_code ignored;
        fs::remove(beside, ignored);
    }
    return error;
}

} // namespace

fs::path userFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome != nullptr && fs::path(xdgDataHome).is_absolute()) {
        return fs::path(xdgDataHome) / "velinor";
    }
    if (home != nullptr && fs::path(home).is_absolute()) {
        return fs::path(home) / ".local" / "share" / "velinor";
    }
    return {};
}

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
        error = copyBesideThenRename(shipped / name, target);
        if (error) {
            problems +=
                cannot("copier le fichier", shipped / name, "dans " + folder.string(), error) +
                "\n";
        }
    }
    return problems;
}

PlayFolder choosePlayFolder(const StartRequest& request, const fs::path& shipped,
                            const char* xdgDataHome, const char* home) {
    switch (request.folder) {
    case StartRequest::Folder::Working:
        return {fs::path("."), {}};
    case StartRequest::Folder::Given: {
        std::error_code error;
        if (fs::is_directory(request.given, error)) {
            return {request.given, {}};
        }
        if (!error) {
            error = std::make_error_code(fs::exists(request.given)
                                             ? std::errc::not_a_directory
                                             : std::errc::no_such_file_or_directory);
        }
        return {std::nullopt, cannot("ouvrir le dossier", request.given, {}, error) + "\n"};
    }
    case StartRequest::Folder::User: {
        const fs::path folder = userFolder(xdgDataHome, home);
        if (folder.empty()) {
            return {std::nullopt, "Ne peut trouver le dossier personnel : ni XDG_DATA_HOME ni "
                                  "HOME ne donnent un chemin absolu\n"};
        }
        std::string problems = seedFolder(folder, shipped);
        std::error_code error;
        if (fs::is_directory(folder, error)) {
            return {folder, std::move(problems)};
        }
        return {std::nullopt, std::move(problems)};
    }
    }
    return {};
}

} // namespace velinor
