#pragma once

#include "ui/steady_dialog.h"

// The credits window: the decorative picture, the credit text and the version; shown
// modally and closed by its "VU" button or Enter.
class Tqui : public SteadyDialog {
    Q_OBJECT

public:
    explicit Tqui(QWidget* parent = nullptr);

    // Shows the window modally at its fixed place on the screen; returns once closed.
    void showModally();

protected:
    void createControls() override;
};

extern Tqui* qui;
