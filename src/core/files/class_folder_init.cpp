#include "core/files/class_folder_init.h"

#include "core/drill/best_times.h"
#include "core/files/atomic_file.h"
#include "core/files/class_folder.h"
#include "core/files/file_read.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"

#include <cerrno>
#include <cstdlib>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velinor {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kFolderMode = 02750;
constexpr mode_t kTeacherFileMode = 0640;
constexpr mode_t kRecordsFolderMode = 02770;
constexpr mode_t kRecordsMode = 0660;

// The lines said are UTF-8, as the paths are; an error, like every error of the drill,
// Windows-1252.
VelinorError cannotLayOut(const fs::path& path, const std::string& why) {
    return VelinorError(utf8ToWindows1252(path.string() + " : " + why).bytes);
}

gid_t groupId(const std::string& group) {
    if (const struct group* entry = ::getgrnam(group.c_str())) {
        return entry->gr_gid;
    }
    char* end = nullptr;
    const unsigned long number = std::strtoul(group.c_str(), &end, 10);
    // A number is taken as it is: the group may be known to the file server alone.
    if (!group.empty() && *end == '\0') {
        return static_cast<gid_t>(number);
    }
    throw VelinorError(utf8ToWindows1252("le groupe « " + group + " » n'existe pas").bytes);
}

std::string modeText(mode_t mode) {
    static constexpr char kDigits[] = "01234567";
    std::string text;
    for (int shift = 9; shift >= 0; shift -= 3) {
        text += kDigits[(mode >> shift) & 7];
    }
    return text.substr(text[0] == '0' ? 1 : 0);
}

// Gives `path` (never followed) its owner's folder owner, `group` and `mode`.
void setRights(const fs::path& path, uid_t owner, gid_t group, mode_t mode) {
    // An owner only the super-user may give; the teacher running init owns what it made.
    if (::lchown(path.c_str(), ::geteuid() == 0 ? owner : static_cast<uid_t>(-1), group) != 0) {
        throw cannotLayOut(path, "son groupe ne peut être changé (l'enseignant doit être membre "
                                 "du groupe, ou lancer la commande avec sudo)");
    }
    if (::chmod(path.c_str(), mode) != 0) {
        throw cannotLayOut(path, "ses droits ne peuvent être changés");
    }
}

void makeFolder(const fs::path& path, std::vector<std::string>& done) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        if (!S_ISDIR(info.st_mode)) {
            throw cannotLayOut(path, "ce n'est pas un dossier (un lien ou un fichier en tient la "
                                     "place) : supprimez-le, puis relancez init");
        }
        return;
    }
    if (::mkdir(path.c_str(), 0700) != 0) {
        throw cannotLayOut(path, "le dossier ne peut être créé");
    }
    done.push_back(path.string() + " : dossier créé");
}

// A teacher's file another user owns (planted by a pupil in an older layout), or one of
// several names, or a link, is replaced by a copy that is the caller's own.
void takeTeacherFile(const fs::path& path, uid_t owner, gid_t group,
                     std::vector<std::string>& done) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return;
    }
    const bool foreign =
        S_ISLNK(info.st_mode) || info.st_nlink > 1 || (info.st_uid != owner && info.st_uid != 0);
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        throw cannotLayOut(path,
                           "ce n'est pas un simple fichier : supprimez-le, puis relancez init");
    }
    if (foreign) {
        const std::string bytes = readRegularFile(path, path.filename().string());
        ::unlink(path.c_str());
        replaceFileContents(path, bytes, path.filename().string(),
                            ReplacedAttributes{kTeacherFileMode, static_cast<long long>(owner),
                                               static_cast<long long>(group)});
        done.push_back(path.string() +
                       " : remplacé par une copie de l'enseignant (il appartenait à un autre "
                       "utilisateur, était un lien ou avait plusieurs noms) ; relisez-le");
    }
    setRights(path, owner, group, kTeacherFileMode);
}

std::string emptyTable() {
    return joinLinesCrLf(std::vector<std::string>(kScoreLines));
}

} // namespace

std::vector<std::string> initClassFolder(const fs::path& folder, const std::string& group) {
    const gid_t gid = groupId(group);
    std::vector<std::string> done;
    makeFolder(folder, done);
    struct stat top {};
    if (::stat(folder.c_str(), &top) != 0) {
        throw cannotLayOut(folder, "le dossier ne peut être examiné");
    }
    // Pupils may no longer write in the folder once it is 2750: close it first, so that
    // nothing is planted while the files are put right.
    setRights(folder, top.st_uid, gid, kFolderMode);
    done.push_back(folder.string() + " : groupe " + group + ", mode " + modeText(kFolderMode));
    for (const char* name : kTeacherFileNames) {
        const fs::path file = folder / name;
        takeTeacherFile(file, top.st_uid, gid, done);
        if (fs::exists(fs::symlink_status(file))) {
            done.push_back(file.string() + " : groupe " + group + ", mode " +
                           modeText(kTeacherFileMode));
        }
    }
    const fs::path records = folder / kRecordsFolderName;
    makeFolder(records, done);
    setRights(records, top.st_uid, gid, kRecordsFolderMode);
    done.push_back(records.string() + " : groupe " + group + ", mode " +
                   modeText(kRecordsFolderMode));

    const fs::path score = records / kScoreFileName;
    const fs::path oldScore = folder / kScoreFileName;
    struct stat info {};
    if (::lstat(score.c_str(), &info) != 0) {
        std::string table = emptyTable();
        bool moved = false;
        if (::lstat(oldScore.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            try {
                table = readRegularFile(oldScore, kScoreFileName);
                moved = true;
            } catch (const VelinorError&) {
                // A table that cannot be read is no table to keep.
            }
        }
        replaceFileContents(score, table, kScoreFileName,
                            ReplacedAttributes{kRecordsMode, static_cast<long long>(top.st_uid),
                                               static_cast<long long>(gid)});
        if (moved) {
            ::unlink(oldScore.c_str());
        }
        done.push_back(score.string() + (moved ? " : records repris de " + oldScore.string()
                                               : std::string(" : table vide créée")));
    } else if (!S_ISREG(info.st_mode) || info.st_nlink > 1) {
        throw cannotLayOut(score,
                           "ce n'est pas un simple fichier : supprimez-le, puis relancez init");
    } else if (info.st_uid != ::geteuid() && ::geteuid() != 0) {
        // The last pupil who saved owns it; the teacher's copy takes its place.
        replaceFileContents(score, readRegularFile(score, kScoreFileName), kScoreFileName,
                            ReplacedAttributes{kRecordsMode, static_cast<long long>(top.st_uid),
                                               static_cast<long long>(gid)});
    }
    setRights(score, top.st_uid, gid, kRecordsMode);
    done.push_back(score.string() + " : groupe " + group + ", mode " + modeText(kRecordsMode));
    return done;
}

} // namespace velinor
