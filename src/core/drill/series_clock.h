#pragma once

#include <string>

namespace velinor {

// Times a series in handled one-second ticks: the seconds of the current minute (the
// pie gauge, 0 to 60) and the whole minutes, with the texts the window shows for them.
class SeriesClock {
public:
    static constexpr int kGaugeMaximum = 60;

    // Minutes and seconds to 0; both displays show "0min".
    void reset();
    void start() { m_running = true; }
    void stop() { m_running = false; }
    bool running() const { return m_running; }

    // One handled tick: the seconds rise, the status text shows them (up to "60sec" at
    // the tick that completes a minute), then a full minute folds into the minutes.
    void tick();

    int elapsedMinutes() const { return m_minutes; }
    int seconds() const { return m_seconds; }
    // Seconds since the last reset: the time of a finished series.
    int reading() const { return m_minutes * 60 + m_seconds; }

    // The minutes label beside the gauge, and the clock's panel of the status bar.
    const std::string& minutesText() const { return m_minutesText; }
    const std::string& panelText() const { return m_panelText; }

private:
    int m_minutes = 0;
    int m_seconds = 0;
    bool m_running = false;
    std::string m_minutesText;
    std::string m_panelText;
};

} // namespace velinor
