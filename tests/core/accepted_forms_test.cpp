#include "core/bank/accepted_forms.h"

#include "core/files/file_read.h"
#include "core/text/velinor_error.h"
#include "core/text/windows1252.h"

#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace velinor {
namespace {

namespace fs = std::filesystem;

std::string w1252(const char* utf8) {
    return utf8ToWindows1252(utf8).bytes;
}

TEST(AcceptedForms, EveryNameOfALineStandsForTheOthers) {
    const AcceptedForms forms({w1252("éthanoate de 1-méthyléthyle!éthanoate de propan-2-yle"),
                               w1252("éthanoate de 1-méthyléthyle!éthanoate d'isopropyle")});
    const std::string bank = w1252("éthanoate de 1-méthyléthyle");
    EXPECT_TRUE(forms.accepts(bank, w1252("éthanoate de propan-2-yle")));
    EXPECT_TRUE(forms.accepts(bank, w1252("éthanoate d'isopropyle")));
    // A bank that keeps one of the forms as its own name accepts the generated one too.
    EXPECT_TRUE(forms.accepts(w1252("éthanoate d'isopropyle"), bank));
    EXPECT_TRUE(forms.accepts(w1252("éthanoate d'isopropyle"), w1252("éthanoate de propan-2-yle")));
    EXPECT_FALSE(forms.accepts(bank, w1252("éthanoate de propyle")));
    EXPECT_EQ(forms.formsOf(bank), (std::vector<std::string>{w1252("éthanoate de propan-2-yle"),
                                                             w1252("éthanoate d'isopropyle")}));
}

TEST(AcceptedForms, FormsOfTwoMoleculesStayApart) {
    const AcceptedForms forms({"propanone!propan-2-one", "butanone!butan-2-one"});
    EXPECT_FALSE(forms.accepts("propanone", "butan-2-one"));
    EXPECT_FALSE(forms.accepts("butanone", "propan-2-one"));
    EXPECT_TRUE(forms.formsOf("propane").empty());
    EXPECT_FALSE(forms.accepts("propane", "propane"));
}

TEST(AcceptedForms, TwoLinesThroughDifferentNamesMakeOneMolecule) {
    const AcceptedForms forms({"a!b", "c!d", "b!c"});
    EXPECT_TRUE(forms.accepts("a", "d"));
    EXPECT_EQ(forms.formsOf("d"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(AcceptedForms, LinesThatNameNothingAreLeftOut) {
    const AcceptedForms forms({"", "propanone", "!propan-2-one", "propanone!", "#!x"});
    EXPECT_FALSE(forms.accepts("propanone", ""));
    EXPECT_FALSE(forms.accepts("propanone", "propan-2-one"));
    EXPECT_TRUE(forms.accepts("#", "x"));
    // Only the first mark splits: an accepted form may hold one.
    AcceptedFormLine line;
    ASSERT_TRUE(splitAcceptedFormLine("a!b!c", line));
    EXPECT_EQ(line.name, "a");
    EXPECT_EQ(line.form, "b!c");
}

// Each line merges the group built so far into a new one: the order that made the
// grouping quadratic, every name moved at each merge.
TEST(AcceptedForms, AChainOfMergesMakesOneGroupInTheOrderOfTheFile) {
    std::vector<std::string> lines;
    constexpr int kPairs = 20000;
    for (int i = 0; i < kPairs; ++i) {
        lines.push_back("n" + std::to_string(2 * i) + "!n" + std::to_string(2 * i + 1));
        lines.push_back("n" + std::to_string(2 * i + 1) + "!n" + std::to_string(2 * i + 2));
    }
    const AcceptedForms forms(lines);
    EXPECT_TRUE(forms.accepts("n0", "n" + std::to_string(2 * kPairs)));
    const auto others = forms.formsOf("n7");
    ASSERT_EQ(others.size(), static_cast<std::size_t>(2 * kPairs));
    EXPECT_EQ(others[0], "n0");
    EXPECT_EQ(others[7], "n8");
    EXPECT_EQ(others.back(), "n" + std::to_string(2 * kPairs));
    EXPECT_EQ(forms.formsOf("n7", 3), (std::vector<std::string>{"n0", "n1", "n2"}));
}

TEST(AcceptedForms, ALineLongerThanAnyNameIsLeftOutAndNamedByItsNumber) {
    const std::string longForm(kMaxAcceptedLineLength, 'x');
    const AcceptedForms forms({"propanone!propan-2-one", "propanone!" + longForm,
                               "butanone!" + longForm.substr(0, kMaxAcceptedLineLength - 9)});
    EXPECT_TRUE(forms.accepts("propanone", "propan-2-one"));
    EXPECT_FALSE(forms.accepts("propanone", longForm));
    // A line of exactly the limit is a line like any other.
    EXPECT_TRUE(forms.accepts("butanone", longForm.substr(0, kMaxAcceptedLineLength - 9)));
    EXPECT_EQ(forms.tooLongLines(), std::vector<int>{2});
    EXPECT_EQ(tooLongLinesMessage(forms),
              "variantes.txt, ligne 2 : plus longue que tout nom (plus de 255 caract\xE8res), "
              "elle est ignor\xE9"
              "e.");
    EXPECT_EQ(tooLongLinesMessage(AcceptedForms({"a!b"})), "");
}

class AcceptedFormsFile : public ::testing::Test {
protected:
    fs::path file() const { return m_dir.path() / kAcceptedFormsFileName; }

    void expectCannotOpen() const {
        try {
            loadAcceptedForms(m_dir.path());
            FAIL() << "no error raised";
        } catch (const VelinorError& error) {
            EXPECT_STREQ(error.what(), "Ne peut ouvrir le fichier variantes.txt");
        }
    }

    TestFolder m_dir{"velinor-forms-"};
};

TEST_F(AcceptedFormsFile, NoFileGivesNoForms) {
    EXPECT_TRUE(loadAcceptedForms(m_dir.path()).empty());
}

TEST_F(AcceptedFormsFile, LinesEndedAnyWayAreRead) {
    std::ofstream(file(), std::ios::binary) << "propanone!propan-2-one\r\n"
                                            << "\xE9thanal!ac\xE9tald\xE9hyde\n"
                                            << "butanone!butan-2-one";
    const AcceptedForms forms = loadAcceptedForms(m_dir.path());
    EXPECT_TRUE(forms.accepts("propanone", "propan-2-one"));
    EXPECT_TRUE(forms.accepts("\xE9thanal", "ac\xE9tald\xE9hyde"));
    EXPECT_TRUE(forms.accepts("butanone", "butan-2-one"));
}

TEST_F(AcceptedFormsFile, FolderInItsPlaceGivesTheError) {
    fs::create_directory(file());
    expectCannotOpen();
}

TEST_F(AcceptedFormsFile, DanglingLinkGivesTheError) {
    fs::create_symlink(m_dir.path() / "ailleurs.txt", file());
    expectCannotOpen();
}

TEST_F(AcceptedFormsFile, FileOverSixtyFourMebibytesGivesTheError) {
    { std::ofstream(file(), std::ios::binary) << "propanone!propan-2-one\r\n"; }
    fs::resize_file(file(), kMaxReadBytes + 1);
    expectCannotOpen();
}

} // namespace
} // namespace velinor
