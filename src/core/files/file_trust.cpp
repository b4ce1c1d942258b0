#include "core/files/file_trust.h"

#include "core/text/windows1252_literal.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace velinor {

namespace {

namespace fs = std::filesystem;

fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// A group of the owner's alone (the private group Debian gives each user, umask 002):
// its write bit lets nobody else in.
bool privateGroupOf(uid_t owner, gid_t group) {
    const struct passwd* user = ::getpwuid(owner);
    if (user == nullptr || user->pw_gid != group) {
        return false;
    }
    const struct group* entry = ::getgrgid(group);
    return entry != nullptr && (entry->gr_mem == nullptr || entry->gr_mem[0] == nullptr);
}

bool othersMayWrite(const struct stat& info) {
    return (info.st_mode & S_IWOTH) != 0 ||
           ((info.st_mode & S_IWGRP) != 0 && !privateGroupOf(info.st_uid, info.st_gid));
}

// Whether others may rename or delete what `owner` owns in `folder`.
std::optional<std::string> folderLetsOthersReplace(const fs::path& folder, uid_t owner) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return "son dossier ne peut être examiné"_w1252;
    }
    const bool writable = othersMayWrite(info);
    // The sticky bit keeps others from renaming or deleting a file they do not own.
    if (writable && (info.st_mode & S_ISVTX) == 0) {
        return "son dossier permet à d'autres utilisateurs de le remplacer ou de le supprimer"_w1252;
    }
    // The owner of a file may always make it writable again: a pupil's file left in the
    // teacher's folder stays the pupil's. A folder only root may fill was filled by root.
    const bool ownerTrusted = owner == 0 || owner == info.st_uid || (info.st_uid == 0 && !writable);
    if (!ownerTrusted) {
        return "il appartient à un autre utilisateur que le propriétaire de son dossier"_w1252;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> whyOthersMayChange(const fs::path& path) {
    struct stat file {};
    // What is no regular file is refused when read, and says so then.
    if (::stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) {
        return std::nullopt;
    }
    if (othersMayWrite(file)) {
        return "d'autres utilisateurs que son propriétaire peuvent l'écrire"_w1252;
    }
    if (auto why = folderLetsOthersReplace(folderOf(path), file.st_uid)) {
        return why;
    }
    // A link leads to a file whose own folder counts as well.
    std::error_code error;
    const fs::path real = fs::canonical(path, error);
    if (error) {
        return "le lien qui y mène ne peut être suivi"_w1252;
    }
    if (real.parent_path() != fs::weakly_canonical(folderOf(path), error)) {
        return folderLetsOthersReplace(real.parent_path(), file.st_uid);
    }
    return std::nullopt;
}

std::optional<std::string> whyOthersMayCreateIn(const fs::path& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !othersMayWrite(info)) {
        return std::nullopt;
    }
    return "d'autres utilisateurs que son propriétaire peuvent y créer des fichiers"_w1252;
}

} // namespace velinor
