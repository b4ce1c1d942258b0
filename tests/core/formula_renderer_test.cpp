/*
 * Checks the exact drawing operations and end positions that formula codes give, using a surface
 * that records operations. Many cases are table rows run through one test; the single tests after
 * it look at what lasts between codes, at errors halfway through a code, at text measuring and at
 * drawFormulaPicture. A renderer is driven by setting the code and the chain position and then
 * calling rad(), which leaves the chain position where the next sign would go. In the rows a
 * letter is 10 px wide and a subscript 6 px, so "CH3" from (50, 100) ends at x = 76.
 */
#include "core/drawing/formula_renderer.h"

#include "core/text/velinor_error.h"
#include "draw_ops.h"

#include <gtest/gtest.h>

namespace velinor {
namespace {

using namespace test;

class ChainDrawing : public DrawCaseTest {};

TEST_P(ChainDrawing, DrawsExactlyAndEndsWhereExpected) {
    expectDrawing();
}

// A row may end with a start position; without one the chain starts at (50, 100). A bond is 20 px
// long but moves the chain by 10, so "_C" writes its letter at x = 60, over the second half of the
// line. After "W" the lower left position is (42, 146), and the digit after "," moves 8 px left
// per unit: "W,3" ends at 42 - 24 = 18. Before a double bond the lower positions are (0, 0), so
// ",1" ends at x = -8.
INSTANTIATE_TEST_SUITE_P(
    Chain, ChainDrawing,
    ::testing::Values(
        DrawCase{"SingleBond", "_", {segment(50, 110, 70, 110)}, {60, 100}},
        DrawCase{"TwoBondsOverlapByHalf",
                 "__",
                 {segment(50, 110, 70, 110), segment(60, 110, 80, 110)},
                 {70, 100}},
        // The C=C in line: two strokes 3 px apart about the height of "_", the same advance.
        DrawCase{"DoubleBondInLine", "~", {segment(50, 109, 70, 109), segment(50, 112, 70, 112)},
                 {60, 100}},
        DrawCase{"DoubleBondInLineBetweenTexts",
                 "C~C",
                 {text(50, 100, "C"), segment(60, 109, 80, 109), segment(60, 112, 80, 112),
                  text(70, 100, "C")},
                 {80, 100}},
        // "{" puts the next ketone's C=O on the corner the chain stands on: "=O", no C.
        DrawCase{"KetoneOnTheRingCorner",
                 "{B",
                 {segment(50, 109, 70, 109), segment(50, 112, 70, 112), text(60, 100, "O")},
                 {70, 100}},
        DrawCase{"OnlyTheNextKetoneGoesOnTheCorner",
                 "{%B",
                 {segment(50, 109, 70, 109), segment(50, 112, 70, 112), text(60, 100, "O"),
                  segment(75, 100, 75, 84), segment(78, 104, 78, 88), text(70, 68, "O"),
                  text(70, 100, "C")},
                 {80, 100}},
        // They mean something in a branch only.
        DrawCase{"BracketsAndLessThanAreTextOnTheChain",
                 "[<]",
                 {text(50, 100, "["), text(60, 100, "<"), text(70, 100, "]")},
                 {80, 100}},
        DrawCase{"LetterAfterBondAtHalfLength",
                 "_C",
                 {segment(50, 110, 70, 110), text(60, 100, "C")},
                 {70, 100}},
        DrawCase{"BromineIsOneTextOfTwoLetters",
                 "CH2_J",
                 {text(50, 100, "C"), text(60, 100, "H"), subscript(70, 100, "2"),
                  segment(76, 110, 96, 110), text(86, 100, "Br")},
                 {106, 100}},
        DrawCase{"BromineInABranch",
                 "/J/C",
                 {segment(56, 120, 56, 130), text(50, 130, "Br"), text(50, 100, "C")},
                 {60, 100}},
        DrawCase{"MethylWithSubscript",
                 "CH3",
                 {text(50, 100, "C"), text(60, 100, "H"), subscript(70, 100, "3")},
                 {76, 100}},
        DrawCase{"TwoDigitSubscript",
                 "C12",
                 {text(50, 100, "C"), subscript(60, 100, "1"), subscript(66, 100, "2")},
                 {72, 100}},
        DrawCase{"EveryDigitIsASubscript",
                 "0123456789",
                 {subscript(50, 100, "0"), subscript(56, 100, "1"), subscript(62, 100, "2"),
                  subscript(68, 100, "3"), subscript(74, 100, "4"), subscript(80, 100, "5"),
                  subscript(86, 100, "6"), subscript(92, 100, "7"), subscript(98, 100, "8"),
                  subscript(104, 100, "9")},
                 {110, 100}},
        DrawCase{"TextAfterSubscriptBackOnTheLine",
                 "H2O",
                 {text(50, 100, "H"), subscript(60, 100, "2"), text(66, 100, "O")},
                 {76, 100}},
        DrawCase{"NOnTheChainIsAPlainLetter", "N", {text(50, 100, "N")}, {60, 100}},
        DrawCase{"HOnTheChainIsAPlainLetter", "H", {text(50, 100, "H")}, {60, 100}},
        DrawCase{"AmineDrawsNothing", "M", {}, {50, 100}},
        DrawCase{"VDrawsNothing", "V", {}, {50, 100}},
        DrawCase{"MAndVMoveNothing", "CMVH", {text(50, 100, "C"), text(60, 100, "H")}, {70, 100}},
        DrawCase{"PlainSigns",
                 "(=- )",
                 {text(50, 100, "("), text(60, 100, "="), text(70, 100, "-"), text(80, 100, " "),
                  text(90, 100, ")")},
                 {100, 100}},
        DrawCase{"ChlorineLowercaseL", "Cl", {text(50, 100, "C"), text(60, 100, "l")}, {70, 100}},
        DrawCase{"HighByteWrittenAsText", "\xE9", {text(50, 100, "\xE9")}, {60, 100}},
        DrawCase{"EuroByteWrittenAsText", "\x80", {text(50, 100, "\x80")}, {60, 100}},
        DrawCase{"EmptyCodeDrawsNothing", "", {}, {50, 100}},
        DrawCase{"DoubleBondThenLowerLeftThree", "W,3", doubleBondAt(50, 100), {18, 146}},
        DrawCase{"DoubleBondThenLowerLeftZero", "W,0", doubleBondAt(50, 100), {42, 146}},
        DrawCase{"DoubleBondThenLowerLeftNine", "W,9", doubleBondAt(50, 100), {-30, 146}},
        DrawCase{"DoubleBondThenLowerRight", "W;", doubleBondAt(50, 100), {154, 146}},
        DrawCase{"SubstituentWrittenAtLowerLeft",
                 "W,2CH3",
                 doubleBondAt(50, 100) +
                     Ops{text(26, 146, "C"), text(36, 146, "H"), subscript(46, 146, "3")},
                 {52, 146}},
        DrawCase{"SubstituentWrittenAtLowerRight",
                 "W;CH3",
                 doubleBondAt(50, 100) +
                     Ops{text(154, 146, "C"), text(164, 146, "H"), subscript(174, 146, "3")},
                 {180, 146}},
        DrawCase{"LowerRightBeforeAnyDoubleBondSinceStart", ";C", {text(0, 0, "C")}, {10, 0}},
        DrawCase{"LowerLeftBeforeAnyDoubleBondSinceStart", ",1", {}, {-8, 0}},
        DrawCase{"StartsWhereChainPosStands",
                 "C_",
                 {text(200, 30, "C"), segment(210, 40, 230, 40)},
                 {220, 30},
                 {200, 30}}),
    drawCaseName);

TEST(FormulaRenderer, CommaConsumesItsDigitWithoutMakingItCurrent) {
    RendererHarness harness;
    harness.draw("W,3");
    // The stored position keeps x = 42 although the chain went on to 18, so a later "," counts
    // from the same point.
    EXPECT_EQ(harness.renderer.lowerLeftPos(), (Point{42, 146}));
    // The digit is taken without becoming current, but the index counts it: W, comma and digit
    // make 3.
    EXPECT_EQ(harness.renderer.currentChar(), ',');
    EXPECT_EQ(harness.renderer.codeIndex(), 3);
}

TEST(FormulaRenderer, CommaFollowedByALetterRaisesTheConversionError) {
    RendererHarness harness;
    try {
        harness.draw(",C");
        FAIL() << "no error raised";
    } catch (const VelinorError& error) {
        EXPECT_STREQ(error.what(), "'C' n'est pas une valeur enti\xE8re correcte");
    }
    EXPECT_TRUE(harness.surface.ops().empty());
    // The chain has already jumped to the lower left position when the digit is converted; that is
    // still (0, 0) here, as no double bond came before.
    EXPECT_EQ(harness.renderer.chainPos(), (Point{0, 0}));
}

TEST(FormulaRenderer, ConversionErrorKeepsWhatIsDrawnAndDrawsNothingMore) {
    RendererHarness harness;
    EXPECT_THROW(harness.draw("W_,xCH3"), VelinorError);
    EXPECT_EQ(harness.surface.ops(), doubleBondAt(50, 100) + Ops{segment(154, 114, 174, 114)});
    // W ends at (154, 104), where the bond is drawn. The "," then jumps to (42, 146) before it
    // meets "x", and CH3 is not reached.
    EXPECT_EQ(harness.renderer.chainPos(), (Point{42, 146}));
    EXPECT_EQ(harness.surface.fontSize(), kFormulaFontPoints);
}

TEST(FormulaRenderer, ConversionErrorNamesTheOffendingCharacter) {
    RendererHarness harness;
    // The inner handler compares the text and rethrows, so the outer check also fails if no error
    // comes at all.
    EXPECT_THROW(
        {
            try {
                harness.draw("C,,");
            } catch (const VelinorError& error) {
                // The second comma is read as the digit of the first, so it is the one named.
                EXPECT_STREQ(error.what(), "',' n'est pas une valeur enti\xE8re correcte");
                throw;
            }
        },
        VelinorError);
}

TEST(FormulaRenderer, CommaAtTheVeryEndStopsWithoutReadingPastTheCode) {
    RendererHarness harness;
    Ops ops;
    EXPECT_NO_THROW(ops = harness.draw("CW,"));
    EXPECT_EQ(ops, Ops{text(50, 100, "C")} + doubleBondAt(60, 100));
    EXPECT_EQ(harness.renderer.codeIndex(), 3);
}

TEST(FormulaRenderer, EmptyCodeReadsNothing) {
    RendererHarness harness;
    harness.draw("");
    EXPECT_EQ(harness.renderer.codeIndex(), 0);
}

TEST(FormulaRenderer, LowerPositionsCarryOverToTheNextCode) {
    RendererHarness harness;
    harness.draw("W");
    // This draw starts at (50, 100) again, yet ";" goes to the place the earlier W left behind.
    EXPECT_TRUE(harness.draw(";").empty());
    EXPECT_EQ(harness.renderer.chainPos(), (Point{154, 146}));
    harness.draw(",2");
    EXPECT_EQ(harness.renderer.chainPos(), (Point{26, 146}));
}

TEST(FormulaRenderer, OnlyTheLatestDoubleBondCountsAcrossCodes) {
    RendererHarness harness;
    harness.draw("W");
    // C moves the chain from x = 10 to 20, so this W stands at (20, 20). Its lower right is 104 px
    // right and 46 down, (124, 66), and its lower left 8 px left and 46 down, (12, 66).
    harness.draw("CW", {10, 20});
    harness.draw(";");
    EXPECT_EQ(harness.renderer.chainPos(), (Point{124, 66}));
    harness.draw(",0");
    EXPECT_EQ(harness.renderer.chainPos(), (Point{12, 66}));
}

TEST(FormulaRenderer, CodeIndexRestartsWithEveryDrawing) {
    RendererHarness harness;
    harness.draw("CH3CH3");
    EXPECT_EQ(harness.renderer.codeIndex(), 6);
    EXPECT_EQ(harness.draw("O"), Ops{text(50, 100, "O")});
    EXPECT_EQ(harness.renderer.codeIndex(), 1);
}

TEST(FormulaRenderer, SecondAmideGroupDoesNotCarryToTheNextCode) {
    RendererHarness fresh;
    RendererHarness harness;
    // No amide follows the "z" in this code; if its mark outlived the code, the "Z" below would
    // lose its H.
    harness.draw("CH3_z");
    EXPECT_EQ(harness.draw("Z"), fresh.draw("Z"));
}

TEST(FormulaRenderer, KetoneOnTheCornerDoesNotCarryToTheNextCode) {
    RendererHarness fresh;
    RendererHarness harness;
    // Left pending, the "{" would turn the "B" below into the "=O" on the corner, without its C.
    harness.draw("x{");
    EXPECT_EQ(harness.draw("B"), fresh.draw("B"));
}

TEST(FormulaRenderer, AffcharWritesCurrentCharAtAPositionGivenByReference) {
    RendererHarness harness;
    harness.draw("Q");
    int x = 5;
    int y = 7;
    // Both calls move x through the reference by the width they wrote, 5 to 15 and then 15 to 21.
    // affchif writes 14 px lower, at y = 21, yet leaves y at 7.
    harness.renderer.affchar(x, y);
    harness.renderer.affchif(x, y);
    EXPECT_EQ(harness.surface.ops(),
              (Ops{text(50, 100, "Q"), text(5, 7, "Q"), text(15, 21, "Q", kSubscriptFontPoints)}));
    EXPECT_EQ(x, 21);
    EXPECT_EQ(y, 7);
    EXPECT_EQ(harness.surface.fontSize(), kFormulaFontPoints);
}

TEST(FormulaRenderer, SubscriptWidthIsMeasuredAtEightPoints) {
    // Widths that depend on the size show which size each measure was taken at.
    RecordingSurface surface([](const std::string& text, int points) {
        // H ends at 72 and the subscript, 3 px wide, at 75. Measured at the formula size instead,
        // the "3" would push the O to 83.
        return static_cast<int>(text.size()) * (points == kSubscriptFontPoints ? 3 : 11);
    });
    FormulaRenderer renderer(surface);
    renderer.setCode("CH3O");
    renderer.setChainPos(kFormulaStart);
    renderer.rad();
    EXPECT_EQ(surface.ops(), (Ops{text(50, 100, "C"), text(61, 100, "H"), subscript(72, 100, "3"),
                                  text(75, 100, "O")}));
    EXPECT_EQ(renderer.chainPos(), (Point{86, 100}));
}

TEST(FormulaRenderer, SubscriptRestoresFourteenPointsWhateverTheSizeBefore) {
    RendererHarness harness;
    // Size 20 is not put back: a subscript sets the formula size after itself instead of restoring
    // the earlier one.
    harness.surface.setFontSize(20);
    harness.draw("2");
    EXPECT_EQ(harness.surface.fontSize(), kFormulaFontPoints);
}

TEST(DrawFormulaPicture, ClearsThePictureThenDrawsFromTheStartPosition) {
    RendererHarness harness;
    // A position far from the start shows that the call sets its own before drawing.
    harness.renderer.setChainPos({300, 5});
    drawFormulaPicture(harness.renderer, harness.surface, "CH3");
    EXPECT_EQ(harness.surface.ops(), (Ops{fill(0, 0, 391, 235), text(50, 100, "C"),
                                          text(60, 100, "H"), subscript(70, 100, "3")}));
    EXPECT_EQ(harness.renderer.code(), "CH3");
    EXPECT_EQ(harness.renderer.chainPos(), (Point{76, 100}));
}

TEST(DrawFormulaPicture, PassesTheConversionErrorOnAfterClearing) {
    RendererHarness harness;
    EXPECT_THROW(drawFormulaPicture(harness.renderer, harness.surface, "C,C"), VelinorError);
    // Clearing and the first C come before the failing ",", so a caller that catches the error is
    // left with a partly drawn picture.
    EXPECT_EQ(harness.surface.ops(), (Ops{fill(0, 0, 391, 235), text(50, 100, "C")}));
}

} // namespace
} // namespace velinor
