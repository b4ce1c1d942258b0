#pragma once

#include "teacher/bank_report.h"

#include <QDialog>

#include <cstddef>

class QLabel;
class QListWidget;

namespace velinor::prof {

// The findings of the bank's check as a list, file by file in the order of the lines,
// each opening its line; the number of molecules of each family below.
class CheckWindow : public QDialog {
    Q_OBJECT

public:
    explicit CheckWindow(QWidget* parent);

    void showReport(const teacher::BankReport& report);

    QListWidget* findings() const { return m_findings; }
    QLabel* summary() const { return m_summary; }

signals:
    // The teacher asked to see line `line` (from 1) of formule.txt.
    void formulaLineWanted(std::size_t line);

private:
    QLabel* m_verdict;
    QLabel* m_hint;
    QListWidget* m_findings;
    QLabel* m_summary;
};

} // namespace velinor::prof
