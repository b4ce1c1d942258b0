#include "chem/group_table.h"

#include "core/drawing_language.h"

#include <gtest/gtest.h>

#include <set>

namespace velinor::chem {
namespace {

TEST(GroupTable, EveryFamilyHasItsOwnMarkOfTheDrawingLanguage) {
    std::set<char> marks = {kBenzeneMark, kAlkeneMark, kHalogenoalkaneMark, kAlkaneMark};
    for (const GroupTraits& row : kGroupTable) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_TRUE(marksFamily(row.mark));
        EXPECT_TRUE(marks.insert(row.mark).second);
    }
    for (const char mark : {kBenzeneMark, kAlkeneMark, kHalogenoalkaneMark, kAlkaneMark}) {
        EXPECT_TRUE(marksFamily(mark)) << mark;
    }
}

// A mark the picture shows must draw something; a mark the code merely ends with must not.
TEST(GroupTable, AMarkDrawsWhereTheGroupIsOrNothingAtAll) {
    for (const GroupTraits& row : kGroupTable) {
        SCOPED_TRACE(std::string(row.name));
        const ChainRole role = signOf(row.mark).onChain;
        const bool drawsNothing = role == ChainRole::Nothing || role == ChainRole::Amine;
        EXPECT_EQ(drawsNothing, !row.markDrawn);
        if (row.carbonylGlyph) {
            EXPECT_TRUE(row.markDrawn);
        }
    }
    EXPECT_EQ(signOf(kAlkaneMark).onChain, ChainRole::Nothing);
    EXPECT_EQ(signOf(kHalogenoalkaneMark).onChain, ChainRole::Nothing);
    EXPECT_EQ(signOf(kBenzeneMark).onChain, ChainRole::Ring);
    EXPECT_EQ(signOf(kAlkeneMark).onChain, ChainRole::DoubleBond);
}

} // namespace
} // namespace velinor::chem
