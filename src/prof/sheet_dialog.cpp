#include "prof/sheet_dialog.h"

#include "core/bank/bank_check.h"
#include "core/files/atomic_file.h"
#include "core/text/velinor_error.h"
#include "paint/text_codec.h"
#include "prof/folder_path.h"
#include "prof/prof_look.h"
#include "teacher/worksheet.h"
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
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace velinor::prof {

namespace {

// A family's label as a file name any system takes.
QString fileNameOf(QString label) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar& c : label) {
        if (forbidden.contains(c) || c.unicode() < 0x20) {
            c = QLatin1Char('-');
        }
    }
    return QStringLiteral("fiche %1.pdf").arg(label.trimmed());
}

} // namespace

SheetDialog::SheetDialog(const QuestionBank& bank, std::function<void(const QString&)> open,
                         QWidget* parent)
    : QDialog(parent), m_bank(bank), m_open(std::move(open)) {
    setWindowTitle(QStringLiteral("Faire des fiches — Velinor professeur"));
    setDrillLook(*this);
    setMinimumWidth(760);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    m_family = new QComboBox(this);
    m_family->setObjectName(QStringLiteral("famille"));
    for (const auto& label : bank.familyLabels) {
        m_family->addItem(fromWindows1252(label));
    }
    form->addRow(QStringLiteral("&Famille :"), m_family);

    auto* countRow = new QHBoxLayout;
    m_count = new QSpinBox(this);
    m_count->setObjectName(QStringLiteral("nombre"));
    m_available = new QLabel(this);
    m_available->setFont(arialFont(13));
    countRow->addWidget(m_count);
    countRow->addWidget(m_available, 1);
    form->addRow(QStringLiteral("Molécules par fiche :"), countRow);

    m_bankOrder = new QRadioButton(QStringLiteral("dans l'ordre de la banque"), this);
    m_random = new QRadioButton(QStringLiteral("au hasard, tirage n°"), this);
    m_random->setObjectName(QStringLiteral("hasard"));
    m_random->setChecked(true);
    m_seed = new QSpinBox(this);
    m_seed->setObjectName(QStringLiteral("tirage"));
    m_seed->setRange(1, 999999);
    m_seed->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1, 1000)));
    m_seed->setToolTip(QStringLiteral(
        "Le même numéro redonne les mêmes fiches ; chaque élève reçoit le tirage suivant."));
    auto* orderRow = new QHBoxLayout;
    orderRow->addWidget(m_random);
    orderRow->addWidget(m_seed);
    orderRow->addStretch(1);
    auto* orderBox = new QVBoxLayout;
    orderBox->addLayout(orderRow);
    orderBox->addWidget(m_bankOrder);
    form->addRow(QStringLiteral("Ordre :"), orderBox);
    connect(m_random, &QRadioButton::toggled, m_seed, &QSpinBox::setEnabled);

    m_pupils = new QSpinBox(this);
    m_pupils->setObjectName(QStringLiteral("eleves"));
    m_pupils->setRange(1, 60);
    m_pupils->setValue(1);
    m_pupils->setMaximumWidth(90);
    form->addRow(QStringLiteral("Fiches (une par élève) :"), m_pupils);

    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("titre"));
    setWhiteField(*m_title);
    form->addRow(QStringLiteral("&Titre :"), m_title);

    m_answers = new QCheckBox(QStringLiteral("le corrigé après chaque fiche"), this);
    m_answers->setObjectName(QStringLiteral("corrige"));
    m_answers->setChecked(true);
    form->addRow(QString(), m_answers);

    auto* outputRow = new QHBoxLayout;
    m_output = new QLineEdit(this);
    m_output->setObjectName(QStringLiteral("fichier"));
    setWhiteField(*m_output);
    auto* choose = new QPushButton(QStringLiteral("Choisir…"), this);
    choose->setAutoDefault(false);
    outputRow->addWidget(m_output, 1);
    outputRow->addWidget(choose);
    form->addRow(QStringLiteral("Enregistrer dans :"), outputRow);
    connect(choose, &QPushButton::clicked, this, &SheetDialog::chooseOutput);

    m_message = makeMessageLabel(this);
    layout->addWidget(m_message);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Faire les fiches"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("faire"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (makeSheets()) {
            accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_family, &QComboBox::currentIndexChanged, this, &SheetDialog::familyChosen);
    familyChosen();
}

void SheetDialog::familyChosen() {
    const int index = m_family->currentIndex();
    const auto pools = familyPoolSizes(m_bank);
    const int available =
        index >= 0 && static_cast<std::size_t>(index) < pools.size()
            ? static_cast<int>(pools[static_cast<std::size_t>(index)].size)
            : 0;
    m_count->setRange(available > 0 ? 1 : 0, available);
    m_count->setValue(std::min(available, 10));
    m_available->setText(QStringLiteral("sur %1 dans la famille").arg(available));
    m_title->setText(m_family->currentText());
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A new account has no Documents folder yet: the sheets then go to the home folder.
    if (documents.isEmpty() || !QDir(documents).exists()) {
        documents = QDir::homePath();
    }
    m_output->setText(QDir(documents).filePath(fileNameOf(m_family->currentText())));
}

void SheetDialog::chooseOutput() {
    const QString chosen = QFileDialog::getSaveFileName(
        this, QStringLiteral("Enregistrer les fiches"), m_output->text(),
        QStringLiteral("Document PDF (*.pdf)"));
    if (!chosen.isEmpty()) {
        m_output->setText(chosen.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
                              ? chosen
                              : chosen + QStringLiteral(".pdf"));
    }
}

bool SheetDialog::makeSheets() {
    const int family = m_family->currentIndex();
    if (family < 0 || m_count->value() < 1) {
        m_message->setText(QStringLiteral("Cette famille n'a aucune molécule : choisissez-en une autre."));
        return false;
    }
    const QString path = m_output->text().trimmed();
    if (path.isEmpty()) {
        m_message->setText(QStringLiteral("Choisissez le fichier où enregistrer les fiches."));
        return false;
    }
    const QString title =
        m_title->text().trimmed().isEmpty() ? m_family->currentText() : m_title->text().trimmed();
    const std::optional<std::uint32_t> seed =
        m_random->isChecked() ? std::optional(static_cast<std::uint32_t>(m_seed->value()))
                              : std::nullopt;
    const teacher::Worksheet sheet(
        teacher::pupilSheets(m_bank, static_cast<std::size_t>(family),
                             static_cast<std::size_t>(m_count->value()), seed, m_pupils->value(),
                             title),
        m_answers->isChecked());
    const QByteArray pdf = teacher::worksheetPdf(sheet, title, QStringLiteral("Velinor professeur"));
    try {
        if (pdf.isEmpty()) {
            throw cannotCreateFile(path.toStdString());
        }
        writeFileAtomically(filePath(path),
                            std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())),
                            path.toStdString());
    } catch (const VelinorError&) {
        m_message->setText(QStringLiteral("Ne peut écrire %1 : choisissez un dossier où vous "
                                          "pouvez enregistrer (Documents, par exemple).")
                               .arg(path));
        return false;
    }
    m_open(path);
    return true;
}

} // namespace velinor::prof
