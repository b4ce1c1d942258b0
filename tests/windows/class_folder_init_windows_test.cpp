/*
 * Asks for a class folder with an unknown group and checks that the refusal names the group, in
 * Windows-1252 French, and comes before the target folder is made.
 */
#include "core/files/class_folder_init.h"

#include "core/text/velinor_error.h"
#include "windows_test_folder.h"

#include <gtest/gtest.h>

namespace velinor {
namespace {

TEST(ClassFolderInitOnWindows, AnUnknownGroupIsRefusedBeforeAnythingIsMade) {
    WindowsTestFolder folder;
    const auto target = folder.path() / L"Classe de 1\u00e8re";
    try {
        initClassFolder(target, "groupe-inconnu-de-velinor");
        FAIL() << "an unknown group was taken";
    } catch (const VelinorError& error) {
        EXPECT_STREQ(error.what(), "le groupe \xAB groupe-inconnu-de-velinor \xBB n'existe pas");
    }
    EXPECT_FALSE(std::filesystem::exists(target));
}

} // namespace
} // namespace velinor
