#include "core/drawing/formula_renderer.h"
#include "paint/qt_drawing_surface.h"

#include <gtest/gtest.h>

#include <QImage>

#include <ostream>
#include <string>

namespace velinor {
namespace {

bool isGrey(QRgb pixel) {
    return pixel != qRgb(0, 0, 0) && pixel != qRgb(255, 255, 255);
}

// The runs of black pixels down one column of the image, as "first-last" pairs.
std::string blackRunsDown(const QImage& image, int x, int fromY, int toY) {
    std::string runs;
    int start = -1;
    for (int y = fromY; y <= toY + 1; ++y) {
        const bool black = y <= toY && image.pixel(x, y) == qRgb(0, 0, 0);
        if (black && start < 0) {
            start = y;
        } else if (!black && start >= 0) {
            runs += (runs.empty() ? "" : " ") + std::to_string(start) + "-" + std::to_string(y - 1);
            start = -1;
        }
    }
    return runs;
}

QImage drawnFormula(qreal ratio, const std::string& code) {
    QtDrawingSurface surface(kPictureWidth, kPictureHeight, ratio);
    FormulaRenderer renderer(surface);
    drawFormulaPicture(renderer, surface, code);
    return surface.image();
}

struct RatioCase {
    const char* name;
    qreal ratio;
    QSize pixels;
    int strokeWidth; // in device pixels
};

// A failing row is named, not dumped as bytes.
void PrintTo(const RatioCase& row, std::ostream* out) {
    *out << row.name;
}

class PictureAtRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(PictureAtRatio, HasTheScreensPixelsForTheSamePictureSize) {
    const QtDrawingSurface surface(kPictureWidth, kPictureHeight, GetParam().ratio);
    EXPECT_EQ(surface.image().size(), GetParam().pixels);
    EXPECT_EQ(surface.image().devicePixelRatio(), GetParam().ratio);
    EXPECT_EQ(surface.image().deviceIndependentSize().toSize(),
              QSize(kPictureWidth, kPictureHeight));
}

// A bond is drawn at the device's resolution: a stroke of whole device pixels, black
// against white with no grey edge, not one picture pixel blown up and smoothed.
TEST_P(PictureAtRatio, StrokesAreSharpToTheDevicePixel) {
    const qreal ratio = GetParam().ratio;
    QtDrawingSurface surface(kPictureWidth, kPictureHeight, ratio);
    surface.segment(50, 110, 70, 110);
    surface.segment(100, 50, 140, 90);
    const QImage& image = surface.image();
    const int x = static_cast<int>(60 * ratio);
    const int y = static_cast<int>(110 * ratio);
    const std::string runs = blackRunsDown(image, x, y - 6, y + 6);
    EXPECT_EQ(runs, std::to_string(y) + "-" + std::to_string(y + GetParam().strokeWidth - 1));
    for (int py = 0; py < image.height(); ++py) {
        for (int px = 0; px < image.width(); ++px) {
            ASSERT_FALSE(isGrey(image.pixel(px, py))) << px << "," << py;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, PictureAtRatio,
                         ::testing::Values(RatioCase{"One", 1.0, QSize(391, 235), 1},
                                           RatioCase{"OneAndAHalf", 1.5, QSize(587, 353), 2},
                                           RatioCase{"Two", 2.0, QSize(782, 470), 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// The letters are drawn with twice the pixels, not copied pixel for pixel: some 2x2 block
// of the picture at 2x is not one colour, which a 1x picture stretched never has.
TEST(PictureAtTwo, LettersHaveDetailFinerThanAPicturePixel) {
    const QImage twice = drawnFormula(2.0, "CH3_CH2_o");
    const QImage once = drawnFormula(1.0, "CH3_CH2_o");
    EXPECT_NE(twice, once.scaled(twice.size()));
    int mixedBlocks = 0;
    for (int y = 0; y + 1 < twice.height(); y += 2) {
        for (int x = 0; x + 1 < twice.width(); x += 2) {
            const QRgb p = twice.pixel(x, y);
            mixedBlocks += (twice.pixel(x + 1, y) != p || twice.pixel(x, y + 1) != p ||
                            twice.pixel(x + 1, y + 1) != p)
                               ? 1
                               : 0;
        }
    }
    EXPECT_GT(mixedBlocks, 20);
}

// The layout is the picture's, whatever the screen: the same texts measure the same.
TEST(PictureAtTwo, MeasuresTextsAsAtOne) {
    QtDrawingSurface once;
    QtDrawingSurface twice(kPictureWidth, kPictureHeight, 2.0);
    for (const char* text : {"CH3", "OH", "Cl", "COOH"}) {
        EXPECT_EQ(twice.textWidth(text), once.textWidth(text)) << text;
    }
}

} // namespace
} // namespace velinor
