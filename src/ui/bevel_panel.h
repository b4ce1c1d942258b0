#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

// A flat panel with a two-part bevel: an outer edge and an inner edge, each raised,
// lowered or absent, both `bevelWidth` pixels wide.
class BevelPanel : public QWidget {
    Q_OBJECT

public:
    enum class Bevel { None, Raised, Lowered };

    BevelPanel(QWidget* parent, Bevel outer, Bevel inner, int bevelWidth,
               std::optional<QColor> colour = std::nullopt);

    const std::optional<QColor>& colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel m_outer;
    Bevel m_inner;
    int m_bevelWidth;
    std::optional<QColor> m_colour; // the style's button face when absent
};
