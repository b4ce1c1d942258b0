#pragma once

#include "core/bank/folder_settings.h"

#include <QDialog>

#include <filesystem>

class QLabel;
class QRadioButton;

namespace velinor::prof {

// The folder's rule for the names the drill counts right, written to its reglages.txt.
class NameRuleDialog : public QDialog {
    Q_OBJECT

public:
    NameRuleDialog(std::filesystem::path folder, QWidget* parent);

    QRadioButton* choice(NameRule rule) const;
    // Writes the rule chosen; false, with the reason shown, when it cannot.
    bool save();

private:
    std::filesystem::path m_folder;
    QRadioButton* m_bankOnly;
    QRadioButton* m_systematic;
    QRadioButton* m_usual;
    QLabel* m_message;
};

} // namespace velinor::prof
