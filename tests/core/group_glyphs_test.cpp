/*
 * Checks the glyphs that single letters of a code draw for whole chemical groups, such as the
 * ester "E" or the amide "Z", and how far each moves the chain. An ester or amide leaves the chain
 * further right and 20 px lower, so what follows continues from its end text and not from its C.
 * The first table compares exact operations at fixed letter widths; a smaller one uses uneven
 * widths to show which text the advance is measured from. The last test checks that groups leave
 * the renderer's lower and branch positions alone.
 */
#include "core/drawing/formula_renderer.h"

#include "draw_ops.h"

#include <gtest/gtest.h>

namespace velinor {
namespace {

using namespace test;

// The carbonyl frame from (50, 100) up to its end text; the "C" comes after.
Ops frameFrom50x100(const std::string& endText) {
    // Two parallel strokes and the O form the C=O to the upper right; the stroke from (62, 120)
    // leads down to endText at (81, 120). Rows append what the group draws next, which lets the
    // amide put its extra stroke before the C.
    return {segment(58, 100, 74, 84), segment(61, 104, 77, 88), text(78, 72, "O"),
            segment(62, 120, 78, 130), text(81, 120, endText)};
}

// The first C stands 10 px right of the chain position and the second 50 px below it. The row that
// starts at (200, 170) has the same figures shifted by 150 and 70.
const Ops kAnhydrideFrom50x100 = {
    segment(68, 100, 84, 84),  segment(71, 104, 87, 88), text(88, 72, "O"),
    segment(73, 120, 88, 130), text(91, 125, "O"),       segment(88, 140, 72, 150),
    text(60, 100, "C"),        text(60, 150, "C"),       segment(68, 170, 84, 186),
    segment(73, 168, 87, 182), text(88, 178, "O")};

class GroupDrawing : public DrawCaseTest {};

TEST_P(GroupDrawing, DrawsExactlyAndEndsWhereExpected) {
    expectDrawing();
}

// From (50, 100) an ester ends at (90, 120): 20 px for the text "CO", 20 more, and 20 down; "EE"
// therefore ends at (130, 140). A "z" is used up by the next "Z": in "zZZ" the second amide writes
// its H again, at (121, 175). The anhydride does not end relative to its start: from (200, 170) it
// still ends at (50, 150).
INSTANTIATE_TEST_SUITE_P(
    Groups, GroupDrawing,
    ::testing::Values(
        DrawCase{"Aldehyde", "A", frameFrom50x100("H") + Ops{text(50, 100, "C")}, {60, 100}},
        DrawCase{"Chloride", "c", frameFrom50x100("Cl") + Ops{text(50, 100, "C")}, {60, 100}},
        DrawCase{"Acid", "a", frameFrom50x100("OH") + Ops{text(50, 100, "C")}, {60, 100}},
        DrawCase{"Ester", "E", frameFrom50x100("O") + Ops{text(50, 100, "C")}, {90, 120}},
        DrawCase{"Amide",
                 "Z",
                 frameFrom50x100("N") +
                     Ops{segment(88, 140, 88, 155), text(81, 155, "H"), text(50, 100, "C")},
                 {90, 120}},
        DrawCase{"AmideWithASecondGroupHasNoH",
                 "zZ",
                 frameFrom50x100("N") + Ops{segment(88, 140, 88, 155), text(50, 100, "C")},
                 {90, 120}},
        // ";" writes the second group where the H of "Z" stands.
        DrawCase{"SecondGroupWrittenWhereTheHStood",
                 "zZ_CH3;CH3",
                 frameFrom50x100("N") +
                     Ops{segment(88, 140, 88, 155), text(50, 100, "C"), segment(90, 130, 110, 130),
                         text(100, 120, "C"), text(110, 120, "H"), subscript(120, 120, "3"),
                         text(81, 155, "C"), text(91, 155, "H"), subscript(101, 155, "3")},
                 {107, 155}},
        DrawCase{"SecondGroupOnlyForTheNextAmide",
                 "zZZ",
                 frameFrom50x100("N") + Ops{segment(88, 140, 88, 155), text(50, 100, "C"),
                                            segment(98, 120, 114, 104), segment(101, 124, 117, 108),
                                            text(118, 92, "O"), segment(102, 140, 118, 150),
                                            text(121, 140, "N"), segment(128, 160, 128, 175),
                                            text(121, 175, "H"), text(90, 120, "C")},
                 {130, 140}},
        DrawCase{"SecondGroupMarkDrawsNothing", "z", {}, {50, 100}},
        DrawCase{"TwoEstersStepDownTwice",
                 "EE",
                 frameFrom50x100("O") + Ops{text(50, 100, "C"), segment(98, 120, 114, 104),
                                            segment(101, 124, 117, 108), text(118, 92, "O"),
                                            segment(102, 140, 118, 150), text(121, 140, "O"),
                                            text(90, 120, "C")},
                 {130, 140}},
        DrawCase{"EsterThenChain",
                 "ECH3",
                 frameFrom50x100("O") + Ops{text(50, 100, "C"), text(90, 120, "C"),
                                            text(100, 120, "H"), subscript(110, 120, "3")},
                 {116, 120}},
        DrawCase{"AldehydeAfterAChain",
                 "CH3_A",
                 {text(50, 100, "C"), text(60, 100, "H"), subscript(70, 100, "3"),
                  segment(76, 110, 96, 110), segment(94, 100, 110, 84), segment(97, 104, 113, 88),
                  text(114, 72, "O"), segment(98, 120, 114, 130), text(117, 120, "H"),
                  text(86, 100, "C")},
                 {96, 100}},
        DrawCase{"Ketone",
                 "B",
                 {segment(55, 100, 55, 84), segment(58, 104, 58, 88), text(50, 68, "O"),
                  text(50, 100, "C")},
                 {60, 100}},
        // "%" marks no family but draws the very C=O of "B".
        DrawCase{"NeutralCarbonylIsTheKetoneGlyph",
                 "%",
                 {segment(55, 100, 55, 84), segment(58, 104, 58, 88), text(50, 68, "O"),
                  text(50, 100, "C")},
                 {60, 100}},
        DrawCase{"Hydroxyl", "o", {text(54, 100, "OH")}, {50, 100}},
        DrawCase{"LetterAfterHydroxylOverIt",
                 "oC",
                 {text(54, 100, "OH"), text(50, 100, "C")},
                 {60, 100}},
        DrawCase{"Anhydride", "D", kAnhydrideFrom50x100, {50, 150}},
        DrawCase{"AnhydrideFromElsewhereEndsAtTheFixedPoint",
                 "D",
                 {segment(218, 170, 234, 154), segment(221, 174, 237, 158), text(238, 142, "O"),
                  segment(223, 190, 238, 200), text(241, 195, "O"), segment(238, 210, 222, 220),
                  text(210, 170, "C"), text(210, 220, "C"), segment(218, 240, 234, 256),
                  segment(223, 238, 237, 252), text(238, 248, "O")},
                 {50, 150},
                 {200, 170}},
        DrawCase{"ChainAfterAnhydrideOnTheLowerLine",
                 "DCH3",
                 kAnhydrideFrom50x100 +
                     Ops{text(50, 150, "C"), text(60, 150, "H"), subscript(70, 150, "3")},
                 {76, 150}}),
    drawCaseName);

// Widths where a two-letter text is not twice a letter show what is measured as one.
int kernedWidth(const std::string& text, int points) {
    // 17 px is less than the 24 that two letters measured one by one would give, so the end
    // position tells the two ways apart.
    if (text == "CO" || text == "CN") {
        return 17;
    }
    return static_cast<int>(text.size()) * (points == kSubscriptFontPoints ? 6 : 12);
}

struct MeasuredCase {
    const char* name;
    std::string code;
    // Where the chain must stand after the code when it starts at kFormulaStart.
    Point end;
};

class GroupAdvance : public ::testing::TestWithParam<MeasuredCase> {};

TEST_P(GroupAdvance, MeasuresItsTextAsOne) {
    RecordingSurface surface(kernedWidth);
    FormulaRenderer renderer(surface);
    // The code and the start position have to be in place before rad() runs, as it draws from
    // both.
    renderer.setCode(GetParam().code);
    renderer.setChainPos(kFormulaStart);
    renderer.rad();
    EXPECT_EQ(renderer.chainPos(), GetParam().end);
}

// "E" ends at 50 + 17 + 20 = 87; adding up C and O singly would give 50 + 24 + 20 = 94. The
// aldehyde, chloride, acid and ketone move by the 12 px of their C whatever else they write, and
// the hydroxyl stays at 50.
INSTANTIATE_TEST_SUITE_P(Groups, GroupAdvance,
                         ::testing::Values(MeasuredCase{"EsterByCO", "E", {87, 120}},
                                           MeasuredCase{"AmideByCN", "Z", {87, 120}},
                                           MeasuredCase{"AldehydeByC", "A", {62, 100}},
                                           MeasuredCase{"ChlorideByC", "c", {62, 100}},
                                           MeasuredCase{"AcidByC", "a", {62, 100}},
                                           MeasuredCase{"KetoneByC", "B", {62, 100}},
                                           MeasuredCase{"HydroxylNotAtAll", "o", {50, 100}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GroupGlyphs, TouchNoPositionButChainPos) {
    RendererHarness harness;
    // W gives the lower positions values of their own, so a group that reset them to (0, 0) would
    // be noticed. The branch is drawn before the three positions are read.
    harness.draw("W*C*");
    const Point lowerLeft = harness.renderer.lowerLeftPos();
    const Point lowerRight = harness.renderer.lowerRightPos();
    const Point branch = harness.renderer.branchPos();
    // There is no "z" in this code: an amide after it changes where ";" leads, as the
    // SecondGroupWrittenWhereTheHStood row shows.
    harness.draw("AcaEZBoD");
    EXPECT_EQ(harness.renderer.lowerLeftPos(), lowerLeft);
    EXPECT_EQ(harness.renderer.lowerRightPos(), lowerRight);
    EXPECT_EQ(harness.renderer.branchPos(), branch);
    EXPECT_EQ(harness.surface.fontSize(), kFormulaFontPoints);
}

} // namespace
} // namespace velinor
