#pragma once

#include <QComboBox>

// A drop-down list whose list, when it opens, is as wide as its longest entry, so that no
// label is cut; the box itself keeps its width. Measured at each opening, never before:
// the list and its scroll bars are made only when first shown, which start-up then skips.
class WideListComboBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;
};
