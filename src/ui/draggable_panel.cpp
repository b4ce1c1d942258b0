#include "ui/draggable_panel.h"

#include <QMouseEvent>

#include <algorithm>

void DraggablePanel::startMove() {
    m_moving = true;
}

void DraggablePanel::mousePressEvent(QMouseEvent* event) {
    m_moving = false;
    m_pressGlobal = event->globalPosition().toPoint();
    m_pressOrigin = pos();
    event->accept();
    emit pressed(event->button(), event->modifiers(), event->position().toPoint());
}

void DraggablePanel::mouseMoveEvent(QMouseEvent* event) {
    if (!m_moving) {
        return;
    }
    QPoint target = m_pressOrigin + (event->globalPosition().toPoint() - m_pressGlobal);
    // Never dragged out of sight: the panel stays wholly inside its parent.
    if (const QWidget* area = parentWidget()) {
        target.setX(std::clamp(target.x(), 0, std::max(0, area->width() - width())));
        target.setY(std::clamp(target.y(), 0, std::max(0, area->height() - height())));
    }
    move(target);
}

void DraggablePanel::mouseReleaseEvent(QMouseEvent*) {
    m_moving = false;
}
