#include "app/start_files.h"

namespace velinor {

namespace {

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

} // namespace

std::string shown(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string cannot(const std::string& what, const std::filesystem::path& path,
                   const std::string& where, const std::error_code& error) {
    return "Ne peut " + what + " " + shown(path) + (where.empty() ? "" : " " + where) + " (" +
           reason(error) + ")";
}

std::error_code copyBesideThenRename(const std::filesystem::path& from,
                                     const std::filesystem::path& to) {
    namespace fs = std::filesystem;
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

} // namespace velinor
