/*
 * Pins down the exact trace line of a drawing operation, the fixed text widths and the way a
 * recording surface stores calls. Operations are built with helpers, formatted or recorded, then
 * compared whole, so a changed coordinate or font size shows up.
 */
#include "core/drawing/recording_surface.h"

#include "draw_ops.h"

#include <gtest/gtest.h>

#include <string>

namespace velinor {
namespace {

using namespace test;

struct FormatCase {
    const char* name;
    DrawOp op;
    std::string line;
};

class TraceLine : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TraceLine, IsFormattedExactly) {
    EXPECT_EQ(formatDrawOp(GetParam().op), GetParam().line);
}

// A subscript is text set 14 pixels lower in size 8, so (70, 100) is traced as 70 114 8. High
// bytes are read as Windows-1252: 0x80 becomes the euro sign, three bytes in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Ops, TraceLine,
    ::testing::Values(FormatCase{"Text", text(50, 100, "C"), "text 50 100 14 \"C\""},
                      FormatCase{"Subscript", subscript(70, 100, "3"), "text 70 114 8 \"3\""},
                      FormatCase{"HighByteAsUtf8", text(0, 0, "\xE9\x80"),
                                 "text 0 0 14 \"\xC3\xA9\xE2\x82\xAC\""},
                      FormatCase{"QuoteAndBackslashEscaped", text(1, 2, "a\"b\\c"),
                                 "text 1 2 14 \"a\\\"b\\\\c\""},
                      FormatCase{"Segment", segment(50, 110, 70, 110), "segment 50 110 70 110"},
                      FormatCase{"NegativeCoordinates", segment(-11, 123, -19, 110),
                                 "segment -11 123 -19 110"},
                      FormatCase{"Ellipse", ellipse(28, 103, 43, 118), "ellipse 28 103 43 118"},
                      FormatCase{"Fill", fill(0, 0, 391, 235), "fill 0 0 391 235"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixedTextWidth, TenPixelsAByteAtFourteenPointsSixAtEight) {
    EXPECT_EQ(fixedTextWidth("C", 14), 10);
    EXPECT_EQ(fixedTextWidth("CO", 14), 20);
    EXPECT_EQ(fixedTextWidth("\xE9", 14), 10);
    EXPECT_EQ(fixedTextWidth("3", 8), 6);
    EXPECT_EQ(fixedTextWidth("", 14), 0);
}

TEST(RecordingSurface, RecordsTheFontSizeOfEachTextAndMeasuresInIt) {
    RecordingSurface surface;
    surface.textOut(1, 2, "a");
    surface.setFontSize(8);
    surface.textOut(3, 4, "b");
    // Two bytes at 6 pixels make 12; the width follows the size set last.
    EXPECT_EQ(surface.textWidth("bb"), 12);
    // Going back to 14 before the comparison shows that b keeps the 8 it was drawn with.
    surface.setFontSize(14);
    EXPECT_EQ(surface.ops(), (Ops{text(1, 2, "a"), text(3, 4, "b", 8)}));
    surface.clearOps();
    EXPECT_TRUE(surface.ops().empty());
}

} // namespace
} // namespace velinor
