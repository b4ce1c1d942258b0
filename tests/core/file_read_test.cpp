#include "core/files/file_read.h"

#include "core/text/text_lines.h"
#include "core/text/velinor_error.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace velinor {
namespace {

namespace fs = std::filesystem;

class FileRead : public ::testing::Test {
protected:
    fs::path famille() const { return m_folder / "famille.txt"; }

    static void expectCannotOpen(const fs::path& path) {
        try {
            readLines(path, "famille.txt");
            FAIL() << "no error raised for " << path;
        } catch (const VelinorError& error) {
            EXPECT_STREQ(error.what(), "Ne peut ouvrir le fichier famille.txt");
        }
    }

    TestFolder m_dir{"velinor-read-"};
    const fs::path m_folder = m_dir.path();
};

TEST_F(FileRead, RegularFileIsReadWhole) {
    std::ofstream(famille(), std::ios::binary) << "alcanes/V\r\nalcools/o";
    EXPECT_EQ(readRegularFile(famille(), "famille.txt"), "alcanes/V\r\nalcools/o");
}

TEST_F(FileRead, FifoGivesTheErrorAtOnceInsteadOfWaitingForAWriter) {
    ASSERT_EQ(mkfifo(famille().c_str(), 0600), 0);
    expectCannotOpen(famille());
}

TEST_F(FileRead, SymlinkToAnEndlessDeviceGivesTheError) {
    fs::create_symlink("/dev/zero", famille());
    expectCannotOpen(famille());
}

TEST_F(FileRead, FolderGivesTheError) {
    fs::create_directory(famille());
    expectCannotOpen(famille());
}

TEST_F(FileRead, ReadErrorAfterTheOpenGivesTheError) {
    // A regular file that opens and then fails every read, like a dying USB key.
    const fs::path failing = "/proc/self/attr/exec";
    if (!fs::exists(failing)) {
        GTEST_SKIP() << failing << " is not on this system";
    }
    fs::create_symlink(failing, famille());
    expectCannotOpen(famille());
}

TEST_F(FileRead, FileOverTheLimitGivesTheError) {
    std::ofstream(famille(), std::ios::binary) << "0123456789";
    EXPECT_EQ(readRegularFile(famille(), "famille.txt", 10), "0123456789");
    EXPECT_THROW(readRegularFile(famille(), "famille.txt", 9), VelinorError);
}

TEST_F(FileRead, SparseFileOverSixtyFourMebibytesGivesTheError) {
    { std::ofstream(famille(), std::ios::binary) << "alcanes/V\r\n"; }
    fs::resize_file(famille(), kMaxReadBytes + 1);
    expectCannotOpen(famille());
}

} // namespace
} // namespace velinor
