/*
 * Pins down, pixel by pixel, how rings and double bonds are drawn and where the renderer's
 * positions stand afterwards. A formula code goes through a renderer onto a recording surface, and
 * the recorded operations are compared in order with lists worked out by hand, mostly for a start
 * at (50, 100). Longer codes reuse these lists with further operations appended. The later tests
 * compare pairs of codes that must draw alike, read the positions a double bond leaves for later
 * jumps, and call phenyl directly with its mode.
 */
#include "core/drawing/formula_renderer.h"

#include "draw_ops.h"

#include <gtest/gtest.h>

namespace velinor {
namespace {

using namespace test;

// The circle comes first, then six sides that start and end at (50, 110). The corners lie about 15
// from the centre (35.5, 110.5) and are cut to whole pixels: the one at 240 degrees falls at x
// 27.97 and so becomes 27, not 28.
const Ops kRingOnChainFrom50x100 = {ellipse(28, 103, 43, 118), segment(50, 110, 43, 123),
                                    segment(43, 123, 28, 123), segment(28, 123, 20, 110),
                                    segment(20, 110, 27, 97),  segment(27, 97, 42, 97),
                                    segment(42, 97, 50, 110)};

// Two slanted bonds run in from the left, two lines three pixels apart join the carbons, and two
// slanted bonds run out to x 152.
const Ops kDoubleBondFrom50x100 = {segment(50, 116, 70, 132),   segment(50, 154, 70, 138),
                                   text(72, 125, "C"),          segment(88, 134, 112, 134),
                                   segment(88, 137, 112, 137),  text(116, 125, "C"),
                                   segment(132, 132, 152, 116), segment(132, 138, 152, 154)};

// The hexagon of "P" on the chain, without its circle.
const Ops kHexagonOnChainFrom50x100(kRingOnChainFrom50x100.begin() + 1,
                                    kRingOnChainFrom50x100.end());

// A regular pentagon of radius 15 around the centre of P's circle (35.5, 110.5), its
// first corner at angle 0 on P's right corner, turning by 72 degrees.
const Ops kPentagonOnChainFrom50x100 = {segment(50, 110, 40, 124), segment(40, 124, 23, 119),
                                        segment(23, 119, 23, 101), segment(23, 101, 40, 96),
                                        segment(40, 96, 50, 110)};

class RingDrawing : public DrawCaseTest {};

// Coordinates are compared exactly, so the direction of rounding counts. In the branch at the left
// edge a corner at 6.5 - 12.99 = -6.49 becomes -6, where rounding down would give -7.
TEST_P(RingDrawing, DrawsExactlyAndEndsWhereExpected) {
    expectDrawing();
}

// A case gives the code, the operations, the end of the chain and, where it isn't (50, 100), the
// start. A bond is 20 pixels long but moves the chain by 10, so "P_" ends at (60, 100). The
// pentagon's second corner is at 35.5 + 15 cos 72 = 40.1 and 110.5 + 15 sin 72 = 124.8, cut to
// (40, 124). In "WW" the second double bond is the first one moved by (104, 4), the distance from
// (50, 100) to (154, 104).
INSTANTIATE_TEST_SUITE_P(
    Rings, RingDrawing,
    ::testing::Values(
        DrawCase{"RingOnTheChain", "P", kRingOnChainFrom50x100, {50, 100}},
        DrawCase{"BondFromTheRingsRightCorner",
                 "P_",
                 kRingOnChainFrom50x100 + Ops{segment(50, 110, 70, 110)},
                 {60, 100}},
        DrawCase{"RingInABranchAbove",
                 "*P*",
                 {segment(56, 100, 56, 80), ellipse(49, 60, 64, 75), segment(69, 74, 56, 82),
                  segment(56, 82, 43, 75), segment(43, 75, 43, 60), segment(43, 60, 56, 52),
                  segment(56, 52, 69, 59), segment(69, 59, 69, 74)},
                 {50, 100}},
        DrawCase{"RingInABranchBelow",
                 "/P/",
                 {segment(56, 120, 56, 130), ellipse(49, 120, 64, 135), segment(69, 134, 56, 142),
                  segment(56, 142, 43, 135), segment(43, 135, 43, 120), segment(43, 120, 56, 112),
                  segment(56, 112, 69, 119), segment(69, 119, 69, 134)},
                 {50, 100}},
        // Truncation toward zero: -11.99 gives -11, -19.5 gives -19, -12.03 gives -12.
        DrawCase{"RingOnTheChainReachingNegativeX",
                 "P",
                 {ellipse(-12, 103, 3, 118), segment(10, 110, 3, 123), segment(3, 123, -11, 123),
                  segment(-11, 123, -19, 110), segment(-19, 110, -12, 97), segment(-12, 97, 2, 97),
                  segment(2, 97, 10, 110)},
                 {10, 100},
                 {10, 100}},
        DrawCase{"RingOnTheChainAtTheLeftEdge",
                 "P",
                 {ellipse(-22, 103, -7, 118), segment(0, 110, -6, 123), segment(-6, 123, -21, 123),
                  segment(-21, 123, -29, 110), segment(-29, 110, -22, 97), segment(-22, 97, -7, 97),
                  segment(-7, 97, 0, 110)},
                 {0, 100},
                 {0, 100}},
        DrawCase{"RingInABranchReachingNegativeX",
                 "*P*",
                 {segment(6, 100, 6, 80), ellipse(-1, 60, 14, 75), segment(19, 74, 6, 82),
                  segment(6, 82, -6, 75), segment(-6, 75, -6, 60), segment(-6, 60, 6, 52),
                  segment(6, 52, 19, 59), segment(19, 59, 19, 74)},
                 {0, 100},
                 {0, 100}},
        DrawCase{"CyclohexaneOnTheChain", "x", kHexagonOnChainFrom50x100, {50, 100}},
        DrawCase{"BondFromTheCyclohexanesRightCorner",
                 "x_",
                 kHexagonOnChainFrom50x100 + Ops{segment(50, 110, 70, 110)},
                 {60, 100}},
        DrawCase{"CyclohexaneInABranchAbove",
                 "*x*",
                 {segment(56, 100, 56, 80), segment(69, 74, 56, 82), segment(56, 82, 43, 75),
                  segment(43, 75, 43, 60), segment(43, 60, 56, 52), segment(56, 52, 69, 59),
                  segment(69, 59, 69, 74)},
                 {50, 100}},
        DrawCase{"CyclopentaneOnTheChain", "j", kPentagonOnChainFrom50x100, {50, 100}},
        DrawCase{"BondFromTheCyclopentanesRightCorner",
                 "j_",
                 kPentagonOnChainFrom50x100 + Ops{segment(50, 110, 70, 110)},
                 {60, 100}},
        // Centre (56.5, 65.5): the corner at 90 degrees is the end of the bond.
        DrawCase{"CyclopentaneInABranchAboveHangsFromACorner",
                 "*j*",
                 {segment(56, 100, 56, 80), segment(56, 80, 42, 70), segment(42, 70, 47, 53),
                  segment(47, 53, 65, 53), segment(65, 53, 70, 70), segment(70, 70, 56, 80)},
                 {50, 100}},
        // Centre (56.5, 145.5): the corner at -90 degrees is the end of the bond.
        DrawCase{"CyclopentaneInABranchBelowHangsFromACorner",
                 "/j/",
                 {segment(56, 120, 56, 130), segment(56, 130, 70, 140), segment(70, 140, 65, 157),
                  segment(65, 157, 47, 157), segment(47, 157, 42, 140), segment(42, 140, 56, 130)},
                 {50, 100}},
        // After "_" from (40, 100): centre (75.5, 110.5), the corner at 180 degrees on the
        // bond's end (60, 110), turning by 72 degrees; the chain goes on past the ring.
        DrawCase{"CyclopentaneReachedAtItsLeftCorner",
                 "_}",
                 {segment(40, 110, 60, 110), segment(60, 110, 70, 96), segment(70, 96, 87, 101),
                  segment(87, 101, 87, 119), segment(87, 119, 70, 124), segment(70, 124, 60, 110)},
                 {90, 100},
                 {40, 100}},
        DrawCase{"DoubleBond", "W", kDoubleBondFrom50x100, {154, 104}},
        DrawCase{"TwoDoubleBonds",
                 "WW",
                 kDoubleBondFrom50x100 +
                     Ops{segment(154, 120, 174, 136), segment(154, 158, 174, 142),
                         text(176, 129, "C"), segment(192, 138, 216, 138),
                         segment(192, 141, 216, 141), text(220, 129, "C"),
                         segment(236, 136, 256, 120), segment(236, 142, 256, 158)},
                 {258, 108}},
        DrawCase{"ChainAfterTheDoubleBond",
                 "WC",
                 kDoubleBondFrom50x100 + Ops{text(154, 104, "C")},
                 {164, 104}}),
    drawCaseName);

// "w" and "q" mark no family but draw exactly what "W" and "P" draw, wherever they stand.
struct SameDrawingCase {
    const char* name;
    std::string code;
    std::string sameAs;
};

class SameDrawing : public ::testing::TestWithParam<SameDrawingCase> {};

TEST_P(SameDrawing, DrawsTheSameOpsAndLeavesTheSamePositions) {
    // Two harnesses let both drawings start from the same fresh state, so no position left by the
    // first can hide a difference.
    RendererHarness plain;
    RendererHarness marked;
    EXPECT_EQ(plain.draw(GetParam().code), marked.draw(GetParam().sameAs));
    EXPECT_EQ(plain.renderer.chainPos(), marked.renderer.chainPos());
    // The lower positions are compared as well, since they show in the drawing only once a later
    // jump uses them.
    EXPECT_EQ(plain.renderer.lowerLeftPos(), marked.renderer.lowerLeftPos());
    EXPECT_EQ(plain.renderer.lowerRightPos(), marked.renderer.lowerRightPos());
}

// The second case jumps after the double bond, so a wrongly recorded position would also move the
// text drawn after it.
INSTANTIATE_TEST_SUITE_P(
    Rings, SameDrawing,
    ::testing::Values(SameDrawingCase{"DoubleBond", "w", "W"},
                      SameDrawingCase{"DoubleBondWithItsJumps", "CH3wH;a,0H", "CH3WH;a,0H"},
                      SameDrawingCase{"Ring", "q", "P"},
                      SameDrawingCase{"RingThenAcid", "q_a", "P_a"},
                      SameDrawingCase{"RingInABranch", "CH3*q*_CH3", "CH3*P*_CH3"}),
    [](const auto& info) { return std::string(info.param.name); });

// The two points are the places recorded below the left and right ends of the latest double bond;
// both stay at (0, 0) until one is drawn.
struct LowerPositionsCase {
    const char* name;
    std::string code;
    Point lowerLeft;
    Point lowerRight;
};

class DoubleBondPositions : public ::testing::TestWithParam<LowerPositionsCase> {};

TEST_P(DoubleBondPositions, RecordsWhereCommaAndSemicolonJump) {
    RendererHarness harness;
    harness.draw(GetParam().code);
    EXPECT_EQ(harness.renderer.lowerLeftPos(), GetParam().lowerLeft);
    EXPECT_EQ(harness.renderer.lowerRightPos(), GetParam().lowerRight);
}

// From a chain at (x, y) a double bond records (x - 8, y + 46) and (x + 104, y + 46). In "CH2W"
// the text takes 10 + 10 + 6 pixels, so the bond starts at x 76 and gives 68 and 180. In "WW" the
// second bond starts at (154, 104) and gives (146, 150) and (258, 150).
INSTANTIATE_TEST_SUITE_P(
    Rings, DoubleBondPositions,
    ::testing::Values(LowerPositionsCase{"NoDoubleBondSinceStart", "CP*P*", {0, 0}, {0, 0}},
                      LowerPositionsCase{"One", "W", {42, 146}, {154, 146}},
                      LowerPositionsCase{"TheSecondReplacesTheFirst", "WW", {146, 150}, {258, 150}},
                      LowerPositionsCase{"FromWhereTheChainStood", "CH2W", {68, 146}, {180, 146}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Phenyl, AnyModeButTwoIsPlacedByChainPos) {
    RendererHarness harness;
    for (const int mode : {0, 1, 3, -1}) {
        // The surface keeps its operations between calls; without clearing, the second mode's list
        // would hold two rings.
        harness.surface.clearOps();
        harness.renderer.setChainPos(kFormulaStart);
        harness.renderer.phenyl(mode);
        EXPECT_EQ(harness.surface.ops(), kRingOnChainFrom50x100) << "mode " << mode;
    }
}

TEST(Phenyl, ModeTwoIsPlacedByBranchPosAndMovesNothing) {
    RendererHarness harness;
    // Drawing a branch first gives the renderer a branch position, here (60, 70) as checked below.
    harness.draw("*C*");
    // The chain is moved far off, so a ring placed by it would land near x 300. The expected
    // circle starts at x 59, one pixel left of the branch position.
    harness.renderer.setChainPos({300, 200});
    harness.surface.clearOps();
    harness.renderer.phenyl(2);
    EXPECT_EQ(harness.surface.ops(),
              (Ops{ellipse(59, 60, 74, 75), segment(79, 74, 66, 82), segment(66, 82, 53, 75),
                   segment(53, 75, 53, 60), segment(53, 60, 66, 52), segment(66, 52, 79, 59),
                   segment(79, 59, 79, 74)}));
    EXPECT_EQ(harness.renderer.branchPos(), (Point{60, 70}));
    EXPECT_EQ(harness.renderer.chainPos(), (Point{300, 200}));
}

} // namespace
} // namespace velinor
