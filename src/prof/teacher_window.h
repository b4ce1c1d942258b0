#pragma once

#include "core/bank/question_bank.h"
#include "teacher/bank_edit.h"

#include <QMainWindow>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QSettings;
class QUndoStack;

namespace velinor::prof {

class AddPanel;
class BankListModel;
class CheckWindow;

// « Velinor — professeur »: the bank of one folder by family, each molecule's name beside
// its picture, with what a teacher does to it: add, mend, remove (with undo), check, make
// worksheets. The folder is the teacher's own drill folder, or the class folder last
// chosen, remembered in `settings`.
class TeacherWindow : public QMainWindow {
    Q_OBJECT

public:
    TeacherWindow(std::filesystem::path ownFolder, QSettings& settings);
    ~TeacherWindow() override;

    // Shows the bank of `folder`; remembered for the next start unless it is the teacher's own.
    void openFolder(const std::filesystem::path& folder);
    const std::filesystem::path& folder() const { return m_folder; }
    const QuestionBank& bank() const { return m_bank; }

    // How a finished worksheet is shown; the desktop's PDF reader unless replaced.
    void setDocumentOpener(std::function<void(const QString&)> open) { m_open = std::move(open); }

    // Shows line `lineNumber` (from 1) of formule.txt selected in the list, with every
    // molecule shown when its family is not; false when the bank has no such line.
    bool showLine(std::size_t lineNumber);
    // The line selected in the list, from 1.
    std::optional<std::size_t> selectedLine() const;

    void mendSelectedLine();
    void removeSelectedLine();
    CheckWindow* checkBank();
    void makeSheets();
    void chooseNameRule();
    void prepareClassFolder();

    AddPanel* addPanel() const { return m_addPanel; }
    QComboBox* familyList() const { return m_family; }
    QListView* moleculeList() const { return m_molecules; }
    QUndoStack* undoStack() const { return m_undo; }

private:
    void createMenu();
    QWidget* createToolBar();
    void chooseClassFolder();
    void reload();
    void familyChosen();
    void lineAdded(std::size_t lineNumber, const std::string& above, const std::string& line);
    // Makes `change` and puts it on the undo stack as `description` (« Annuler <description> »).
    void edit(const teacher::LineEdit& change, const QString& description);
    void editFailed(const QString& message);
    std::string lineText(std::size_t lineNumber) const;

    std::filesystem::path m_ownFolder;
    std::filesystem::path m_folder;
    QSettings& m_settings;
    QuestionBank m_bank;
    bool m_bankRead = false;
    std::function<void(const QString&)> m_open;

    QUndoStack* m_undo;
    QComboBox* m_family;
    QListView* m_molecules;
    BankListModel* m_model;
    QPushButton* m_mend;
    QPushButton* m_remove;
    AddPanel* m_addPanel;
    QLabel* m_folderLabel;
    QLabel* m_countLabel;
    CheckWindow* m_checkWindow = nullptr;
};

} // namespace velinor::prof
