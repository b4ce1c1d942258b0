/*
 * Counts a series in ticks and prepares its texts.
 */
#include "core/drill/series_clock.h"

#include <algorithm>

namespace velinor {

void SeriesClock::reset() {
    m_minutes = 0;
    m_seconds = 0;
    m_minutesText = "0min";
    m_panelText = "0min";
}

void SeriesClock::tick() {
    m_seconds = std::min(m_seconds + 1, kGaugeMaximum);
    m_panelText = std::to_string(m_minutes) + "min " + std::to_string(m_seconds) + "sec";
    // At the 60th tick the panel keeps "0min 60sec" while minutes become 1 and seconds 0, so
    // reading() still gives 60.
    if (m_seconds == kGaugeMaximum) {
        m_seconds = 0;
        ++m_minutes;
        m_minutesText = std::to_string(m_minutes) + "min";
    }
}

} // namespace velinor
