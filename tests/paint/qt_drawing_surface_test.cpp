#include "paint/qt_drawing_surface.h"

#include "core/drawing/formula_metrics.h"
#include "core/drawing/formula_renderer.h"

#include <gtest/gtest.h>

namespace velinor {
namespace {

bool isBlack(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(0, 0, 0);
}
bool isWhite(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

TEST(QtDrawingSurface, IsTheFormulaPictureAtNinetySixDotsPerInch) {
    QtDrawingSurface surface;
    EXPECT_EQ(surface.image().size(), QSize(391, 235));
    EXPECT_EQ(surface.font().pixelSize(), 19);
    EXPECT_TRUE(isWhite(surface.image(), 0, 0));
    surface.setFontSize(8);
    EXPECT_EQ(surface.font().pixelSize(), 11);
    surface.setFontSize(14);
    // A line of Arial at 19 px is 22 px tall: the texts' cells are laid out on that.
    EXPECT_EQ(surface.lineHeight(), 22);
}

TEST(QtDrawingSurface, SegmentIsBlackOnePixelWide) {
    QtDrawingSurface surface;
    surface.segment(50, 110, 70, 110);
    for (int x = 51; x < 70; ++x) {
        EXPECT_TRUE(isBlack(surface.image(), x, 110)) << x;
    }
    EXPECT_TRUE(isWhite(surface.image(), 60, 109));
    EXPECT_TRUE(isWhite(surface.image(), 60, 111));
}

TEST(QtDrawingSurface, TextCellHidesTheLineUnderIt) {
    QtDrawingSurface surface;
    surface.segment(50, 110, 70, 110);
    surface.textOut(60, 100, "C");
    const int width = surface.textWidth("C");
    ASSERT_GT(width, 10);
    // The bond stays visible left of the letter; under the letter's cell it is gone
    // wherever the glyph itself leaves the cell white.
    EXPECT_TRUE(isBlack(surface.image(), 55, 110));
    int blackUnderCell = 0;
    for (int x = 60; x < 60 + width; ++x) {
        blackUnderCell += isBlack(surface.image(), x, 110) ? 1 : 0;
    }
    EXPECT_LT(blackUnderCell, width / 2);
    // Something of the letter is drawn inside its cell.
    int dark = 0;
    for (int y = 100; y < 122; ++y) {
        for (int x = 60; x < 60 + width; ++x) {
            dark += qGray(surface.image().pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 10);
}

TEST(QtDrawingSurface, FillRectCoversExactlyItsRectangle) {
    QtDrawingSurface surface;
    surface.segment(0, 20, 390, 20);
    surface.fillRect(10, 0, 20, 235);
    EXPECT_TRUE(isBlack(surface.image(), 9, 20));
    EXPECT_TRUE(isWhite(surface.image(), 10, 20));
    EXPECT_TRUE(isWhite(surface.image(), 19, 20));
    EXPECT_TRUE(isBlack(surface.image(), 20, 20));
}

TEST(QtDrawingSurface, EllipseIsFilledWhiteOverWhatLayUnder) {
    QtDrawingSurface surface;
    surface.segment(0, 110, 100, 110);
    surface.ellipse(28, 103, 43, 118);
    EXPECT_TRUE(isWhite(surface.image(), 35, 110));
    EXPECT_TRUE(isBlack(surface.image(), 20, 110));
}

TEST(QtDrawingSurface, DrawingOffThePictureIsClipped) {
    QtDrawingSurface surface;
    FormulaRenderer renderer(surface);
    renderer.setCode("P");
    renderer.setChainPos({10, -5});
    renderer.rad();
    surface.textOut(-30, 400, "CH3");
    surface.segment(-100, -100, 1000, 1000);
    EXPECT_TRUE(isBlack(surface.image(), 200, 200));
}

} // namespace
} // namespace velinor

namespace velinor {
namespace {

// The tools read and plan pictures with a fixed width table; it must be the widths the
// drill really draws with, for every byte and for the texts the glyphs measure whole.
TEST(QtDrawingSurface, FormulaMetricsTableMatchesTheFontDrawn) {
    QtDrawingSurface surface;
    std::vector<std::string> texts{"CO", "CN", "NH", "OH", "Cl", "Br"};
    for (int byte = 32; byte < 256; ++byte) {
        texts.emplace_back(1, static_cast<char>(byte));
    }
    for (const int points : {14, 8}) {
        surface.setFontSize(points);
        for (const std::string& text : texts) {
            EXPECT_EQ(formulaTextWidth(text, points), surface.textWidth(text))
                << "byte " << static_cast<int>(static_cast<unsigned char>(text[0])) << " text \""
                << text << "\" at " << points << " pt";
        }
    }
}

} // namespace
} // namespace velinor
