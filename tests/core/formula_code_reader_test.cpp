/*
 * Checks that the reader walks a formula code one character at a time, with position() counting
 * the characters taken. readBranch() is called once next() has read the opening sign, and takes
 * everything up to the next sign or the end.
 */
#include "core/drawing/formula_code_reader.h"

#include <gtest/gtest.h>

namespace velinor {
namespace {

TEST(FormulaCodeReader, ReadsEachCharacterOnceThenNothing) {
    FormulaCodeReader reader("C2");
    EXPECT_EQ(reader.next(), 'C');
    EXPECT_EQ(reader.position(), 1);
    EXPECT_EQ(reader.next(), '2');
    EXPECT_FALSE(reader.next());
    EXPECT_FALSE(reader.next());
    EXPECT_EQ(reader.position(), 2);
}

TEST(FormulaCodeReader, BranchEndsOnEitherSignAndSkipsIt) {
    FormulaCodeReader reader("*CH3/C");
    reader.next();
    const FormulaCodeReader::Branch branch = reader.readBranch();
    EXPECT_EQ(branch.contents, "CH3");
    EXPECT_EQ(branch.closingSign, '/');
    // The opening sign, three characters and the closing "/" make 5, so the next read is already
    // past the branch.
    EXPECT_EQ(reader.position(), 5);
    EXPECT_EQ(reader.next(), 'C');
}

TEST(FormulaCodeReader, UnclosedBranchTakesTheRestOfTheCode) {
    FormulaCodeReader reader("/CH3");
    reader.next();
    const FormulaCodeReader::Branch branch = reader.readBranch();
    EXPECT_EQ(branch.contents, "CH3");
    EXPECT_FALSE(branch.closingSign);
    EXPECT_EQ(reader.position(), 4);
}

TEST(FormulaCodeReader, EmptyBranch) {
    FormulaCodeReader reader("**");
    reader.next();
    EXPECT_EQ(reader.readBranch().contents, "");
    EXPECT_EQ(reader.position(), 2);
}

} // namespace
} // namespace velinor
