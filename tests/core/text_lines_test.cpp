/*
 * Pins down how text files are cut into lines and put back together, on raw bytes with no change
 * of encoding. splitLines is tested on strings in memory, readLines on real files in a folder of
 * the test's own, and joinLinesCrLf on the way back out.
 */
#include "core/text/text_lines.h"

#include "core/text/velinor_error.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velinor {
namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, SplitsAsTheFilesAreRead) {
    EXPECT_EQ(splitLines(GetParam().bytes), GetParam().lines);
}

// CR LF counts as one break but LF CR as two, hence the empty line in "a", "", "b". A final break
// adds no empty line. The strings with a NUL give their length, 9 and 4, because the constructor
// would otherwise stop at the NUL and leave nothing after it to test.
INSTANTIATE_TEST_SUITE_P(
    LineRules, SplitLinesTest,
    ::testing::Values(
        SplitCase{"Empty", "", {}},
        SplitCase{"NoBreak", "abc", {"abc"}},
        SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        SplitCase{"LfOnly", "a\nb\n", {"a", "b"}},
        SplitCase{"CrOnly", "a\rb\r", {"a", "b"}},
        SplitCase{"LastLineWithoutBreak", "a\r\nb", {"a", "b"}},
        SplitCase{"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
        SplitCase{"EmptyLineInside", "a\r\n\r\nb", {"a", "", "b"}},
        SplitCase{"OnlyABreak", "\r\n", {""}},
        SplitCase{"NulEndsTheText", std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
        SplitCase{"NulFirst", std::string("\0abc", 4), {}},
        SplitCase{"BlanksKept", " a \t\r\n  ", {" a \t", "  "}},
        SplitCase{"HighBytesKept", "\xE9thanol!C\xE9", {"\xE9thanol!C\xE9"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadLines, MissingFileRaisesTheFrenchMessageWithTheBareName) {
    const TestFolder folder("velinor-lines-");
    try {
        // The folder "velinor-none" is not created, so opening fails. The message must carry the
        // second argument and not the full path.
        readLines(folder.path() / "velinor-none" / "famille.txt", "famille.txt");
        FAIL() << "no error raised";
    } catch (const VelinorError& error) {
        EXPECT_STREQ(error.what(), "Ne peut ouvrir le fichier famille.txt");
    }
}

TEST(ReadLines, ReadsBytesUnconverted) {
    const TestFolder folder("velinor-lines-");
    const auto path = folder.path() / "lines.txt";
    {
        // The inner block closes the stream, and so flushes it, before the file is read back.
        // Binary mode keeps the CR LF as written.
        std::ofstream out(path, std::ios::binary);
        out << "propan-2-ol!CH3\xE9\r\nlast";
    }
    EXPECT_EQ(readLines(path, "x"), (Lines{"propan-2-ol!CH3\xE9", "last"}));
}

TEST(JoinLinesCrLf, EndsEveryLineWithCrLf) {
    // An empty line still gets its own break, while a list without lines gives no bytes at all.
    EXPECT_EQ(joinLinesCrLf({"a", "", "b"}), "a\r\n\r\nb\r\n");
    EXPECT_EQ(joinLinesCrLf({}), "");
}

} // namespace
} // namespace velinor
