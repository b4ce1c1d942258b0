#include "core/drawing/drawing_language.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace velinor {
namespace {

std::string signCell(std::string_view characters) {
    if (characters.empty()) {
        return "any other";
    }
    std::string cell;
    for (const char c : characters) {
        cell += cell.empty() ? "`" : " `";
        cell += c;
        cell += '`';
    }
    return cell;
}

std::vector<std::string> tableRowsFromCode() {
    std::vector<std::string> rows = {
        "| Sign | On the chain | In a branch | Marks for | Why no old code changes |",
        "|---|---|---|---|---|"};
    for (const LanguageSign& sign : kDrawingLanguage) {
        rows.push_back("| " + signCell(sign.characters) + " | " + std::string(sign.onChainText) +
                       " | " + std::string(sign.inBranchText) + " | " +
                       familyCodesOf(sign.families) + " | " + std::string(sign.safeBecause) + " |");
    }
    return rows;
}

std::vector<std::string> tableRowsFromReadme() {
    std::ifstream readme(VELINOR_README);
    std::vector<std::string> rows;
    bool inside = false;
    for (std::string line; std::getline(readme, line);) {
        if (line == "<!-- drawing-language -->") {
            inside = true;
        } else if (line == "<!-- /drawing-language -->") {
            inside = false;
        } else if (inside && !line.empty()) {
            rows.push_back(line);
        }
    }
    return rows;
}

TEST(DrawingLanguage, ReadmeTableIsTheCodesTable) {
    EXPECT_EQ(tableRowsFromReadme(), tableRowsFromCode());
}

TEST(DrawingLanguage, NoCharacterHasTwoRows) {
    for (std::size_t row = 0; row < kDrawingLanguage.size(); ++row) {
        for (const char c : kDrawingLanguage[row].characters) {
            EXPECT_EQ(&signOf(c), &kDrawingLanguage[row]) << c;
        }
    }
}

TEST(DrawingLanguage, UnlistedCharactersAreText) {
    for (const char c : std::string("CHOQ -\xE9")) {
        EXPECT_EQ(signOf(c).onChain, ChainRole::Text) << c;
    }
    EXPECT_EQ(signOf('N').inBranch, BranchRole::Amino);
    EXPECT_EQ(signOf('C').inBranch, BranchRole::Text);
}

TEST(DrawingLanguage, SignsAddedLaterMarkNoFamily) {
    for (const char c : std::string("Jwqzxj^[]<{}")) {
        EXPECT_FALSE(marksFamily(c)) << c;
        EXPECT_EQ(signOf(c).families, kNoMark) << c;
        EXPECT_FALSE(signOf(c).safeBecause.empty()) << c;
    }
    for (const char c : std::string("PWABDEZacoMVX")) {
        EXPECT_TRUE(marksFamily(c)) << c;
    }
}

TEST(DrawingLanguage, PlainSignsDrawAsTheMarksTheyCopy) {
    EXPECT_EQ(signOf('w').onChain, signOf('W').onChain);
    EXPECT_EQ(signOf('q').onChain, signOf('P').onChain);
    EXPECT_EQ(signOf('q').inBranch, signOf('P').inBranch);
    EXPECT_EQ(signOf('J').text, "Br");
    EXPECT_EQ(signOf('^').onChain, signOf('_').onChain);
}

TEST(DrawingLanguage, OnlyTheThreeRevisionCodesSelectByMark) {
    EXPECT_EQ(revisionFamilyMark("tf1"), kFirstFunctionsMark);
    EXPECT_EQ(revisionFamilyMark("tf2"), kChainsMark);
    EXPECT_EQ(revisionFamilyMark("tft"), kAllFunctionsMark);
    EXPECT_FALSE(revisionFamilyMark("tf"));
    EXPECT_FALSE(revisionFamilyMark("W"));
    EXPECT_FALSE(revisionFamilyMark(""));
}

} // namespace
} // namespace velinor
