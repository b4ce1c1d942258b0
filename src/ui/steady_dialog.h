#pragma once

#include <QDialog>

class QKeyEvent;

// A dialog that Esc does not close: it is left by its own button only. It is made hidden
// at start-up and its controls only when it is first shown or first needs them: many
// sessions never open it, and its pictures and fonts would otherwise be paid before the
// main window's first frame.
class SteadyDialog : public QDialog {
    Q_OBJECT

public:
    explicit SteadyDialog(QWidget* parent = nullptr) : QDialog(parent) {}

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

    // Makes the controls the first time it is called, then does nothing.
    void makeControls();
    virtual void createControls() = 0;

private:
    bool m_controlsMade = false;
};
