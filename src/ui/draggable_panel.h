#pragma once

#include "ui/bevel_panel.h"

#include <QPoint>

// A bevelled panel that can be moved by its own surface (not by the controls on it)
// within its parent: a press is reported, and the handler may start the move, which
// follows the mouse until the button is released.
class DraggablePanel : public BevelPanel {
    Q_OBJECT

public:
    using BevelPanel::BevelPanel;

    // Moves the panel with the mouse from the press last reported on, until release.
    void startMove();
    bool moving() const { return m_moving; }

signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_moving = false;
    QPoint m_pressGlobal;
    QPoint m_pressOrigin;
};
