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
#include <fcntl.h>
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

// Gives `path` its owner's folder owner, `group` and `mode`, through a descriptor of what
// is there: the super-user running init never changes a file a planted link leads to.
void setRights(const fs::path& path, uid_t owner, gid_t group, mode_t mode, bool folder,
               bool followLink = false) {
    const int fd =
        ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY |
                                 (followLink ? 0 : O_NOFOLLOW) | (folder ? O_DIRECTORY : 0));
    if (fd < 0) {
        throw cannotLayOut(path, "ne peut être ouvert sans suivre de lien");
    }
    struct stat info {};
    const bool right =
        ::fstat(fd, &info) == 0 && (folder ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode));
    // An owner only the super-user may give; the teacher running init owns what it made.
    const bool grouped =
        right && ::fchown(fd, ::geteuid() == 0 ? owner : static_cast<uid_t>(-1), group) == 0;
    const bool moded = grouped && ::fchmod(fd, mode) == 0;
    ::close(fd);
    if (!right) {
        throw cannotLayOut(path,
                           "ce n'est pas un simple fichier : supprimez-le, puis relancez init");
    }
    if (!grouped) {
        throw cannotLayOut(path, "son groupe ne peut être changé (l'enseignant doit être membre "
                                 "du groupe, ou lancer la commande avec sudo)");
    }
    if (!moded) {
        throw cannotLayOut(path, "ses droits ne peuvent être changés");
    }
}

// The bytes of the regular file at `path` itself, never through a link.
std::string readWithoutLink(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        throw cannotLayOut(path, "ne peut être lu sans suivre de lien");
    }
    struct stat info {};
    std::string bytes;
    bool whole = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                 static_cast<unsigned long long>(info.st_size) <= kMaxReadBytes;
    char buffer[64 * 1024];
    while (whole) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) {
            break;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        whole = got > 0 && bytes.size() + static_cast<std::size_t>(got) <= kMaxReadBytes;
        if (whole) {
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    if (!whole) {
        throw cannotLayOut(path, "ne peut être lu");
    }
    return bytes;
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

// A teacher's file another user owns (planted by a pupil in an older layout) is replaced
// by a copy that is the caller's own. A link is never followed: another user's is removed,
// the teacher's own left for the teacher to look at; a file of several names of the
// teacher's is left too, since changing it would change its other names.
// True when the file is there and laid out.
bool takeTeacherFile(const fs::path& path, uid_t owner, gid_t group,
                     std::vector<std::string>& done) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return false;
    }
    const bool trustedOwner = info.st_uid == owner || info.st_uid == 0;
    if (S_ISLNK(info.st_mode)) {
        if (trustedOwner) {
            done.push_back(path.string() +
                           " : lien laissé tel quel ; vérifiez le fichier où il mène");
        } else {
            ::unlink(path.c_str());
            done.push_back(path.string() + " : lien d'un autre utilisateur supprimé");
        }
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        throw cannotLayOut(path,
                           "ce n'est pas un simple fichier : supprimez-le, puis relancez init");
    }
    if (trustedOwner && info.st_nlink > 1) {
        done.push_back(path.string() + " : fichier à plusieurs noms laissé tel quel ; remplacez-le "
                                       "par une copie, puis relancez init");
        return false;
    }
    if (!trustedOwner) {
        const std::string bytes = readWithoutLink(path);
        ::unlink(path.c_str());
        replaceFileContents(path, bytes, path.filename().string(),
                            ReplacedAttributes{kTeacherFileMode, static_cast<long long>(owner),
                                               static_cast<long long>(group)});
        done.push_back(path.string() +
                       " : remplacé par une copie de l'enseignant (il appartenait à un autre "
                       "utilisateur) ; relisez-le");
    }
    setRights(path, owner, group, kTeacherFileMode, false);
    return true;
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
    setRights(folder, top.st_uid, gid, kFolderMode, true, true);
    done.push_back(folder.string() + " : groupe " + group + ", mode " + modeText(kFolderMode));
    for (const char* name : kTeacherFileNames) {
        const fs::path file = folder / name;
        if (takeTeacherFile(file, top.st_uid, gid, done)) {
            done.push_back(file.string() + " : groupe " + group + ", mode " +
                           modeText(kTeacherFileMode));
        }
    }
    const fs::path records = folder / kRecordsFolderName;
    makeFolder(records, done);
    setRights(records, top.st_uid, gid, kRecordsFolderMode, true);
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
                table = readWithoutLink(oldScore);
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
        replaceFileContents(score, readWithoutLink(score), kScoreFileName,
                            ReplacedAttributes{kRecordsMode, static_cast<long long>(top.st_uid),
                                               static_cast<long long>(gid)});
    }
    setRights(score, top.st_uid, gid, kRecordsMode, false);
    done.push_back(score.string() + " : groupe " + group + ", mode " + modeText(kRecordsMode));
    return done;
}

} // namespace velinor
