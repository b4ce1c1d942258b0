#include "chem/group_table.h"

#include "chem/programme_elements.h"
#include "core/drawing/drawing_language.h"
#include "core/text/text_lines.h"
#include "core/text/windows1252.h"

#include <gtest/gtest.h>

#include <set>

namespace velinor::chem {
namespace {

TEST(GroupTable, EveryFamilyHasItsOwnMarkOfTheDrawingLanguage) {
    std::set<char> marks = {kBenzeneMark, kAlkeneMark, kHalogenoalkaneMark, kAlkaneMark};
    for (const GroupTraits& row : kGroupTable) {
        SCOPED_TRACE(groupName(row.kind));
        EXPECT_TRUE(marksFamily(row.mark));
        EXPECT_TRUE(marks.insert(row.mark).second);
    }
    for (const char mark : {kBenzeneMark, kAlkeneMark, kHalogenoalkaneMark, kAlkaneMark}) {
        EXPECT_TRUE(marksFamily(mark)) << mark;
    }
}

// A refusal names the families as the teacher reads them in the shipped famille.txt.
TEST(GroupTable, EveryMarkIsNamedAsTheShippedFamilyFile) {
    const auto lines = readLines(std::filesystem::path(VELINOR_DATA_DIR) / "famille.txt",
                                 "famille.txt");
    int marks = 0;
    for (const std::string& line : lines) {
        const std::size_t slash = line.rfind('/');
        if (slash == std::string::npos || line.size() != slash + 2) {
            continue;
        }
        EXPECT_EQ(familyLabel(line.back()), windows1252ToUtf8(line.substr(0, slash)));
        ++marks;
    }
    EXPECT_GE(marks, 10);
}

// A mark the picture shows must draw something; a mark the code merely ends with must not.
TEST(GroupTable, AMarkDrawsWhereTheGroupIsOrNothingAtAll) {
    for (const GroupTraits& row : kGroupTable) {
        SCOPED_TRACE(groupName(row.kind));
        const ChainRole role = signOf(row.mark).onChain;
        const bool drawsNothing = role == ChainRole::Nothing || role == ChainRole::Amine;
        EXPECT_EQ(drawsNothing, !row.markDrawn);
        if (row.carbonylGlyph()) {
            EXPECT_TRUE(row.markDrawn);
        }
    }
    EXPECT_EQ(signOf(kAlkaneMark).onChain, ChainRole::Nothing);
    EXPECT_EQ(signOf(kHalogenoalkaneMark).onChain, ChainRole::Nothing);
    EXPECT_EQ(signOf(kBenzeneMark).onChain, ChainRole::Ring);
    EXPECT_EQ(signOf(kAlkeneMark).onChain, ChainRole::DoubleBond);
}

// A halogen is one row of the elements: the chain writes its symbol with text signs only,
// or with the one sign whose row writes it, so that it reads back as that element.
TEST(GroupTable, EveryHalogenIsWrittenAsItsSymbol) {
    for (const ProgrammeElement& element : kProgrammeElements) {
        if (!element.halogen) {
            continue;
        }
        SCOPED_TRACE(std::string(element.symbol));
        const std::string code = chainTextCode(element.symbol);
        if (code.size() == 1 && !signOf(code[0]).text.empty()) {
            EXPECT_EQ(signOf(code[0]).text, element.symbol);
            continue;
        }
        EXPECT_EQ(code, element.symbol);
        for (const char c : code) {
            EXPECT_EQ(signOf(c).onChain, ChainRole::Text) << c;
        }
    }
    EXPECT_EQ(chainTextCode("Br"), "J");
    EXPECT_EQ(chainTextCode("Cl"), "Cl");
}

// The glyph of a group on a C=O takes the place in the chain its row gives, and only
// the glyphs the chain goes on after carry the heteroatom the writer continues from.
TEST(GroupTable, GlyphPlacesFollowTheGroups) {
    EXPECT_EQ(traitsOf(GroupKind::Ester).place, GlyphPlace::BeforeHeteroatom);
    EXPECT_EQ(traitsOf(GroupKind::Amide).place, GlyphPlace::BeforeHeteroatom);
    EXPECT_EQ(traitsOf(GroupKind::Ketone).place, GlyphPlace::InsideChain);
    EXPECT_EQ(traitsOf(GroupKind::Anhydride).place, GlyphPlace::JoinsTwoAcyls);
    for (const GroupKind kind : {GroupKind::Acid, GroupKind::AcylHalide, GroupKind::Aldehyde}) {
        EXPECT_EQ(traitsOf(kind).place, GlyphPlace::EndsChain);
    }
    for (const GroupTraits& row : kGroupTable) {
        SCOPED_TRACE(groupName(row.kind));
        EXPECT_EQ(&traitsOf(row.perception), &row);
        const ChainRole role = signOf(row.mark).onChain;
        EXPECT_EQ(row.carbonylGlyph(), role != ChainRole::Nothing && role != ChainRole::Amine &&
                                           role != ChainRole::Alcohol);
    }
    EXPECT_EQ(signOf(chainSign(ChainRole::AmideSecondGroup)).onChain, ChainRole::AmideSecondGroup);
}

} // namespace
} // namespace velinor::chem
