/*
 * Draws a pie-shaped gauge off screen and reads back single pixels, so no reference image is
 * needed. One parameterised test sets a value, grabs the widget and compares one point with the
 * fill colour or white; two plain tests cover the limits of the value and the absence of text and
 * frame. The sample points only fit a 53 by 49 gauge, so both drawing tests set that size first.
 */
#include "ui/pie_gauge.h"

#include <gtest/gtest.h>

#include <QImage>

#include <ostream>

namespace {

const QRgb kFill = qRgb(0, 128, 255);
const QRgb kWhite = qRgb(255, 255, 255);

struct PiePixel {
    const char* name;
    int value;
    QPoint point; // in the 53 x 49 gauge, whose centre is near (26, 24)
    QRgb colour;
};

// GoogleTest finds this overload by the argument's type and prints the case name in a failure
// instead of the struct's raw bytes.
void PrintTo(const PiePixel& value, std::ostream* out) {
    *out << value.name;
}

class PieGaugePixelTest : public ::testing::TestWithParam<PiePixel> {};

TEST_P(PieGaugePixelTest, FillsTheShareOfTheDiscClockwiseFromTwelve) {
    const PiePixel& pixel = GetParam();
    PieGauge gauge;
    gauge.resize(53, 49);
    // The maximum is 60, so 15 fills a quarter: (36, 14), up and right of the centre, is coloured
    // while (36, 34) below it stays white.
    gauge.setValue(pixel.value);
    const QImage image = gauge.grab().toImage();
    EXPECT_EQ(image.pixel(pixel.point), pixel.colour)
        << pixel.name << ": " << std::hex << image.pixel(pixel.point);
}

INSTANTIATE_TEST_SUITE_P(PieGauge, PieGaugePixelTest,
                         ::testing::Values(PiePixel{"EmptyDisc", 0, {36, 14}, kWhite},
                                           PiePixel{"OutsideTheDisc", 60, {1, 1}, kWhite},
                                           PiePixel{"QuarterUpperRight", 15, {36, 14}, kFill},
                                           PiePixel{"QuarterLowerRight", 15, {36, 34}, kWhite},
                                           PiePixel{"QuarterUpperLeft", 15, {16, 14}, kWhite},
                                           PiePixel{"HalfLowerRight", 30, {36, 34}, kFill},
                                           PiePixel{"HalfLowerLeft", 30, {16, 34}, kWhite},
                                           PiePixel{"ThreeQuartersLowerLeft", 45, {16, 34}, kFill},
                                           PiePixel{"ThreeQuartersUpperLeft", 45, {16, 14}, kWhite},
                                           PiePixel{"FullUpperLeft", 60, {16, 14}, kFill},
                                           PiePixel{"AboveMaximumIsFull", 90, {16, 14}, kFill},
                                           PiePixel{"BelowZeroIsEmpty", -5, {36, 14}, kWhite}),
                         [](const ::testing::TestParamInfo<PiePixel>& info) {
                             // GoogleTest needs these suffixes unique and made of letters, digits
                             // or underscores, so a new row's name must keep to that.
                             return std::string(info.param.name);
                         });

TEST(PieGauge, HoldsItsValueWithinZeroAndTheMaximum) {
    PieGauge gauge;
    EXPECT_EQ(gauge.maximum(), 60);
    gauge.setValue(61);
    EXPECT_EQ(gauge.value(), 60);
    gauge.setValue(-1);
    EXPECT_EQ(gauge.value(), 0);
    gauge.setValue(59);
    EXPECT_EQ(gauge.value(), 59);
    EXPECT_EQ(gauge.sizeHint(), QSize(53, 49));
}

TEST(PieGauge, ShowsNoTextAndNoBorder) {
    PieGauge gauge;
    gauge.resize(53, 49);
    gauge.setValue(0);
    const QImage image = gauge.grab().toImage();
    // Only white and the fill colour's outline: no frame at the edges, no digits inside.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Blue is 255 in both kFill and white, so a smoothed blend of the two passes, while
            // black or grey text or border would fail.
            const QColor colour(image.pixel(x, y));
            EXPECT_TRUE(colour.blue() == 255 || colour == Qt::white)
                << x << "," << y << " " << colour.name().toStdString();
        }
    }
    EXPECT_EQ(image.pixel(26, 24), kWhite);
}

} // namespace
