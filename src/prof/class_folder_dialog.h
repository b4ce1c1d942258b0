#pragma once

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace velinor::prof {

// « Préparer un dossier de classe »: a folder where the pupils of a group read the bank
// and write their records only, as `velinor-tool init` lays it out, the open bank copied
// into it when it has none.
class ClassFolderDialog : public QDialog {
    Q_OBJECT

public:
    // `bank` is the folder open in the window, whose files a new class folder takes.
    ClassFolderDialog(std::filesystem::path bank, QWidget* parent);

    // Lays the folder out; false, with the reason shown, when it cannot.
    bool prepare();
    // What was done, UTF-8, once prepared.
    const std::vector<std::string>& done() const { return m_done; }
    std::filesystem::path folder() const;

    QLineEdit* folderEdit() const { return m_folder; }
    QComboBox* group() const { return m_group; }
    QCheckBox* copyBank() const { return m_copy; }

private:
    std::filesystem::path m_bank;
    QLineEdit* m_folder;
    QComboBox* m_group;
    QCheckBox* m_copy;
    QLabel* m_message;
    std::vector<std::string> m_done;
};

} // namespace velinor::prof
