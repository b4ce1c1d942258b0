#include "core/files/file_trust.h"

#include "core/files/class_folder_init.h"
#include "core/text/windows1252_literal.h"

#include <windows.h>

#include <aclapi.h>

#include <array>
#include <vector>

namespace velinor {

namespace {

namespace fs = std::filesystem;

// What lets a holder change a file: write it, delete or rename it, or give itself those
// rights (the access list or the owner).
constexpr DWORD kFileChange = FILE_WRITE_DATA | FILE_APPEND_DATA | DELETE | WRITE_DAC |
                              WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL;
// In a folder: delete or rename what it holds, or take the folder's rights.
constexpr DWORD kFolderReplace = FILE_DELETE_CHILD | WRITE_DAC | WRITE_OWNER | GENERIC_ALL;
constexpr DWORD kFolderCreate = FILE_ADD_FILE | GENERIC_WRITE | kFolderReplace;

class Security {
public:
    explicit Security(const fs::path& path) {
        m_error = ::GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT,
                                          OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                          &m_owner, nullptr, &m_dacl, nullptr, &m_descriptor);
    }
    ~Security() {
        if (m_descriptor != nullptr) {
            ::LocalFree(m_descriptor);
        }
    }
    Security(const Security&) = delete;
    Security& operator=(const Security&) = delete;

    DWORD error() const { return m_error; }
    PSID owner() const { return m_owner; }

    // Whether a holder other than `trusted` is granted one of `rights`; a missing access
    // list grants everything to everyone.
    template <class Trusted> bool grantsOthers(DWORD rights, Trusted&& trusted) const {
        if (m_dacl == nullptr) {
            return true;
        }
        for (DWORD i = 0; i < m_dacl->AceCount; ++i) {
            void* ace = nullptr;
            if (::GetAce(m_dacl, i, &ace) == 0) {
                return true;
            }
            const auto* header = static_cast<const ACE_HEADER*>(ace);
            // An entry only passed on to what the folder will hold applies to nothing here.
            if (header->AceType != ACCESS_ALLOWED_ACE_TYPE ||
                (header->AceFlags & INHERIT_ONLY_ACE) != 0) {
                continue;
            }
            const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(ace);
            PSID sid = const_cast<DWORD*>(&allowed->SidStart);
            if ((allowed->Mask & rights) != 0 && !trusted(sid)) {
                return true;
            }
        }
        return false;
    }

private:
    DWORD m_error = ERROR_SUCCESS;
    PSID m_owner = nullptr;
    PACL m_dacl = nullptr;
    PSECURITY_DESCRIPTOR m_descriptor = nullptr;
};

// The system itself and the machine's administrators (TrustedInstaller among them).
bool isAdministration(PSID sid) {
    static const auto kinds =
        std::array{WinLocalSystemSid, WinBuiltinAdministratorsSid, WinCreatorOwnerSid};
    for (const auto kind : kinds) {
        BYTE buffer[SECURITY_MAX_SID_SIZE];
        DWORD size = sizeof buffer;
        if (::CreateWellKnownSid(kind, nullptr, buffer, &size) != 0 && ::EqualSid(sid, buffer)) {
            return true;
        }
    }
    // NT SERVICE\TrustedInstaller, owner of what Windows installs.
    SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
    PSID installer = nullptr;
    bool same = false;
    if (::AllocateAndInitializeSid(&nt, 6, 80, 956008885, 3418522649, 1831038044, 1853292631,
                                   2271478464, 0, 0, &installer) != 0) {
        same = ::EqualSid(sid, installer) != 0;
        ::FreeSid(installer);
    }
    return same;
}

// The teachers' group of the school's layout, whose members may all edit the bank.
bool isTeachers(PSID sid) {
    static const std::vector<BYTE> teachers = [] {
        std::vector<BYTE> buffer(SECURITY_MAX_SID_SIZE);
        DWORD size = static_cast<DWORD>(buffer.size());
        wchar_t domain[256];
        DWORD domainSize = 256;
        SID_NAME_USE use{};
        const std::wstring name = fs::path(kTeachersGroupName).wstring();
        if (::LookupAccountNameW(nullptr, name.c_str(), buffer.data(), &size, domain, &domainSize,
                                 &use) == 0) {
            buffer.clear();
        }
        return buffer;
    }();
    return !teachers.empty() && ::EqualSid(sid, const_cast<BYTE*>(teachers.data())) != 0;
}

fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

bool isMissingError(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// A volume that keeps no access lists (a USB key in FAT or exFAT) belongs to whoever
// holds it, as a user's own folder does: nothing there can be told apart.
bool keepsAccessLists(const fs::path& path) {
    wchar_t volume[MAX_PATH + 1];
    DWORD flags = 0;
    if (::GetVolumePathNameW(fs::absolute(path).c_str(), volume, MAX_PATH + 1) == 0 ||
        ::GetVolumeInformationW(volume, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) == 0) {
        return true;
    }
    return (flags & FILE_PERSISTENT_ACLS) != 0;
}

} // namespace

std::optional<std::string> whyOthersMayChange(const fs::path& path) {
    const Security file(path);
    if (isMissingError(file.error()) || !keepsAccessLists(path)) {
        return std::nullopt;
    }
    const Security folder(folderOf(path));
    if (file.error() != ERROR_SUCCESS || folder.error() != ERROR_SUCCESS) {
        return "ses droits ne peuvent être lus"_w1252;
    }
    const auto trusted = [&](PSID sid) {
        return isAdministration(sid) || isTeachers(sid) ||
               (file.owner() != nullptr && ::EqualSid(sid, file.owner())) ||
               (folder.owner() != nullptr && ::EqualSid(sid, folder.owner()));
    };
    if (file.grantsOthers(kFileChange, trusted)) {
        return "d'autres utilisateurs que son propriétaire peuvent l'écrire"_w1252;
    }
    if (folder.grantsOthers(kFolderReplace, trusted)) {
        return "son dossier permet à d'autres utilisateurs de le remplacer ou de le supprimer"_w1252;
    }
    // Whoever owns a file may give themselves any right on it.
    if (file.owner() == nullptr ||
        (!isAdministration(file.owner()) && !isTeachers(file.owner()) &&
         (folder.owner() == nullptr || ::EqualSid(file.owner(), folder.owner()) == 0))) {
        return "il appartient à un autre utilisateur que le propriétaire de son dossier"_w1252;
    }
    return std::nullopt;
}

std::optional<std::string> whyOthersMayCreateIn(const fs::path& folder) {
    const Security security(folder);
    if (security.error() != ERROR_SUCCESS || !keepsAccessLists(folder)) {
        return std::nullopt;
    }
    const auto trusted = [&](PSID sid) {
        return isAdministration(sid) || isTeachers(sid) ||
               (security.owner() != nullptr && ::EqualSid(sid, security.owner()));
    };
    if (!security.grantsOthers(kFolderCreate, trusted)) {
        return std::nullopt;
    }
    return "d'autres utilisateurs que son propriétaire peuvent y créer des fichiers"_w1252;
}

} // namespace velinor
