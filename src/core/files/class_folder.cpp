/*
 * Picks the folder that holds the records and, on POSIX systems, judges from permission bits
 * whether a class can save there. A save renames a new file over the score file, so rights on the
 * folder count as much as those on the file. classFolderFaults lists what hinders the class;
 * requireSaveableFolder throws only when the current user is the one blocked.
 */
#include "core/files/class_folder.h"

#include "core/drill/best_times.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252_literal.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velinor {

namespace {

constexpr std::string_view kWhatToDo =
    "l'enseignant donne le dossier et score.txt à un groupe de la classe, le dossier "
    "en mode 2770 sans le bit « t », score.txt en mode 660"_w1252;

} // namespace

// A missing subfolder, or one that cannot be examined, falls back to the folder itself.
std::filesystem::path recordsFolder(const std::filesystem::path& folder) {
    const std::filesystem::path records = folder / kRecordsFolderName;
    std::error_code error;
    return std::filesystem::is_directory(records, error) ? records : folder;
}

#if defined(_WIN32)

// Windows shares give rights per user through access lists, which a save respects as is.
std::vector<std::string> classFolderFaults(const std::filesystem::path&) {
    return {};
}

void requireSaveableFolder(const std::filesystem::path&) {}

#else

std::vector<std::string> classFolderFaults(const std::filesystem::path& folder) {
    struct stat dir {};
    // An empty list can also mean that the folder could not be examined.
    if (::stat(folder.c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode)) {
        return {};
    }
    struct stat score {};
    // lstat describes a link itself, so the regular-file test below catches it.
    const bool hasScore = ::lstat((folder / kScoreFileName).c_str(), &score) == 0;
    const bool shared = (dir.st_mode & (S_IWGRP | S_IWOTH)) != 0 ||
                        (hasScore && (score.st_mode & (S_IWGRP | S_IWOTH)) != 0);
    std::vector<std::string> faults;
    // Under the sticky bit only root and the owners of the file or folder may rename over it: mode
    // 1777 with a 666 score file still gets this fault.
    if ((dir.st_mode & S_ISVTX) != 0 && shared) {
        faults.push_back("le dossier a le bit « t » : seul le propriétaire de score.txt pourra "
                         "y enregistrer un record ; "_w1252 +
                         std::string(kWhatToDo));
    }
    if (!shared) {
        return faults;
    }
    const auto writes = [](const struct stat& info, mode_t bit) {
        return (info.st_mode & bit) != 0;
    };
    // Folder 2770 and score file 660 pass if both have the same group; with different groups
    // neither route is open.
    const bool byGroup = writes(dir, S_IWGRP) &&
                         (!hasScore || (writes(score, S_IWGRP) && score.st_gid == dir.st_gid));
    const bool byOthers = writes(dir, S_IWOTH) && (!hasScore || writes(score, S_IWOTH));
    if (hasScore && (!S_ISREG(score.st_mode) || score.st_nlink > 1)) {
        faults.push_back("score.txt n'est pas un simple fichier (lien, dossier ou fichier à "
                         "plusieurs noms) : aucun record n'y sera enregistré"_w1252);
    } else if (!byGroup && !byOthers) {
        faults.push_back(
            "les élèves ne pourront pas enregistrer leurs records dans ce dossier : "_w1252 +
            std::string(kWhatToDo));
    }
    return faults;
}

void requireSaveableFolder(const std::filesystem::path& folder) {
    struct stat dir {};
    struct stat score {};
    const uid_t me = ::geteuid();
    // Root and either owner may replace the file despite the sticky bit, and a missing score file
    // has no owner to stand in the way.
    if (me == 0 || ::stat(folder.c_str(), &dir) != 0 || (dir.st_mode & S_ISVTX) == 0 ||
        dir.st_uid == me || ::lstat((folder / kScoreFileName).c_str(), &score) != 0 ||
        score.st_uid == me) {
        return;
    }
    throw VelinorError(
        "Les records ne pourront pas être enregistrés : dans ce dossier partagé, "
        "seul le propriétaire de score.txt peut le remplacer. Pour une classe, "_w1252 +
        std::string(kWhatToDo) + ".");
}

#endif

} // namespace velinor
