#include "bank_folder.h"
#include "tool_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace velinor::testing {
namespace {

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int countOf(const std::string& haystack, const std::string& needle) {
    int count = 0;
    for (auto at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + needle.size())) {
        ++count;
    }
    return count;
}

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

std::string sheetArguments(const std::string& folder, const std::string& family,
                           const std::filesystem::path& output) {
    return "sheet " + folder + " --family " + family + " -o '" + output.string() + "'";
}

TEST(SheetCommand, PdfHasTheWorksheetAndTheAnswerKey) {
    const BankFolder folder;
    writeCleanBank(folder);
    const auto pdf = folder.path() / "alcanes.pdf";
    const auto result = runTool(sheetArguments(folder.quoted(), "1", pdf));
    ASSERT_EQ(result.status, 0);
    const std::string bytes = readBytes(pdf);
    EXPECT_TRUE(bytes.starts_with("%PDF"));
    // One page of molecules, one page of answers.
    EXPECT_EQ(countOf(bytes, "/Type /Page\n"), 2);
}

// A class's sheets in one file: a family named as the list shows it, a few molecules
// each, one sheet and its answer key per pupil.
TEST(SheetCommand, OneSheetPerPupilOfTheFamilyNamedByItsLabel) {
    const BankFolder folder;
    folder.write("famille.txt", "alcanes/V\r\nalcools/o\r\n");
    folder.write("formule.txt", "nom!code\r\n\xE9thanol!CH3_CH2_o\r\npropan-1-ol!CH3_CH2_CH2_o\r\n"
                                "m\xE9thanol!CH3_o\r\npropane!CH3_CH2_CH3V\r\n");
    folder.write("score.txt", scoreFile("600"));
    const auto pdf = folder.path() / "alcools.pdf";
    const auto result =
        runTool("sheet " + folder.quoted() + " --family alcools --count 2 --seed 7 --pupils 3 "
                "--title 'Contr\xC3\xB4le du lundi' -o '" + pdf.string() + "'");
    ASSERT_EQ(result.status, 0) << result.err;
    // Three pupils, each a page of two molecules and a page of answers.
    EXPECT_EQ(countOf(readBytes(pdf), "/Type /Page\n"), 6);
}

TEST(SheetCommand, PdfFormulasAreVectorsWithTheirLettersAsText) {
    const BankFolder folder;
    writeCleanBank(folder);
    const auto pdf = folder.path() / "alcanes.pdf";
    ASSERT_EQ(runTool(sheetArguments(folder.quoted(), "1", pdf)).status, 0);
    const std::string bytes = readBytes(pdf);
    EXPECT_EQ(countOf(bytes, "/Subtype /Image"), 0);
    EXPECT_GT(countOf(bytes, "/FontName"), 0);
}

TEST(SheetCommand, LongFamilyTakesSeveralPages) {
    const BankFolder output;
    const auto pdf = output.path() / "tft.pdf";
    // The last family of the shipped bank is a revision series of well over 100.
    const auto result =
        runTool(sheetArguments(std::string("'") + VELINOR_DATA_DIR + "'", "15", pdf));
    ASSERT_EQ(result.status, 0);
    const std::string bytes = readBytes(pdf);
    EXPECT_GT(countOf(bytes, "/Type /Page\n"), 10);
}

TEST(SheetCommand, PngStacksThePagesInOneTallImage) {
    const BankFolder folder;
    writeCleanBank(folder);
    const auto png = folder.path() / "alcools.png";
    ASSERT_EQ(runTool(sheetArguments(folder.quoted(), "2", png)).status, 0);
    const std::string bytes = readBytes(png);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1A\n");
    const auto width = bigEndian32(bytes, 16);
    const auto height = bigEndian32(bytes, 20);
    // Two A4 pages one under the other.
    EXPECT_GT(height, 2 * width);
}

struct BadSheetCase {
    const char* name;
    const char* family;
};

class BadFamilyTest : public ::testing::TestWithParam<BadSheetCase> {};

TEST_P(BadFamilyTest, WritesNothingAndFails) {
    const BankFolder folder;
    writeCleanBank(folder);
    folder.write("famille.txt", "alcanes/V\r\nalcools/o\r\nrien/X\r\n");
    const auto pdf = folder.path() / "sheet.pdf";
    const auto result = runTool(sheetArguments(folder.quoted(), GetParam().family, pdf));
    EXPECT_NE(result.status, 0);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

INSTANTIATE_TEST_SUITE_P(Families, BadFamilyTest,
                         ::testing::Values(BadSheetCase{"Zero", "0"},
                                           BadSheetCase{"BeyondTheLast", "4"},
                                           BadSheetCase{"NotANumber", "x1"},
                                           BadSheetCase{"Negative", "-1"},
                                           BadSheetCase{"EmptyPool", "3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SheetCommand, UnknownOutputKindIsAUsageError) {
    const BankFolder folder;
    writeCleanBank(folder);
    EXPECT_EQ(runTool(sheetArguments(folder.quoted(), "1", folder.path() / "a.txt")).status, 2);
}

TEST(SheetCommand, MissingBankFileFails) {
    const BankFolder folder;
    EXPECT_EQ(runTool(sheetArguments(folder.quoted(), "1", folder.path() / "a.pdf")).status, 1);
}

} // namespace
} // namespace velinor::testing
