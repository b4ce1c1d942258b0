#include "ui/bevel_panel.h"

#include <QPainter>
#include <qdrawutil.h>

BevelPanel::BevelPanel(QWidget* parent, Bevel outer, Bevel inner, int bevelWidth,
                       std::optional<QColor> colour)
    : QWidget(parent), m_outer(outer), m_inner(inner), m_bevelWidth(bevelWidth), m_colour(colour) {}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), m_colour.value_or(palette().color(QPalette::Button)));
    QRect edge = rect();
    for (const Bevel bevel : {m_outer, m_inner}) {
        if (bevel == Bevel::None) {
            continue;
        }
        qDrawShadePanel(&painter, edge, palette(), bevel == Bevel::Lowered, m_bevelWidth);
        edge.adjust(m_bevelWidth, m_bevelWidth, -m_bevelWidth, -m_bevelWidth);
    }
}
