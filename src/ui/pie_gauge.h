#pragma once

#include <QBrush>
#include <QPen>
#include <QWidget>

// A pie-shaped gauge: the filled part of the disc is value / maximum of it, growing
// clockwise from twelve o'clock. No border and no text: the minutes are shown beside it.
class PieGauge : public QWidget {
    Q_OBJECT

public:
    explicit PieGauge(QWidget* parent = nullptr);

    int value() const { return m_value; }
    // Held between 0 and the maximum.
    void setValue(int value);
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_value = 0;
    int m_maximum = 60;
    QBrush m_background{Qt::white};
    QBrush m_fill{QColor(0, 128, 255)};
    QPen m_outline{QColor(0, 128, 255), 1};
};
