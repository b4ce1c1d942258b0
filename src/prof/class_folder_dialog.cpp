/*
 * Asks for a class folder, a group of pupils and whether to copy the open bank, then has the
 * folder prepared. The constructor builds the form and suggests groups; the OK button runs
 * prepare, which checks the fields, does the work and puts the reason for a refusal in the message
 * label. The button closes the dialog as accepted only after prepare succeeds, so m_done is filled
 * by then.
 */
#include "prof/class_folder_dialog.h"

#include "core/text/velinor_error.h"
#include "paint/text_codec.h"
#include "prof/folder_path.h"
#include "prof/prof_look.h"
#include "teacher/class_folder_preparation.h"
#include "ui/window_fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#if !defined(_WIN32)
#include <grp.h>
#endif

namespace velinor::prof {

namespace {

// The groups a class may be: the system's own groups (below 1000) are left out on Linux;
// on a Windows share the pupils' group is the school's, « Élèves » in most.
QStringList classGroups() {
#if defined(_WIN32)
    return {QStringLiteral("Élèves")};
#else
    QStringList groups;
    // getgrent moves through one position shared by the whole process, so setgrent rewinds it
    // first. The next call may overwrite the entry, which is why its name is copied into a QString
    // at once.
    setgrent();
    while (const group* entry = getgrent()) {
        // Ids 1000 to 59999 are kept; the upper bound also leaves out 65534, which many Linux
        // systems give to nogroup.
        if (entry->gr_gid >= 1000 && entry->gr_gid < 60000) {
            groups << QString::fromLocal8Bit(entry->gr_name);
        }
    }
    endgrent();
    groups.sort();
    groups.removeDuplicates();
    return groups;
#endif
}

} // namespace

// The path is moved into m_bank, so the body reads the member and not the moved-from parameter.
ClassFolderDialog::ClassFolderDialog(std::filesystem::path bank, QWidget* parent)
    : QDialog(parent), m_bank(std::move(bank)) {
    setWindowTitle(QStringLiteral("Préparer un dossier de classe — Velinor professeur"));
    setDrillLook(*this);
    setMinimumWidth(760);
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(
        QStringLiteral("Les élèves du groupe liront la banque de ce dossier sans pouvoir la "
                       "changer, et n'écriront que leurs records, dans son dossier resultats."),
        this);
    explanation->setWordWrap(true);
    explanation->setFont(arialFont(13));
    layout->addWidget(explanation);

    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto* folderRow = new QHBoxLayout;
    m_folder = new QLineEdit(this);
    m_folder->setObjectName(QStringLiteral("dossier"));
    setWhiteField(*m_folder);
    auto* choose = new QPushButton(QStringLiteral("Choisir…"), this);
    // As an auto-default button it could take the Enter key typed in a field, in place of «
    // Préparer le dossier ».
    choose->setAutoDefault(false);
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(choose);
    form->addRow(QStringLiteral("Dossier de la classe :"), folderRow);
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Dossier de la classe"),
            m_folder->text().isEmpty() ? QDir::homePath() : m_folder->text());
        if (!chosen.isEmpty()) {
            m_folder->setText(QDir::toNativeSeparators(chosen));
        }
    });

    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("groupe"));
    m_group->setEditable(true);
    m_group->addItems(classGroups());
    // Adding items selects the first group. Clearing the text makes the teacher name one, as
    // prepare refuses an empty group; the box is editable, so a group that is not listed can be
    // typed.
    m_group->setCurrentText(QString());
    form->addRow(QStringLiteral("&Groupe des élèves :"), m_group);

    m_copy = new QCheckBox(
        QStringLiteral("y copier la banque de %1 s'il n'en a pas").arg(displayPath(m_bank)), this);
    m_copy->setObjectName(QStringLiteral("copier"));
    // With no bank open there is nothing to copy: the box is unticked and locked, and prepare then
    // passes an empty path.
    m_copy->setChecked(!m_bank.empty());
    m_copy->setEnabled(!m_bank.empty());
    form->addRow(QString(), m_copy);

    m_message = makeMessageLabel(this);
    layout->addWidget(m_message);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Préparer le dossier"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("preparer"));
    layout->addWidget(buttons);
    // A refusal leaves the dialog open with its fields as typed, so the teacher can correct them
    // and try again.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (prepare()) {
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::filesystem::path ClassFolderDialog::folder() const {
    return filePath(m_folder->text().trimmed());
}

bool ClassFolderDialog::prepare() {
    if (m_folder->text().trimmed().isEmpty()) {
        m_message->setText(QStringLiteral("Choisissez le dossier de la classe."));
        return false;
    }
    if (m_group->currentText().trimmed().isEmpty()) {
        m_message->setText(QStringLiteral("Écrivez le groupe des élèves de la classe."));
        return false;
    }
    try {
        // m_done is assigned only once the call returns, so a failure leaves it as it was. Only a
        // VelinorError becomes a message here; another exception passes through to the caller.
        m_done = teacher::prepareClassFolder(m_copy->isChecked() ? m_bank : std::filesystem::path(),
                                             folder(),
                                             m_group->currentText().trimmed().toStdString());
        return true;
    } catch (const VelinorError& error) {
        m_message->setText(fromWindows1252(error.what()));
        return false;
    }
}

} // namespace velinor::prof
