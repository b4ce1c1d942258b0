/*
 * Lays out a class folder on Windows with access lists, so that pupils read the teacher's files
 * and write only in the records folder. initClassFolder drives the helpers in a fixed order: the
 * pupils' account is looked up, the folder is made and given its own rights, the teacher's files
 * take those rights, then the records folder and its table are set up. The order matters because
 * files inherit from the folder they are in, so its rights must stand first. A step that fails
 * throws a VelinorError in Windows-1252 and leaves the earlier steps done, while the lines
 * reported are UTF-8.
 */
#include "core/files/class_folder_init.h"

#include "core/drill/best_times.h"
#include "core/files/atomic_file.h"
#include "core/files/class_folder.h"
#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"

#include <windows.h>

#include <aclapi.h>

#include <memory>
#include <system_error>

namespace velinor {

namespace {

namespace fs = std::filesystem;

std::string utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Goes through a u8string so that the bytes are read as UTF-8, not in the system's ANSI code page;
// an accented group name would otherwise not be found.
std::wstring wideOf(const std::string& utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end())).wstring();
}

VelinorError cannotLayOut(const fs::path& path, const std::string& why) {
    return VelinorError(utf8ToWindows1252(utf8Of(path) + " : " + why).bytes);
}

// Holds the SID by value, with room for the largest one. The pointer from get() is good only while
// this object lives.
struct SidBuffer {
    BYTE bytes[SECURITY_MAX_SID_SIZE];
    PSID get() { return bytes; }
};

SidBuffer wellKnown(WELL_KNOWN_SID_TYPE kind) {
    SidBuffer sid{};
    DWORD size = sizeof sid.bytes;
    ::CreateWellKnownSid(kind, nullptr, sid.bytes, &size);
    return sid;
}

// Looks the name up from the local machine; a name that cannot be resolved throws.
SidBuffer account(const std::string& name) {
    SidBuffer sid{};
    DWORD size = sizeof sid.bytes;
    wchar_t domain[256];
    DWORD domainSize = 256;
    SID_NAME_USE use{};
    if (::LookupAccountNameW(nullptr, wideOf(name).c_str(), sid.bytes, &size, domain, &domainSize,
                             &use) == 0) {
        throw VelinorError(utf8ToWindows1252("le groupe « " + name + " » n'existe pas").bytes);
    }
    return sid;
}

// The entry keeps the SID pointer without copying the SID, so the caller's buffer must outlive it.
// The right passes on to both subfolders and files.
EXPLICIT_ACCESS_W grant(PSID sid, DWORD rights) {
    EXPLICIT_ACCESS_W access{};
    access.grfAccessPermissions = rights;
    access.grfAccessMode = SET_ACCESS;
    access.grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.ptstrName = static_cast<LPWSTR>(sid);
    return access;
}

// Replaces the rights of `path` with full control for the administration and the
// teachers and `pupilRights` for the pupils, nothing inherited from above.
void setRights(const fs::path& path, PSID pupils, DWORD pupilRights) {
    SidBuffer system = wellKnown(WinLocalSystemSid);
    SidBuffer administrators = wellKnown(WinBuiltinAdministratorsSid);
    SidBuffer teachers = account(kTeachersGroupName);
    EXPLICIT_ACCESS_W entries[] = {grant(system.get(), GENERIC_ALL),
                                   grant(administrators.get(), GENERIC_ALL),
                                   grant(teachers.get(), GENERIC_ALL), grant(pupils, pupilRights)};
    PACL acl = nullptr;
    // No earlier list is given to merge with, so the new one holds these four entries alone.
    if (::SetEntriesInAclW(4, entries, nullptr, &acl) != ERROR_SUCCESS) {
        throw cannotLayOut(path, "ses droits ne peuvent être composés");
    }
    const std::unique_ptr<ACL, decltype(&::LocalFree)> owned(acl, &::LocalFree);
    std::wstring name = path.wstring();
    // The PROTECTED flag is what cuts off the parent's entries; without it they would be added to
    // these four.
    if (::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, acl, nullptr) != ERROR_SUCCESS) {
        throw cannotLayOut(path, "ses droits ne peuvent être changés (l'enseignant doit avoir le "
                                 "contrôle total du dossier)");
    }
}

// A file of the folder takes the folder's rights again, whatever was set on it alone.
void inheritRights(const fs::path& path) {
    // A list with no entries, not a null one, which would let everybody in. Unprotected, the file
    // then holds just what its folder passes down.
    ACL empty{};
    ::InitializeAcl(&empty, sizeof empty, ACL_REVISION);
    std::wstring name = path.wstring();
    if (::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                DACL_SECURITY_INFORMATION | UNPROTECTED_DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, &empty, nullptr) != ERROR_SUCCESS) {
        throw cannotLayOut(path, "ses droits ne peuvent être changés");
    }
}

void makeFolder(const fs::path& path, std::vector<std::string>& done) {
    std::error_code error;
    // Looks at the name itself, so a link to a folder counts as no folder and is refused below.
    const auto status = fs::symlink_status(path, error);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) {
            throw cannotLayOut(path, "ce n'est pas un dossier (un lien ou un fichier en tient la "
                                     "place) : supprimez-le, puis relancez init");
        }
        return;
    }
    // Makes one level only: a missing parent folder ends in the error.
    if (!fs::create_directory(path, error)) {
        throw cannotLayOut(path, "le dossier ne peut être créé");
    }
    done.push_back(utf8Of(path) + " : dossier créé");
}

} // namespace

std::vector<std::string> initClassFolder(const fs::path& folder, const std::string& group) {
    // Looked up before anything is made, so an unknown group leaves the disk untouched.
    SidBuffer pupils = account(group);
    std::vector<std::string> done;
    makeFolder(folder, done);
    setRights(folder, pupils.get(), GENERIC_READ | GENERIC_EXECUTE);
    done.push_back(utf8Of(folder) + " : " + kTeachersGroupName + " contrôle total, " + group +
                   " lecture");
    for (const char* name : kTeacherFileNames) {
        std::error_code error;
        // A missing file or a link is passed over without a line in the report.
        if (fs::is_regular_file(fs::symlink_status(folder / name, error))) {
            inheritRights(folder / name);
            done.push_back(utf8Of(folder / name) + " : droits du dossier");
        }
    }
    const fs::path records = folder / kRecordsFolderName;
    makeFolder(records, done);
    // DELETE is asked for by name because GENERIC_WRITE does not include it, and renaming a new
    // table over the old one needs it.
    setRights(records, pupils.get(), GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE | DELETE);
    done.push_back(utf8Of(records) + " : " + kTeachersGroupName + " contrôle total, " + group +
                   " modification");
    const fs::path score = records / kScoreFileName;
    std::error_code error;
    // A table already there is kept, so running init again loses no records.
    if (!fs::exists(fs::symlink_status(score, error))) {
        const fs::path oldScore = folder / kScoreFileName;
        std::string table = joinLinesCrLf(std::vector<std::string>(kScoreLines));
        bool moved = false;
        if (fs::is_regular_file(fs::symlink_status(oldScore, error))) {
            try {
                table = readFileBytes(oldScore, kScoreFileName);
                moved = true;
            } catch (const VelinorError&) {
                // A table that cannot be read is no table to keep.
            }
        }
        // Written before the old table is removed: if this throws, the records are still in the
        // class folder.
        writeFileAtomically(score, table, kScoreFileName);
        if (moved) {
            fs::remove(oldScore, error);
        }
        done.push_back(utf8Of(score) + (moved ? " : records repris de " + utf8Of(oldScore)
                                              : std::string(" : table vide créée")));
    }
    inheritRights(score);
    return done;
}

} // namespace velinor
