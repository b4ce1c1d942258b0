#include "prof/name_rule_dialog.h"

#include "core/text/velinor_error.h"
#include "paint/text_codec.h"
#include "prof/prof_look.h"
#include "teacher/name_rule.h"
#include "ui/window_fonts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <vector>

namespace velinor::prof {

NameRuleDialog::NameRuleDialog(std::filesystem::path folder, QWidget* parent)
    : QDialog(parent), m_folder(std::move(folder)) {
    setWindowTitle(QStringLiteral("Noms acceptés — Velinor professeur"));
    setDrillLook(*this);
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(
        QStringLiteral("Quels noms l'exercice compte-t-il justes dans ce dossier ?"), this);
    layout->addWidget(question);
    m_bankOnly = new QRadioButton(QStringLiteral("le nom de la banque seulement"), this);
    m_systematic = new QRadioButton(
        QStringLiteral("tout nom systématique juste (règles de 1993 et de 2013)"), this);
    m_usual = new QRadioButton(
        QStringLiteral("les noms usuels aussi (acétone, acide acétique, toluène…)"), this);
    for (auto* button : {m_bankOnly, m_systematic, m_usual}) {
        layout->addWidget(button);
    }
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setFont(arialFont(13));
    layout->addWidget(m_message);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Enregistrer"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (save()) {
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    std::vector<std::string> faults;
    FolderSettings settings;
    try {
        settings = loadFolderSettings(m_folder, faults);
    } catch (const VelinorError& error) {
        faults.push_back(error.what());
    }
    choice(settings.names)->setChecked(true);
    QStringList said;
    for (const auto& fault : faults) {
        said << fromWindows1252(fault);
    }
    m_message->setText(said.join(QLatin1Char('\n')));
}

QRadioButton* NameRuleDialog::choice(NameRule rule) const {
    switch (rule) {
    case NameRule::BankOnly:
        return m_bankOnly;
    case NameRule::Usual:
        return m_usual;
    case NameRule::Systematic:
        break;
    }
    return m_systematic;
}

bool NameRuleDialog::save() {
    const NameRule rule = m_bankOnly->isChecked() ? NameRule::BankOnly
                          : m_usual->isChecked()  ? NameRule::Usual
                                                  : NameRule::Systematic;
    try {
        teacher::saveNameRule(m_folder, rule);
        return true;
    } catch (const VelinorError& error) {
        m_message->setText(QStringLiteral("%1 Vérifiez que vous pouvez écrire dans ce dossier.")
                               .arg(fromWindows1252(error.what())));
        return false;
    }
}

} // namespace velinor::prof
