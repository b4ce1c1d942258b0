/*
 * Sets real Windows access lists on a file and its folder, then checks whether whyOthersMayChange
 * finds a reason to distrust the file. Each case gives everyone one right, confirms with
 * keptForEveryone that the system stored it, and skips if not. Where the file is not trusted,
 * loadAcceptedForms must refuse to read it as well.
 */
#include "core/files/file_trust.h"

#include "core/bank/accepted_forms.h"
#include "core/text/velinor_error.h"
#include "windows_test_folder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <aclapi.h>

namespace velinor {
namespace {

// Gives `path` only the rights of its owner and the administrators, plus `extra` for
// everyone when it is not zero, nothing inherited: the lists a school sets on a share.
bool setRights(const std::filesystem::path& path, DWORD extra) {
    BYTE administrators[SECURITY_MAX_SID_SIZE];
    BYTE everyone[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof administrators;
    ::CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, administrators, &size);
    // CreateWellKnownSid replaces the size with the length it used, so the full size is set again
    // before the second call.
    size = sizeof everyone;
    ::CreateWellKnownSid(WinWorldSid, nullptr, everyone, &size);
    EXPLICIT_ACCESS_W entries[3]{};
    // ptstrName holds a name or a pointer to a SID according to the form, hence the cast that
    // serves both.
    const auto set = [](EXPLICIT_ACCESS_W& entry, TRUSTEE_FORM form, void* who, DWORD rights) {
        entry.grfAccessPermissions = rights;
        entry.grfAccessMode = SET_ACCESS;
        entry.grfInheritance = NO_INHERITANCE;
        entry.Trustee.TrusteeForm = form;
        entry.Trustee.ptstrName = static_cast<LPWSTR>(who);
    };
    // Windows takes CURRENT_USER as the user running the test. It is an array because ptstrName is
    // not const.
    wchar_t owner[] = L"CURRENT_USER";
    set(entries[0], TRUSTEE_IS_NAME, owner, GENERIC_ALL);
    set(entries[1], TRUSTEE_IS_SID, administrators, GENERIC_ALL);
    set(entries[2], TRUSTEE_IS_SID, everyone, extra != 0 ? extra : GENERIC_READ);
    PACL acl = nullptr;
    // With no old list to merge, the new one holds just these three entries. Everyone gets plain
    // reading when `extra` is 0.
    if (::SetEntriesInAclW(3, entries, nullptr, &acl) != ERROR_SUCCESS) {
        return false;
    }
    std::wstring name = path.wstring();
    // The PROTECTED flag stops rights from coming down from the parent folder, which could
    // otherwise add some that the case does not name.
    const DWORD result =
        ::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                nullptr, nullptr, acl, nullptr);
    ::LocalFree(acl);
    return result == ERROR_SUCCESS;
}

// Whether the system kept `right` for everyone on `path`: Wine keeps only what its file
// system's modes can say, and no right to delete.
bool keptForEveryone(const std::filesystem::path& path, DWORD right) {
    PACL acl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // `acl` points into `descriptor`, so only the descriptor is freed, and only after the entries
    // have been read.
    if (::GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                nullptr, &acl, nullptr, &descriptor) != ERROR_SUCCESS) {
        return false;
    }
    BYTE everyone[SECURITY_MAX_SID_SIZE];
    DWORD size = sizeof everyone;
    ::CreateWellKnownSid(WinWorldSid, nullptr, everyone, &size);
    bool kept = false;
    for (DWORD i = 0; acl != nullptr && i < acl->AceCount; ++i) {
        void* ace = nullptr;
        if (::GetAce(acl, i, &ace) != 0 &&
            static_cast<ACE_HEADER*>(ace)->AceType == ACCESS_ALLOWED_ACE_TYPE) {
            auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
            // Every bit of `right` must be in a single entry. A `right` of 0 asks no more than
            // that everyone has an allowing entry, as in the EveryoneReads case.
            kept = kept || (::EqualSid(&allowed->SidStart, everyone) != 0 &&
                            (allowed->Mask & right) == right);
        }
    }
    ::LocalFree(descriptor);
    return kept;
}

TEST(FileTrustOnWindows, AUsersOwnFolderIsTrusted) {
    WindowsTestFolder folder;
    writeBytes(folder.path() / L"formule.txt", "nom!code\r\n");
    EXPECT_FALSE(whyOthersMayChange(folder.path() / L"formule.txt").has_value());
    // A missing file gives no reason either: its absence is not reported as distrust.
    EXPECT_FALSE(whyOthersMayChange(folder.path() / L"absent.txt").has_value());
}

struct RightsCase {
    const char* name;
    // 0 leaves everyone with reading only, on the file here and on the folder below.
    DWORD onFile;
    DWORD onFolder;
    DWORD given; // the right given to everyone on the file, or on the folder for none there
    bool trusted;
};

class FileTrustOfLists : public ::testing::TestWithParam<RightsCase> {};

TEST_P(FileTrustOfLists, OnlyAFileNobodyElseMayChangeIsTrusted) {
    WindowsTestFolder folder;
    const auto file = folder.path() / L"variantes.txt";
    writeBytes(file, "propane!x\r\n");
    ASSERT_TRUE(setRights(folder.path(), GetParam().onFolder));
    ASSERT_TRUE(setRights(file, GetParam().onFile));
    // Looks where the case put its right: EveryoneDeletesInTheFolder has nothing on the file, so
    // the folder is asked for FILE_DELETE_CHILD.
    if (!keptForEveryone(GetParam().onFile != 0 ? file : folder.path(), GetParam().given)) {
        GTEST_SKIP() << "this file system does not keep that right";
    }
    EXPECT_EQ(!whyOthersMayChange(file).has_value(), GetParam().trusted);
    if (!GetParam().trusted) {
        try {
            // Goes through the loader itself, so the check is seen to work where the file is used
            // and to name that file in its message.
            loadAcceptedForms(folder.path());
            FAIL() << "a file others may change was read";
        } catch (const VelinorError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("Le fichier variantes.txt"));
        }
    }
}

// The last case counts because FILE_DELETE_CHILD on a folder lets its holder delete a file there
// whatever the file's own list says, and so put another in its place.
INSTANTIATE_TEST_SUITE_P(
    Lists, FileTrustOfLists,
    ::testing::Values(RightsCase{"EveryoneReads", 0, 0, 0, true},
                      RightsCase{"EveryoneWritesTheFile", FILE_GENERIC_WRITE, 0, FILE_WRITE_DATA,
                                 false},
                      RightsCase{"EveryoneDeletesTheFile", DELETE | GENERIC_READ, 0, DELETE, false},
                      RightsCase{"EveryoneDeletesInTheFolder", 0, FILE_DELETE_CHILD | GENERIC_READ,
                                 FILE_DELETE_CHILD, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velinor
