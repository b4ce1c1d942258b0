/*
 * Checks where a class folder keeps its records and which Windows commands set the rights on it.
 * recordsFolder is run on real temporary folders, since its answer depends on what stands on disk.
 * The commands are text, compared with the README so that the two can't drift apart.
 */
#include "core/files/class_folder.h"
#include "core/files/class_folder_init.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velinor {
namespace {

namespace fs = std::filesystem;

enum class Beside { Nothing, Folder, File };

struct RecordsPlace {
    const char* name;
    Beside resultats;
    bool inResultats;
};

class RecordsFolder : public ::testing::TestWithParam<RecordsPlace> {
protected:
    TestFolder m_dir{"velinor-records-"};
};

TEST_P(RecordsFolder, GoesToResultatsOnlyWhenItIsAFolder) {
    const fs::path resultats = m_dir.path() / "resultats";
    if (GetParam().resultats == Beside::Folder) {
        fs::create_directory(resultats);
    } else if (GetParam().resultats == Beside::File) {
        // A plain file of that name can't hold records, so the class folder itself must be the
        // answer.
        std::ofstream(resultats) << "x";
    }
    EXPECT_EQ(recordsFolder(m_dir.path()), GetParam().inResultats ? resultats : m_dir.path());
}

INSTANTIATE_TEST_SUITE_P(Layouts, RecordsFolder,
                         ::testing::Values(RecordsPlace{"OlderLayout", Beside::Nothing, false},
                                           RecordsPlace{"InitLayout", Beside::Folder, true},
                                           RecordsPlace{"FileNamedResultats", Beside::File, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The commands a teacher types at a Windows prompt, as the README shows them.
TEST(WindowsShareCommands, GiveTheTeachersFullControlAndThePupilsTheirRecordsAlone) {
    const auto lines =
        windowsShareCommands(fs::path("\\\\serveur\\classes\\1re-S2"), "\xC3\x89l\xC3\xA8ves");
    ASSERT_EQ(lines.size(), 4u);
    // An unreadable README gives an empty string, and then the search fails for each command.
    std::ifstream in(VELINOR_README, std::ios::binary);
    const std::string readme{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const auto& line : lines) {
        // The four spaces and the newline pin the whole README line, so a command followed by
        // further options there would not match.
        EXPECT_NE(readme.find("    " + line + "\n"), std::string::npos) << line;
    }
    // (OI)(CI) passes a right on to files and subfolders. F is full control, RX read and execute,
    // and M, expected below for resultats, lets pupils change files.
    EXPECT_NE(lines[0].find("\"Professeurs:(OI)(CI)F\" \"\xC3\x89l\xC3\xA8ves:(OI)(CI)RX\""),
              std::string::npos);
    EXPECT_NE(lines[2].find("1re-S2\\resultats\" /inheritance:r"), std::string::npos);
    EXPECT_NE(lines[2].find("\xC3\x89l\xC3\xA8ves:(OI)(CI)M\""), std::string::npos);
}

TEST(RecordsFolderOf, AFolderThatDoesNotExistKeepsItsOwnPlace) {
    const fs::path nowhere = fs::temp_directory_path() / "velinor-no-such-folder" / "classe";
    EXPECT_EQ(recordsFolder(nowhere), nowhere);
}

} // namespace
} // namespace velinor
