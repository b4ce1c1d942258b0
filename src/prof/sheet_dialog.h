#pragma once

#include "core/bank/question_bank.h"

#include <QDialog>

#include <filesystem>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace velinor::prof {

// Makes worksheets of a family: how many molecules, in the bank's order or drawn at
// random from a number (one sheet per pupil), a title and the answer key. The PDF is
// written where the teacher chose and then opened.
class SheetDialog : public QDialog {
    Q_OBJECT

public:
    // `open` shows a finished PDF to the teacher.
    SheetDialog(const QuestionBank& bank, std::function<void(const QString&)> open,
                QWidget* parent);

    // Makes the PDF the fields describe; false, with the reason shown, when it cannot.
    bool makeSheets();

    QComboBox* family() const { return m_family; }
    QSpinBox* count() const { return m_count; }
    QRadioButton* randomOrder() const { return m_random; }
    QSpinBox* seed() const { return m_seed; }
    QSpinBox* pupils() const { return m_pupils; }
    QLineEdit* title() const { return m_title; }
    QCheckBox* answers() const { return m_answers; }
    QLineEdit* output() const { return m_output; }

private:
    void familyChosen();
    void chooseOutput();

    const QuestionBank& m_bank;
    std::function<void(const QString&)> m_open;
    QComboBox* m_family;
    QSpinBox* m_count;
    QLabel* m_available;
    QRadioButton* m_bankOrder;
    QRadioButton* m_random;
    QSpinBox* m_seed;
    QSpinBox* m_pupils;
    QLineEdit* m_title;
    QCheckBox* m_answers;
    QLineEdit* m_output;
    QLabel* m_message;
};

} // namespace velinor::prof
