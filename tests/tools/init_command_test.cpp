#include "bank_folder.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace velinor::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPools = kCleanBankPools;

// A group of more than one user, which root may give; the test's own otherwise.
std::string classGroup() {
    return std::to_string(::geteuid() == 0 ? 42420 : ::getegid());
}

unsigned modeOf(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(InitCommand, LaysOutAFolderOfTheOlderLayoutThatCheckThenFindsClean) {
    const BankFolder folder;
    writeCleanBank(folder);
    const auto made = runTool("init " + folder.quoted() + " --groupe " + classGroup());
    EXPECT_EQ(made.status, 0) << made.out;
    EXPECT_NE(made.out.find("resultats/score.txt : records repris de"), std::string::npos)
        << made.out;
    EXPECT_EQ(modeOf(folder.path()), 02750u);
    EXPECT_EQ(modeOf(folder.path() / "formule.txt"), 0640u);
    EXPECT_EQ(modeOf(folder.path() / "resultats"), 02770u);
    EXPECT_EQ(modeOf(folder.path() / "resultats" / "score.txt"), 0660u);
    EXPECT_FALSE(fs::exists(folder.path() / "score.txt"));
    const auto check = runTool("check " + folder.quoted());
    EXPECT_EQ(check.out, kPools);
    EXPECT_EQ(check.status, 0);
    // Run again, it changes nothing and says so again.
    EXPECT_EQ(runTool("init " + folder.quoted() + " --groupe " + classGroup()).status, 0);
    EXPECT_EQ(runTool("check " + folder.quoted()).out, kPools);
}

TEST(InitCommand, CheckNamesEveryTeachersFileOfAFolderTheGroupMayWrite) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs a class group of several users: run as root";
    }
    const BankFolder folder;
    writeCleanBank(folder);
    ASSERT_EQ(::chown(folder.path().c_str(), 0, 42420), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 02770), 0);
    const auto check = runTool("check " + folder.quoted());
    EXPECT_EQ(check.status, 1);
    for (const char* line : {"famille.txt:0: un \xC3\xA9l\xC3\xA8ve peut l'\xC3\xA9"
                             "crire, le remplacer ou le supprimer (son dossier permet",
                             "formule.txt:0: un \xC3\xA9l\xC3\xA8ve peut l'\xC3\xA9"
                             "crire, le remplacer ou le supprimer (son dossier permet",
                             "variantes.txt:0: absent, et un \xC3\xA9l\xC3\xA8ve peut le cr\xC3\xA9"
                             "er",
                             "reglages.txt:0: absent, et un \xC3\xA9l\xC3\xA8ve peut le cr\xC3\xA9"
                             "er",
                             " : dossier partag\xC3\xA9 sans dossier resultats"}) {
        EXPECT_NE(check.out.find(line), std::string::npos) << line << "\n" << check.out;
    }
}

TEST(InitCommand, AnUnknownGroupIsRefusedAndTheFolderLeftAsItIs) {
    const BankFolder folder;
    writeCleanBank(folder);
    const unsigned before = modeOf(folder.path());
    const auto result = runTool("init " + folder.quoted() + " --groupe pas-de-tel-groupe");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "le groupe \xC2\xAB pas-de-tel-groupe \xC2\xBB n'existe pas\n");
    EXPECT_EQ(modeOf(folder.path()), before);
    EXPECT_EQ(runTool("init " + folder.quoted()).status, 2);
}

} // namespace
} // namespace velinor::testing
