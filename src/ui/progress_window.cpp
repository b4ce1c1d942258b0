#include "ui/progress_window.h"

#include "paint/text_codec.h"
#include "ui/window_fonts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* cell(const QString& text, Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

} // namespace

ProgressWindow::ProgressWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ProgressWindow"));
    setWindowTitle(QStringLiteral("Mes progrès"));
    setFont(velinor::arialFont(16));
    auto* layout = new QVBoxLayout(this);
    auto* intro = cell(QStringLiteral("Une molécule est maîtrisée quand tu l'as nommée juste deux "
                                      "fois de suite."),
                       Qt::AlignLeft, this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(24);
    layout->addLayout(m_grid);
    m_total = cell(QString(), Qt::AlignLeft, this);
    m_total->setObjectName(QStringLiteral("AnswerTotal"));
    layout->addWidget(m_total);
    layout->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

void ProgressWindow::showMastery(const std::vector<velinor::FamilyMastery>& families,
                                 long long answers) {
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QString headers[] = {QStringLiteral("Famille"), QStringLiteral("Maîtrisées"),
                               QStringLiteral("Vues"), QStringLiteral("En tout")};
    for (int column = 0; column < 4; ++column) {
        QLabel* header = cell(headers[column], column == 0 ? Qt::AlignLeft : Qt::AlignRight, this);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        m_grid->addWidget(header, 0, column);
    }
    int row = 1;
    for (const velinor::FamilyMastery& family : families) {
        m_grid->addWidget(cell(velinor::fromWindows1252(family.label), Qt::AlignLeft, this), row,
                          0);
        m_grid->addWidget(cell(QString::number(family.mastered), Qt::AlignRight, this), row, 1);
        m_grid->addWidget(cell(QString::number(family.seen), Qt::AlignRight, this), row, 2);
        m_grid->addWidget(cell(QString::number(family.total), Qt::AlignRight, this), row, 3);
        ++row;
    }
    if (answers == 0) {
        m_total->setText(QStringLiteral("Tu n'as encore répondu à aucune question."));
    } else if (answers == 1) {
        m_total->setText(QStringLiteral("1 réponse donnée en tout."));
    } else {
        m_total->setText(QStringLiteral("%1 réponses données en tout.").arg(answers));
    }
    adjustSize();
    show();
    raise();
    activateWindow();
}

QString ProgressWindow::cellText(int row, int column) const {
    QLayoutItem* item = m_grid->itemAtPosition(row, column);
    const auto* label = item == nullptr ? nullptr : qobject_cast<QLabel*>(item->widget());
    return label == nullptr ? QString() : label->text();
}
