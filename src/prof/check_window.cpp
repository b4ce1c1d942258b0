/*
 * Shows the result of a bank check in a dialog: a verdict, a coloured list of findings and the
 * sizes of the families. The constructor builds the widgets once, and each call to showReport
 * refills them. A finding's item carries its file and line as item data, which the activation
 * handler reads back to decide whether to ask, by signal, for that line to be opened.
 */
#include "prof/check_window.h"

#include "core/bank/question_bank.h"
#include "paint/text_codec.h"
#include "prof/prof_look.h"
#include "ui/window_fonts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velinor::prof {

namespace {

constexpr int kFileRole = Qt::UserRole;
constexpr int kLineRole = Qt::UserRole + 1;

// French keeps the singular for zero: 0 gives « 0 molécule », 1 gives « 1 molécule » and 2 gives «
// 2 molécules ».
QString molecules(std::size_t count) {
    return count > 1 ? QStringLiteral("%1 molécules").arg(count)
                     : QStringLiteral("%1 molécule").arg(count);
}

} // namespace

CheckWindow::CheckWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Vérification de la banque — Velinor professeur"));
    setDrillLook(*this);
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("verdict"));
    m_verdict->setWordWrap(true);
    m_verdict->setTextFormat(Qt::PlainText);
    layout->addWidget(m_verdict);
    m_hint = new QLabel(
        QStringLiteral("Double-cliquez sur un défaut de formule.txt pour corriger sa ligne."),
        this);
    m_hint->setFont(arialFont(13));
    layout->addWidget(m_hint);
    m_findings = new QListWidget(this);
    m_findings->setObjectName(QStringLiteral("defauts"));
    m_findings->setFont(arialFont(13));
    m_findings->setWordWrap(true);
    setWhiteField(*m_findings);
    layout->addWidget(m_findings, 1);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("familles"));
    m_summary->setWordWrap(true);
    // Family labels come from the report, so plain text keeps a < in one of them from being read
    // as markup.
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setFont(arialFont(13));
    layout->addWidget(m_summary);
    auto* close = new QPushButton(QStringLiteral("Fermer"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(m_findings, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const auto line = item->data(kLineRole).toULongLong();
        if (item->data(kFileRole).toString() == QLatin1String(kFormulaFileName) && line >= 2) {
            emit formulaLineWanted(static_cast<std::size_t>(line));
        }
    });
}

void CheckWindow::showReport(const teacher::BankReport& report) {
    m_findings->clear();
    // Counts the red entries, from the findings and the folder faults alike; remarks are listed in
    // grey and not counted.
    std::size_t faults = 0;
    for (const auto& finding : report.findings) {
        // Giving the list as parent appends the item and makes the list its owner, so clear()
        // deletes it at the next report.
        auto* item = new QListWidgetItem(QString::fromStdString(finding.text), m_findings);
        item->setData(kFileRole, QString::fromStdString(finding.file));
        item->setData(kLineRole, finding.line);
        item->setForeground(finding.fault ? refusalRed() : QColor(90, 90, 90));
        faults += finding.fault ? 1 : 0;
    }
    for (const auto& fault : report.folderFaults) {
        auto* item = new QListWidgetItem(QString::fromStdString(fault), m_findings);
        item->setForeground(refusalRed());
        ++faults;
    }
    // The report's own flag picks the verdict, and the count only words it: two faulty findings
    // and one folder fault give « 3 défauts ».
    if (!report.faulty) {
        m_verdict->setText(report.findings.empty()
                               ? QStringLiteral("La banque est prête : aucun défaut.")
                               : QStringLiteral("La banque est prête : rien que des remarques."));
    } else {
        m_verdict->setText(faults == 1
                               ? QStringLiteral("Un défaut à corriger avant de donner la banque aux élèves.")
                               : QStringLiteral("%1 défauts à corriger avant de donner la banque aux élèves.")
                                     .arg(faults));
    }
    // A bank without findings shows its verdict and its families alone.
    m_hint->setVisible(m_findings->count() > 0);
    m_findings->setVisible(m_findings->count() > 0);
    QStringList families;
    for (const auto& pool : report.pools) {
        // Labels are Windows-1252 while the texts of the findings are UTF-8, hence the different
        // conversions.
        families << QStringLiteral("%1 : %2").arg(fromWindows1252(pool.label), molecules(pool.size));
    }
    QString summary = families.join(QLatin1Char('\n'));
    if (report.moleculeCount) {
        summary += QStringLiteral("\n%1 dans formule.txt").arg(molecules(*report.moleculeCount));
    }
    m_summary->setText(summary);
}

} // namespace velinor::prof
