#include "ui/pie_gauge.h"

#include <QPainter>

#include <algorithm>

PieGauge::PieGauge(QWidget* parent) : QWidget(parent) {}

void PieGauge::setValue(int value) {
    const int held = std::clamp(value, 0, m_maximum);
    if (held != m_value) {
        m_value = held;
        update();
    }
}

void PieGauge::setMaximum(int maximum) {
    m_maximum = std::max(maximum, 1);
    m_value = std::min(m_value, m_maximum);
    update();
}

QSize PieGauge::sizeHint() const {
    return {53, 49};
}

void PieGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), m_background);

    const QRectF disc = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(m_outline);
    painter.setBrush(m_background);
    painter.drawEllipse(disc);
    if (m_value == 0) {
        return;
    }
    painter.setBrush(m_fill);
    if (m_value == m_maximum) {
        painter.drawEllipse(disc);
        return;
    }
    // Qt's angles are sixteenths of a degree, counter-clockwise from three o'clock.
    constexpr int kTwelveOClock = 90 * 16;
    const int span = -m_value * 360 * 16 / m_maximum;
    painter.drawPie(disc, kTwelveOClock, span);
}
