#pragma once

#include <QDialog>

#include <cstddef>
#include <string>

class PictureBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velinor::prof {

// Mends one line of formule.txt: its name and its FormulaCode, the picture and the name
// Velinor reads from the code shown as the teacher types.
class LineDialog : public QDialog {
    Q_OBJECT

public:
    // `line` is the line as it stands, Windows-1252.
    LineDialog(std::size_t lineNumber, const std::string& line, QWidget* parent);

    // The mended line, Windows-1252; empty when a character of it has no Windows-1252 form.
    std::string line() const;

    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* codeEdit() const { return m_code; }
    QLabel* computedName() const { return m_computed; }
    QPushButton* takeComputedButton() const { return m_takeComputed; }

private:
    void redraw();

    QLineEdit* m_name;
    QLineEdit* m_code;
    PictureBox* m_picture;
    QLabel* m_computed;
    QPushButton* m_takeComputed;
    QPushButton* m_ok;
    QString m_computedName;
};

} // namespace velinor::prof
