#pragma once

#include "core/drill/question_cycle.h"

#include <QDialog>

#include <functional>
#include <vector>

class QVBoxLayout;

// The molecules missed in the series just finished, each with its picture, its name and
// what the pupil typed, and the button that asks them again. Shown non-modally; made
// again at each end of a series that missed something.
class ReviewWindow : public QDialog {
    Q_OBJECT

public:
    // `review` starts the series of the missed molecules.
    ReviewWindow(QWidget* parent, std::function<void()> review);

    void showMissed(const std::vector<velinor::MissedQuestion>& missed);

private:
    QVBoxLayout* m_rows = nullptr;
    QWidget* m_list = nullptr;
};
