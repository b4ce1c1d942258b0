#include "core/drawing/formula_renderer.h"

#include "draw_ops.h"

#include <gtest/gtest.h>

namespace velinor {
namespace {

using namespace test;

const DrawOp kBondUp = segment(56, 100, 56, 80);
const DrawOp kBondDown = segment(56, 120, 56, 130);

// The mode-2 ring as it stands in a branch opened by "*" from (50, 100).
const Ops kRingAbove = {ellipse(49, 60, 64, 75), segment(69, 74, 56, 82), segment(56, 82, 43, 75),
                        segment(43, 75, 43, 60), segment(43, 60, 56, 52), segment(56, 52, 69, 59),
                        segment(69, 59, 69, 74)};

class BranchDrawing : public DrawCaseTest {};

TEST_P(BranchDrawing, DrawsExactlyAndLeavesTheChainWhereItWas) {
    expectDrawing();
}

INSTANTIATE_TEST_SUITE_P(
    Branches, BranchDrawing,
    ::testing::Values(
        DrawCase{"MethylAbove",
                 "*CH3*",
                 {kBondUp, text(50, 70, "C"), text(60, 70, "H"), subscript(70, 70, "3")},
                 {50, 100}},
        DrawCase{"MethylBelow",
                 "/CH3/",
                 {kBondDown, text(50, 130, "C"), text(60, 130, "H"), subscript(70, 130, "3")},
                 {50, 100}},
        DrawCase{"OpenedAboveClosedBySlash",
                 "*CH3/",
                 {kBondUp, text(50, 70, "C"), text(60, 70, "H"), subscript(70, 70, "3")},
                 {50, 100}},
        DrawCase{"OpenedBelowClosedByStar",
                 "/CH3*",
                 {kBondDown, text(50, 130, "C"), text(60, 130, "H"), subscript(70, 130, "3")},
                 {50, 100}},
        DrawCase{"ChainGoesOnUnderTheBranch",
                 "*CH3*CH2",
                 {kBondUp, text(50, 70, "C"), text(60, 70, "H"), subscript(70, 70, "3"),
                  text(50, 100, "C"), text(60, 100, "H"), subscript(70, 100, "2")},
                 {76, 100}},
        DrawCase{"AminoWithFixedAdvance",
                 "*N*",
                 {kBondUp, text(50, 70, "NH"), subscript(77, 70, "2")},
                 {50, 100}},
        DrawCase{"AminoDoesNotCloseTheBranch",
                 "*NC*",
                 {kBondUp, text(50, 70, "NH"), subscript(77, 70, "2"), text(83, 70, "C")},
                 {50, 100}},
        DrawCase{"HydroxylAbove", "*o*", {kBondUp, text(50, 70, "OH")}, {50, 100}},
        DrawCase{"HydroxylDoesNotAdvance",
                 "*oC*",
                 {kBondUp, text(50, 70, "OH"), text(50, 70, "C")},
                 {50, 100}},
        DrawCase{"RingAbove", "*P*", Ops{kBondUp} + kRingAbove, {50, 100}},
        DrawCase{"RingDoesNotAdvance",
                 "*PC*",
                 Ops{kBondUp} + kRingAbove + Ops{text(50, 70, "C")},
                 {50, 100}},
        // "^" draws the bond and the advance of "_" on the chain, from the branch's place.
        DrawCase{"ChainInABranchAbove",
                 "*CH2^CH3*",
                 {kBondUp, text(50, 70, "C"), text(60, 70, "H"), subscript(70, 70, "2"),
                  segment(76, 80, 96, 80), text(86, 70, "C"), text(96, 70, "H"),
                  subscript(106, 70, "3")},
                 {50, 100}},
        DrawCase{"ChainInABranchBelowEndingInAGroup",
                 "/CH2^o/",
                 {kBondDown, text(50, 130, "C"), text(60, 130, "H"), subscript(70, 130, "2"),
                  segment(76, 140, 96, 140), text(86, 130, "OH")},
                 {50, 100}},
        DrawCase{
            "BranchBondAloneIsTheChainsBond", "*^*", {kBondUp, segment(50, 80, 70, 80)}, {50, 100}},
        DrawCase{"EmptyBranchDrawsOnlyTheBond", "**", {kBondUp}, {50, 100}},
        DrawCase{"DigitInBranch", "*5*", {kBondUp, subscript(50, 70, "5")}, {50, 100}},
        DrawCase{"UnderscoreIsText", "*_*", {kBondUp, text(50, 70, "_")}, {50, 100}},
        DrawCase{"CommaIsText", "*,*", {kBondUp, text(50, 70, ",")}, {50, 100}},
        DrawCase{"NextCharacterAfterCloseBelongsToTheChain",
                 "*C/C",
                 {kBondUp, text(50, 70, "C"), text(50, 100, "C")},
                 {60, 100}},
        DrawCase{"BranchFromALaterChainPosition",
                 "CH2*CH3*",
                 {text(50, 100, "C"), text(60, 100, "H"), subscript(70, 100, "2"),
                  segment(82, 100, 82, 80), text(76, 70, "C"), text(86, 70, "H"),
                  subscript(96, 70, "3")},
                 {76, 100}},
        DrawCase{"TwoBranchesOnOneCarbon",
                 "*CH3*/o/C",
                 {kBondUp, text(50, 70, "C"), text(60, 70, "H"), subscript(70, 70, "3"), kBondDown,
                  text(50, 130, "OH"), text(50, 100, "C")},
                 {60, 100}},
        DrawCase{
            "OpenAtTheEndStopsThere",
            "C*CH",
            {text(50, 100, "C"), segment(66, 100, 66, 80), text(60, 70, "C"), text(70, 70, "H")},
            {60, 100}},
        DrawCase{"LoneOpeningSignDrawsTheBond", "/", {kBondDown}, {50, 100}},
        // "[" hangs what follows further out from the atom written next, as "*" and "/"
        // hang a branch from the chain, up to "]"; "<" moves back by a blank.
        DrawCase{"OuterBranchAbove",
                 "*[CH3]CH*",
                 {kBondUp, segment(56, 70, 56, 50), text(50, 40, "C"), text(60, 40, "H"),
                  subscript(70, 40, "3"), text(50, 70, "C"), text(60, 70, "H")},
                 {50, 100}},
        DrawCase{"OuterBranchBelow",
                 "/[CH3]CH/",
                 {kBondDown, segment(56, 150, 56, 160), text(50, 160, "C"), text(60, 160, "H"),
                  subscript(70, 160, "3"), text(50, 130, "C"), text(60, 130, "H")},
                 {50, 100}},
        DrawCase{"OuterBranchFromALaterAtomOfTheBranch",
                 "*C^[o]C*",
                 {kBondUp, text(50, 70, "C"), segment(60, 80, 80, 80), segment(76, 70, 76, 50),
                  text(70, 40, "OH"), text(70, 70, "C")},
                 {50, 100}},
        DrawCase{"OuterBranchLeftOpenEndsWithTheBranch",
                 "*[C*C",
                 {kBondUp, segment(56, 70, 56, 50), text(50, 40, "C"), text(50, 100, "C")},
                 {60, 100}},
        DrawCase{"CloseWithoutOpenIsNothing", "*]C*", {kBondUp, text(50, 70, "C")}, {50, 100}},
        DrawCase{"BackByBlanksStartsLeftOfTheBond",
                 "*<<H3C^C*",
                 {kBondUp, text(30, 70, "H"), subscript(40, 70, "3"), text(46, 70, "C"),
                  segment(56, 80, 76, 80), text(66, 70, "C")},
                 {50, 100}}),
    drawCaseName);

struct PlainInBranch {
    const char* name;
    char character;
};

class ChainSignsInBranch : public ::testing::TestWithParam<PlainInBranch> {};

// Inside a branch no glyph but the ring exists: these characters are mere text there.
TEST_P(ChainSignsInBranch, AreWrittenAsText) {
    RendererHarness harness;
    const std::string character(1, GetParam().character);
    EXPECT_EQ(harness.draw("*" + character + "*"), (Ops{kBondUp, text(50, 70, character)}));
    EXPECT_EQ(harness.renderer.branchPos(), (Point{60, 70}));
    EXPECT_EQ(harness.renderer.chainPos(), kFormulaStart);
}

INSTANTIATE_TEST_SUITE_P(
    Branches, ChainSignsInBranch,
    ::testing::Values(PlainInBranch{"Aldehyde", 'A'}, PlainInBranch{"Ketone", 'B'},
                      PlainInBranch{"Anhydride", 'D'}, PlainInBranch{"Ester", 'E'},
                      PlainInBranch{"Amine", 'M'}, PlainInBranch{"Nothing", 'V'},
                      PlainInBranch{"DoubleBond", 'W'}, PlainInBranch{"Amide", 'Z'},
                      PlainInBranch{"Acid", 'a'}, PlainInBranch{"Chloride", 'c'},
                      PlainInBranch{"LowerRight", ';'}, PlainInBranch{"HighByte", '\xE9'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Branch, ReturnsOnTheClosingCharacter) {
    RendererHarness harness;
    harness.draw("*C/");
    EXPECT_EQ(harness.renderer.currentChar(), '/');
    EXPECT_EQ(harness.renderer.codeIndex(), 3);
}

TEST(Branch, BranchPosKeepsWhereTheBranchEnded) {
    RendererHarness harness;
    harness.draw("*CH3*C");
    EXPECT_EQ(harness.renderer.branchPos(), (Point{76, 70}));
    harness.draw("/o/");
    EXPECT_EQ(harness.renderer.branchPos(), (Point{50, 130}));
    harness.draw("*N*");
    EXPECT_EQ(harness.renderer.branchPos(), (Point{83, 70}));
}

TEST(Branch, BondInABranchMovesTheBranchOnAsTheChainsBondMovesTheChain) {
    RendererHarness onChain;
    const Ops chain = onChain.draw("CH2_CH3");
    RendererHarness inBranch;
    inBranch.draw("*CH2^CH3*");
    EXPECT_EQ(inBranch.renderer.branchPos().x - kFormulaStart.x,
              onChain.renderer.chainPos().x - kFormulaStart.x);
    RendererHarness caret;
    EXPECT_EQ(caret.draw("CH2^CH3"), chain);
    EXPECT_EQ(caret.renderer.chainPos(), onChain.renderer.chainPos());
}

TEST(Branch, LowerPositionsAreLeftAlone) {
    RendererHarness harness;
    harness.draw("W");
    harness.draw("*W;,1*");
    EXPECT_EQ(harness.renderer.lowerLeftPos(), (Point{42, 146}));
    EXPECT_EQ(harness.renderer.lowerRightPos(), (Point{154, 146}));
}

} // namespace
} // namespace velinor
