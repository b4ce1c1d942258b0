#pragma once

#include "core/bank/question_bank.h"
#include "teacher/molecule_addition.h"

#include <QWidget>

#include <cstddef>
#include <filesystem>
#include <string>

class PictureBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace velinor::prof {

// Adds a molecule to the bank from its French name or a pasted SMILES: its picture, the
// name Velinor computes and its families appear as the teacher types, and « Ajouter »
// writes the line with every check of the bank.
class AddPanel : public QWidget {
    Q_OBJECT

public:
    explicit AddPanel(QWidget* parent);

    // The folder lines are added to and its bank, which outlives the panel's use of it.
    void setBank(const std::filesystem::path& folder, const QuestionBank* bank);

    // Reads the text typed now without waiting for the teacher to pause.
    void proposeNow();

    QLineEdit* moleculeEdit() const { return m_molecule; }
    QLineEdit* nameEdit() const { return m_name; }
    QPushButton* addButton() const { return m_add; }
    QLabel* computedName() const { return m_computed; }
    QLabel* families() const { return m_families; }
    QLabel* message() const { return m_message; }

signals:
    // A line was written to formule.txt at `lineNumber` (from 1) below `above`, both
    // Windows-1252.
    void added(std::size_t lineNumber, const std::string& above, const std::string& line);
    // The molecule is already at line `lineNumber` of formule.txt.
    void duplicateFound(std::size_t lineNumber);

private:
    void add();
    void say(const QString& text, bool refusal);

    std::filesystem::path m_folder;
    const QuestionBank* m_bank = nullptr;
    teacher::MoleculeProposal m_proposal;
    QLineEdit* m_molecule;
    PictureBox* m_picture;
    QLabel* m_computed;
    QLabel* m_families;
    QLineEdit* m_name;
    QPushButton* m_add;
    QLabel* m_message;
    QTimer* m_pause;
};

} // namespace velinor::prof
