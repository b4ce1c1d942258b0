/*
 * Drives a SeriesClock by calling tick() directly, so elapsed time is a plain count of ticks and
 * no test waits on a real timer. One tick stands for one second. The usual order is reset(),
 * start(), ticks, then stop(), and the tests look at the numbers and the texts derived from that
 * count. The two texts differ on a full minute, where the panel still shows the minute before with
 * sixty seconds.
 */
#include "core/drill/series_clock.h"

#include <gtest/gtest.h>

#include <string>

namespace velinor {
namespace {

// State expected after `ticks` calls on a freshly reset clock. In each row minutes * 60 + seconds
// equals the reading.
struct TickCase {
    const char* name;
    int ticks;
    int reading;
    int minutes;
    int seconds;
    std::string minutesText;
    std::string panelText;
};

class SeriesClockTicks : public ::testing::TestWithParam<TickCase> {};

TEST_P(SeriesClockTicks, ReadsAndShowsTheHandledTicks) {
    SeriesClock clock;
    clock.reset();
    clock.start();
    for (int i = 0; i < GetParam().ticks; ++i) {
        clock.tick();
    }
    EXPECT_EQ(clock.reading(), GetParam().reading);
    EXPECT_EQ(clock.elapsedMinutes(), GetParam().minutes);
    EXPECT_EQ(clock.seconds(), GetParam().seconds);
    EXPECT_EQ(clock.minutesText(), GetParam().minutesText);
    EXPECT_EQ(clock.panelText(), GetParam().panelText);
}

// The full minutes matter most: at tick 60 elapsedMinutes() is 1 and seconds() is 0, yet the panel
// reads "0min 60sec", and only tick 61 brings "1min 1sec". With no ticks the panel leaves out the
// seconds altogether.
INSTANTIATE_TEST_SUITE_P(
    AroundFullMinutes, SeriesClockTicks,
    ::testing::Values(TickCase{"JustReset", 0, 0, 0, 0, "0min", "0min"},
                      TickCase{"OneTick", 1, 1, 0, 1, "0min", "0min 1sec"},
                      TickCase{"FiftyNine", 59, 59, 0, 59, "0min", "0min 59sec"},
                      TickCase{"SixtiethShowsOldMinutesWithSixty", 60, 60, 1, 0, "1min",
                               "0min 60sec"},
                      TickCase{"SixtyFirst", 61, 61, 1, 1, "1min", "1min 1sec"},
                      TickCase{"TwoMinutes", 120, 120, 2, 0, "2min", "1min 60sec"},
                      TickCase{"TwoMinutesAndAHalf", 150, 150, 2, 30, "2min", "2min 30sec"},
                      TickCase{"TenMinutes", 600, 600, 10, 0, "10min", "9min 60sec"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both texts are empty until the first reset(), which is what turns them into "0min".
TEST(SeriesClock, StoppedAndBlankBeforeTheFirstSeries) {
    const SeriesClock clock;
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.reading(), 0);
    EXPECT_EQ(clock.minutesText(), "");
    EXPECT_EQ(clock.panelText(), "");
}

TEST(SeriesClock, ResetWhileRunningGoesBackToZeroAndKeepsRunning) {
    SeriesClock clock;
    clock.reset();
    clock.start();
    for (int i = 0; i < 75; ++i) {
        clock.tick();
    }
    // No stop() comes first: the 75 ticks must be dropped, so the next one shows "0min 1sec" and
    // not a 76th second.
    clock.reset();
    clock.start();
    EXPECT_TRUE(clock.running());
    EXPECT_EQ(clock.reading(), 0);
    EXPECT_EQ(clock.minutesText(), "0min");
    EXPECT_EQ(clock.panelText(), "0min");
    clock.tick();
    EXPECT_EQ(clock.panelText(), "0min 1sec");
}

TEST(SeriesClock, StopKeepsTheLastReadingAndTexts) {
    SeriesClock clock;
    clock.reset();
    clock.start();
    for (int i = 0; i < 65; ++i) {
        clock.tick();
    }
    clock.stop();
    EXPECT_FALSE(clock.running());
    EXPECT_EQ(clock.reading(), 65);
    EXPECT_EQ(clock.minutesText(), "1min");
    EXPECT_EQ(clock.panelText(), "1min 5sec");
}

TEST(SeriesClock, SeriesEndingRightAfterAMinuteIsAMultipleOfSixty) {
    SeriesClock clock;
    clock.reset();
    // start() is not called here, so tick() has to count without it.
    for (int i = 0; i < 180; ++i) {
        clock.tick();
    }
    EXPECT_EQ(clock.reading() % 60, 0);
    EXPECT_EQ(clock.seconds(), 0);
}

TEST(SeriesClock, GaugeNeverRestsAtItsMaximum) {
    SeriesClock clock;
    clock.reset();
    // Checked after each tick, since 200 ticks pass the full minutes at 60, 120 and 180, where the
    // seconds must already be back to 0.
    for (int i = 0; i < 200; ++i) {
        clock.tick();
        EXPECT_LT(clock.seconds(), SeriesClock::kGaugeMaximum);
    }
}

} // namespace
} // namespace velinor
