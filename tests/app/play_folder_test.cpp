#include "app/class_folder_setting.h"
#include "app/play_folder.h"
#include "app/record_families.h"
#include "app/seeded_copies.h"
#include "app/user_folder.h"

#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using velinor::PlayFolder;
using velinor::StartEnvironment;
using velinor::StartRequest;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> names(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// A score.txt whose row `row` (0-based) holds `holder` in `seconds`, the others the
// shipped targets 1000 + row.
std::string scoreWith(int row, const std::string& holder, int seconds) {
    std::string bytes;
    for (int i = 0; i < 15; ++i) {
        bytes += (i == row ? holder : std::string()) + "\r\n";
    }
    for (int i = 0; i < 15; ++i) {
        bytes += std::to_string(i == row ? seconds : 1000 + i) + "\r\n";
    }
    return bytes;
}

constexpr const char* kFamiliesV1 = "alcanes/V\r\nalc\xE8nes/W\r\n";
// The next version: a new family first, the others moved down.
constexpr const char* kFamiliesV2 = "amines/M\r\nalcanes/V\r\nalc\xE8nes/W\r\n";
constexpr const char* kFormulasV1 = "nom!code\r\n\xE9th\xE8ne!HWH;H,0H\r\n";

// A scratch folder with an installed folder holding the three files in Windows-1252.
class PlayFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() /
                 ("velinor-play-" + std::to_string(std::random_device{}()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_root);
        fs::create_directories(installed());
        install(kFamiliesV1, kFormulasV1);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(m_root, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_root, ignored);
    }
    fs::path installed() const { return m_root / "share" / "velinor"; }
    fs::path user() const { return m_root / "home" / "velinor"; }
    void install(const std::string& families, const std::string& formulas) const {
        writeBytes(installed() / "famille.txt", families);
        writeBytes(installed() / "formule.txt", formulas);
        writeBytes(installed() / "score.txt", scoreWith(-1, "", 0));
    }
    StartEnvironment environment() const {
        StartEnvironment environment;
        environment.installed = installed();
        environment.user = user();
        return environment;
    }
    PlayFolder fromTheMenu(const StartEnvironment& environment) const {
        StartRequest request;
        request.folder = StartRequest::Folder::User;
        return velinor::choosePlayFolder(request, environment);
    }

    fs::path m_root;
};

#if !defined(_WIN32)
TEST_F(PlayFolderTest, UserFolderIsInTheXdgDataHomeElseInTheHome) {
    EXPECT_EQ(velinor::userFolder("/x/data", "/home/u"), fs::path("/x/data/velinor"));
    EXPECT_EQ(velinor::userFolder(nullptr, "/home/u"), fs::path("/home/u/.local/share/velinor"));
    // A relative XDG_DATA_HOME is to be ignored.
    EXPECT_EQ(velinor::userFolder("data", "/home/u"), fs::path("/home/u/.local/share/velinor"));
    EXPECT_TRUE(velinor::userFolder(nullptr, nullptr).empty());
    EXPECT_TRUE(velinor::userFolder("", "").empty());
}
#endif

TEST_F(PlayFolderTest, FirstStartReadsTheInstalledBankInPlaceAndKeepsTheRecordsInTheUserFolder) {
    const PlayFolder choice = fromTheMenu(environment());
    EXPECT_EQ(choice.problem, "");
    ASSERT_TRUE(choice.place);
    EXPECT_EQ(choice.place->bank, installed());
    EXPECT_EQ(choice.place->records, user());
    EXPECT_EQ(readBytes(user() / "score.txt"), readBytes(installed() / "score.txt"));
    EXPECT_EQ(readBytes(user() / velinor::kRecordFamiliesFileName), "alcanes\r\nalc\xE8nes\r\n");
    EXPECT_EQ(names(user()), (std::vector<std::string>{"familles-des-records.txt", "score.txt"}));
}

TEST_F(PlayFolderTest, RecordsOfTheUserAreNeverOverwritten) {
    fromTheMenu(environment());
    writeBytes(user() / "score.txt", scoreWith(1, "Zo\xE9", 40));
    fromTheMenu(environment());
    EXPECT_EQ(readBytes(user() / "score.txt"), scoreWith(1, "Zo\xE9", 40));
}

// An upgrade that reorders the families and adds one: each record follows its family,
// the new family takes the installed target.
TEST_F(PlayFolderTest, BankInstalledAfterTheFirstStartIsPlayedNextWithTheRecordsKept) {
    fromTheMenu(environment());
    writeBytes(user() / "score.txt", scoreWith(1, "Zo\xE9", 40));
    install(kFamiliesV2, "nom!code\r\nm\xE9thanamine!CH3_M\r\n");
    const PlayFolder choice = fromTheMenu(environment());
    EXPECT_EQ(choice.problem, "");
    ASSERT_TRUE(choice.place);
    EXPECT_EQ(choice.place->bank, installed());
    std::string expected = "\r\n\r\nZo\xE9\r\n";
    for (int i = 3; i < 15; ++i) {
        expected += "\r\n";
    }
    expected += "1000\r\n1000\r\n40\r\n";
    for (int i = 3; i < 15; ++i) {
        expected += std::to_string(1000 + i) + "\r\n";
    }
    EXPECT_EQ(readBytes(user() / "score.txt"), expected);
    EXPECT_EQ(readBytes(user() / velinor::kRecordFamiliesFileName),
              "amines\r\nalcanes\r\nalc\xE8nes\r\n");
    // Started again on the same bank, nothing moves.
    fromTheMenu(environment());
    EXPECT_EQ(readBytes(user() / "score.txt"), expected);
}

TEST_F(PlayFolderTest, CopyAnOlderVersionSeededIsRetiredAndItsRecordsFollowTheirFamilies) {
    fs::create_directories(user());
    writeBytes(user() / "famille.txt", kFamiliesV1);
    writeBytes(user() / "formule.txt", kFormulasV1);
    writeBytes(user() / "score.txt", scoreWith(0, "L\xE9o", 30));
    install(kFamiliesV2, "nom!code\r\nm\xE9thanamine!CH3_M\r\n");
    const std::uint64_t shipped[] = {velinor::bankFingerprint(kFamiliesV1),
                                     velinor::bankFingerprint(kFormulasV1)};
    const velinor::UserFolder prepared = velinor::prepareUserFolder(user(), installed(), shipped);
    EXPECT_EQ(prepared.problems, "");
    ASSERT_TRUE(prepared.place);
    EXPECT_EQ(prepared.place->bank, installed());
    EXPECT_EQ(names(user()), (std::vector<std::string>{"ancienne-banque", "familles-des-records.txt",
                                                       "score.txt"}));
    EXPECT_EQ(names(user() / "ancienne-banque"),
              (std::vector<std::string>{"famille.txt", "formule.txt", "score.txt"}));
    EXPECT_EQ(readBytes(user() / "ancienne-banque" / "score.txt"), scoreWith(0, "L\xE9o", 30));
    // Léo's alcanes are the second family now.
    const std::string score = readBytes(user() / "score.txt");
    EXPECT_EQ(score.substr(0, 9), "\r\nL\xE9o\r\n\r\n");
}

// A bank the user changed or made is theirs: it stays and is played.
TEST_F(PlayFolderTest, BankOfTheUsersOwnTakesThePlaceOfTheInstalledOne) {
    const std::uint64_t shipped[] = {velinor::bankFingerprint(kFamiliesV1),
                                     velinor::bankFingerprint(kFormulasV1)};
    struct Row {
        const char* name;
        std::string families;
        std::string formulas;
        bool variants;
    };
    const Row rows[] = {
        {"molecule added", kFamiliesV1, std::string(kFormulasV1) + "m\xE9thane!CH4V\r\n", false},
        {"families of their own", "alcools/o\r\n", kFormulasV1, false},
        {"accepted forms beside the copy", kFamiliesV1, kFormulasV1, true},
    };
    for (const Row& row : rows) {
        fs::remove_all(user());
        fs::create_directories(user());
        writeBytes(user() / "famille.txt", row.families);
        writeBytes(user() / "formule.txt", row.formulas);
        if (row.variants) {
            writeBytes(user() / "variantes.txt", "a!b\r\n");
        }
        const velinor::UserFolder prepared =
            velinor::prepareUserFolder(user(), installed(), shipped);
        ASSERT_TRUE(prepared.place) << row.name;
        EXPECT_EQ(prepared.place->bank, user()) << row.name;
        EXPECT_EQ(readBytes(user() / "famille.txt"), row.families) << row.name;
        EXPECT_EQ(readBytes(user() / "formule.txt"), row.formulas) << row.name;
        EXPECT_FALSE(fs::exists(user() / "ancienne-banque")) << row.name;
    }
}

TEST_F(PlayFolderTest, ReadOnlyInstalledRecordsGiveAWritableCopy) {
    fs::permissions(installed() / "score.txt", fs::perms::owner_read | fs::perms::group_read);
    fromTheMenu(environment());
    EXPECT_NE(fs::status(user() / "score.txt").permissions() & fs::perms::owner_write,
              fs::perms::none);
}

TEST_F(PlayFolderTest, AMissingInstalledTableIsReported) {
    fs::remove(installed() / "score.txt");
    const PlayFolder choice = fromTheMenu(environment());
    EXPECT_EQ(choice.problem, "Ne peut copier le fichier " +
                                  (installed() / "score.txt").string() + " dans " +
                                  user().string() + " (introuvable)\n");
    ASSERT_TRUE(choice.place);
    EXPECT_FALSE(fs::exists(user() / "score.txt.tmp"));
}

TEST_F(PlayFolderTest, AFolderThatCannotBeMadeIsReported) {
    fs::create_directories(m_root / "home");
    writeBytes(m_root / "home" / "data", "a file where the folder should be");
    StartEnvironment inAFile = environment();
    inAFile.user = m_root / "home" / "data" / "velinor";
    const PlayFolder choice = fromTheMenu(inAFile);
    EXPECT_FALSE(choice.place);
    EXPECT_EQ(choice.problem, "Ne peut créer le dossier " + inAFile.user.string() +
                                  " (un fichier porte ce nom)\n");
}

#if !defined(_WIN32)
TEST_F(PlayFolderTest, UnwritableDataHomeLeavesNoFolderToPlayIn) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    fs::create_directories(m_root / "locked");
    fs::permissions(m_root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    StartEnvironment locked = environment();
    locked.user = m_root / "locked" / "velinor";
    const PlayFolder choice = fromTheMenu(locked);
    EXPECT_FALSE(choice.place);
    EXPECT_EQ(choice.problem, "Ne peut créer le dossier " + locked.user.string() +
                                  " (accès refusé)\n");
}
#endif

TEST_F(PlayFolderTest, NoHomeAtAllIsReported) {
    StartEnvironment homeless = environment();
    homeless.user.clear();
    homeless.userProblem = "Ne peut trouver le dossier personnel\n";
    const PlayFolder choice = fromTheMenu(homeless);
    EXPECT_FALSE(choice.place);
    EXPECT_EQ(choice.problem, "Ne peut trouver le dossier personnel\n");
}

TEST_F(PlayFolderTest, GivenFolderIsPlayedInAsItIsAndNeverSeeded) {
    fs::create_directories(m_root / "classe");
    StartRequest request;
    request.folder = StartRequest::Folder::Given;
    request.given = m_root / "classe";
    const PlayFolder choice = velinor::choosePlayFolder(request, environment());
    EXPECT_EQ(choice.problem, "");
    ASSERT_TRUE(choice.place);
    EXPECT_EQ(choice.place->bank, m_root / "classe");
    EXPECT_EQ(choice.place->records, m_root / "classe");
    EXPECT_TRUE(fs::is_empty(m_root / "classe"));
    fs::create_directories(m_root / "classe" / "resultats");
    EXPECT_EQ(velinor::choosePlayFolder(request, environment()).place->records,
              m_root / "classe" / "resultats");
}

// A school's setting sends the menu's drill to the class folder, bank and records.
TEST_F(PlayFolderTest, ClassFolderSetByTheSchoolIsPlayedFromTheMenu) {
    fs::create_directories(m_root / "classe" / "resultats");
    StartEnvironment school = environment();
    school.classFolder = m_root / "classe";
    const PlayFolder choice = fromTheMenu(school);
    EXPECT_EQ(choice.problem, "");
    ASSERT_TRUE(choice.place);
    EXPECT_EQ(choice.place->bank, m_root / "classe");
    EXPECT_EQ(choice.place->records, m_root / "classe" / "resultats");
    EXPECT_FALSE(fs::exists(user()));
    school.classFolder = m_root / "absente";
    EXPECT_EQ(fromTheMenu(school).problem,
              "Ne peut ouvrir le dossier " + (m_root / "absente").string() + " (introuvable)\n");
}

TEST_F(PlayFolderTest, NoArgumentPlaysInTheWorkingFolderAndThePortableCopyBesideItself) {
    const PlayFolder installedCopy = velinor::choosePlayFolder(StartRequest{}, environment());
    ASSERT_TRUE(installedCopy.place);
    EXPECT_EQ(installedCopy.place->bank, fs::path("."));
    EXPECT_EQ(installedCopy.place->records, fs::path("."));
    StartEnvironment portable = environment();
    portable.portable = true;
    const PlayFolder portableCopy = velinor::choosePlayFolder(StartRequest{}, portable);
    ASSERT_TRUE(portableCopy.place);
    EXPECT_EQ(portableCopy.place->bank, installed());
    EXPECT_EQ(portableCopy.place->records, installed());
}

TEST(InstalledFolder, IsNamedWithoutDotsNorATrailingSeparator) {
#if defined(_WIN32)
    EXPECT_EQ(velinor::installedFolder(L"C:\\Program Files\\Velinor", L".").wstring(),
              L"C:\\Program Files\\Velinor");
    EXPECT_EQ(velinor::installedFolder(L"C:\\Cl\u00e9 USB\\Velinor\\", L".").wstring(),
              L"C:\\Cl\u00e9 USB\\Velinor");
#else
    EXPECT_EQ(velinor::installedFolder("/usr/bin", "../share/velinor"), fs::path("/usr/share/velinor"));
    EXPECT_EQ(velinor::installedFolder("/opt/velinor/bin/", "../share/velinor"),
              fs::path("/opt/velinor/share/velinor"));
    EXPECT_EQ(velinor::installedFolder("/opt/v", "."), fs::path("/opt/v"));
#endif
}

TEST_F(PlayFolderTest, ClassFolderIsReadFromTheSettingsFile) {
    struct Row {
        const char* name;
        const char* text;
        std::optional<fs::path> expected;
    };
#if defined(_WIN32)
    const fs::path absolute = "C:\\Classes\\1re S2";
    const std::string absoluteText = "C:\\Classes\\1re S2";
#else
    const fs::path absolute = "/srv/classes/1re S2";
    const std::string absoluteText = "/srv/classes/1re S2";
#endif
    const std::string set = "ClassFolder=" + absoluteText + "\n";
    const std::string spaced = "# the class of the room\n  ClassFolder = " + absoluteText + " \r\n";
    const std::string commented = "#" + set;
    const std::string lastWins = "ClassFolder=/elsewhere\nClassFolder=" + absoluteText + "\n";
    const Row rows[] = {
        {"set", set.c_str(), absolute},
        {"blanks, comment and CR", spaced.c_str(), absolute},
        {"the last line wins", lastWins.c_str(), absolute},
        {"commented out", commented.c_str(), std::nullopt},
        {"relative", "ClassFolder=classes\n", std::nullopt},
        {"another key", "Folder=/srv\n", std::nullopt},
        {"empty", "ClassFolder=\n", std::nullopt},
    };
    for (const Row& row : rows) {
        writeBytes(m_root / "velinor.conf", row.text);
        EXPECT_EQ(velinor::classFolderInSettings(m_root / "velinor.conf"), row.expected) << row.name;
    }
    EXPECT_EQ(velinor::classFolderInSettings(m_root / "absent.conf"), std::nullopt);
    const std::string accented = "ClassFolder=" + absoluteText + "/\xC3\x89l\xC3\xA8ves\n";
    writeBytes(m_root / "velinor.conf", accented);
    EXPECT_EQ(velinor::classFolderInSettings(m_root / "velinor.conf"),
              absolute / fs::path(u8"\u00c9l\u00e8ves"));
}

// The teacher's program fills a folder of the teacher's own with the installed files.
TEST_F(PlayFolderTest, SeedingFirstStartCopiesTheShippedFilesByteForByte) {
    const fs::path folder = m_root / "data" / "velinor";
    EXPECT_EQ(velinor::seedFolder(folder, installed()), "");
    for (const char* name : velinor::kDrillFiles) {
        EXPECT_EQ(readBytes(folder / name), readBytes(installed() / name)) << name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);
}

TEST_F(PlayFolderTest, SeedingRecordsOfTheUserAreNeverOverwritten) {
    const fs::path folder = m_root / "mine";
    fs::create_directories(folder);
    writeBytes(folder / "score.txt", "Zo\xE9\r\n");
    EXPECT_EQ(velinor::seedFolder(folder, installed()), "");
    EXPECT_EQ(readBytes(folder / "score.txt"), "Zo\xE9\r\n");
    EXPECT_EQ(readBytes(folder / "famille.txt"), readBytes(installed() / "famille.txt"));
}

TEST_F(PlayFolderTest, SeedingReadOnlyShippedFilesGiveAWritableCopy) {
    fs::permissions(installed() / "score.txt", fs::perms::owner_read | fs::perms::group_read);
    const fs::path folder = m_root / "mine";
    EXPECT_EQ(velinor::seedFolder(folder, installed()), "");
    EXPECT_NE(fs::status(folder / "score.txt").permissions() & fs::perms::owner_write,
              fs::perms::none);
}

TEST_F(PlayFolderTest, SeedingAMissingShippedFileIsReportedAndTheOthersCopied) {
    fs::remove(installed() / "formule.txt");
    const fs::path folder = m_root / "mine";
    EXPECT_EQ(velinor::seedFolder(folder, installed()),
              "Ne peut copier le fichier " + (installed() / "formule.txt").string() + " dans " +
                  folder.string() + " (introuvable)\n");
    EXPECT_TRUE(fs::exists(folder / "famille.txt"));
    EXPECT_FALSE(fs::exists(folder / "formule.txt"));
    EXPECT_FALSE(fs::exists(folder / "formule.txt.tmp"));
}

TEST_F(PlayFolderTest, SeedingAFolderThatCannotBeMadeIsReported) {
    writeBytes(m_root / "data", "a file where the folder should be");
    const fs::path folder = m_root / "data" / "velinor";
    EXPECT_EQ(velinor::seedFolder(folder, installed()),
              "Ne peut créer le dossier " + folder.string() + " (un fichier porte ce nom)\n");
}

TEST(RecordFamilies, RecordsFollowTheirLabels) {
    velinor::BestTimesTable records;
    for (const char* line : {"A", "B", "C"}) {
        records.lines.push_back(line);
    }
    records.lines.resize(15);
    for (const char* line : {"10", "20", "30"}) {
        records.lines.push_back(line);
    }
    records.lines.resize(30, "99");
    records.lines.push_back("kept");
    velinor::BestTimesTable fresh;
    fresh.lines.assign(15, "");
    fresh.lines.resize(30, "500");
    const auto matched = velinor::matchRecordsToFamilies(
        records, {"alcanes", "alc\xE8nes", "alcanes"}, {"alcanes", "amines", "alcanes", "x"}, fresh);
    ASSERT_EQ(matched.lines.size(), 31U);
    EXPECT_EQ(matched.lines[0], "A");
    EXPECT_EQ(matched.lines[15], "10");
    EXPECT_EQ(matched.lines[1], "");
    EXPECT_EQ(matched.lines[16], "500");
    // The second "alcanes" takes the second record of that label.
    EXPECT_EQ(matched.lines[2], "C");
    EXPECT_EQ(matched.lines[17], "30");
    EXPECT_EQ(matched.lines[30], "kept");
    const auto noFresh = velinor::matchRecordsToFamilies(records, {"a"}, {"b"}, {});
    EXPECT_EQ(noFresh.lines[0], "");
    EXPECT_EQ(noFresh.lines[15], "9999");
}

// The published FNV-1a 64-bit test vectors.
TEST(SeededCopies, FingerprintIsFnv1a64) {
    EXPECT_EQ(velinor::bankFingerprint(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(velinor::bankFingerprint("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(velinor::bankFingerprint("foobar"), 0x85944171f73967e8ULL);
}

} // namespace
