#pragma once

#include "core/drill/progress_series.h"

#include <QDialog>

#include <vector>

class QGridLayout;
class QLabel;

// What the pupil has mastered: one row a family, molecules mastered / seen / total, and
// the answers given in all. Shown non-modally, refilled each time it is shown.
class ProgressWindow : public QDialog {
    Q_OBJECT

public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    void showMastery(const std::vector<velinor::FamilyMastery>& families, long long answers);

    // The text of a cell, row 1 being the first family, column 0 its label.
    QString cellText(int row, int column) const;

private:
    QGridLayout* m_grid = nullptr;
    QLabel* m_total = nullptr;
};
