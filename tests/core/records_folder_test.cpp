#include "core/files/class_folder.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
        std::ofstream(resultats) << "x";
    }
    EXPECT_EQ(recordsFolder(m_dir.path()), GetParam().inResultats ? resultats : m_dir.path());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RecordsFolder,
    ::testing::Values(RecordsPlace{"OlderLayout", Beside::Nothing, false},
                      RecordsPlace{"InitLayout", Beside::Folder, true},
                      RecordsPlace{"FileNamedResultats", Beside::File, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordsFolderOf, AFolderThatDoesNotExistKeepsItsOwnPlace) {
    const fs::path nowhere = fs::temp_directory_path() / "velinor-no-such-folder" / "classe";
    EXPECT_EQ(recordsFolder(nowhere), nowhere);
}

} // namespace
} // namespace velinor
