#include "ui/steady_dialog.h"

#include <QKeyEvent>

void SteadyDialog::setVisible(bool visible) {
    if (visible) {
        makeControls();
    }
    QDialog::setVisible(visible);
}

void SteadyDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SteadyDialog::makeControls() {
    if (!m_controlsMade) {
        m_controlsMade = true;
        createControls();
    }
}
