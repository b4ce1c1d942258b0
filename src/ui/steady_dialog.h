#pragma once

#include <QDialog>

class QKeyEvent;

// A dialog that Esc does not close: it is left by its own button only.
class SteadyDialog : public QDialog {
    Q_OBJECT

public:
    explicit SteadyDialog(QWidget* parent = nullptr) : QDialog(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
