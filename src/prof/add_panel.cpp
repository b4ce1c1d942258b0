#include "prof/add_panel.h"

#include "core/drawing/drawing_surface.h"
#include "paint/text_codec.h"
#include "prof/formula_picture.h"
#include "prof/prof_look.h"
#include "ui/bevel_panel.h"
#include "ui/picture_box.h"
#include "ui/window_fonts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace velinor::prof {

namespace {

// What a teacher reads while typing: the reading of a few atoms takes milliseconds, the
// search for a drawing a little more, so the text is read once typing pauses.
constexpr int kPauseMilliseconds = 300;

// What the teacher can do about a refusal, after Velinor's reason.
QString advice(teacher::Refusal kind) {
    switch (kind) {
    case teacher::Refusal::Unreadable:
        return QStringLiteral("Vérifiez l'orthographe du nom (accents, tirets, locants), ou "
                              "collez le SMILES que donne un éditeur de molécules.");
    case teacher::Refusal::OutOfScope:
        return QStringLiteral("Velinor ne connaît que les molécules du programme de lycée : "
                              "celle-ci ne peut entrer dans la banque.");
    case teacher::Refusal::CannotDraw:
        return QStringLiteral("Aucun dessin lisible ne tient dans l'image de l'exercice : "
                              "choisissez une molécule à la chaîne plus courte ou moins ramifiée.");
    case teacher::Refusal::None:
        break;
    }
    return {};
}

QImage blankPicture(qreal pixelRatio) {
    return formulaPicture(std::string(), pixelRatio);
}

} // namespace

AddPanel::AddPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* title = new QLabel(QStringLiteral("Ajouter une molécule"), this);
    title->setFont(arialFont(19, true));
    layout->addWidget(title);
    auto* hint = new QLabel(
        QStringLiteral("Écrivez son nom, ou collez son SMILES (d'un éditeur de molécules) :"), this);
    hint->setWordWrap(true);
    hint->setFont(arialFont(13));
    layout->addWidget(hint);

    auto* frame = new BevelPanel(this, BevelPanel::Bevel::Raised, BevelPanel::Bevel::Lowered, 2,
                                 panelGreen());
    frame->setFixedSize(kPictureWidth, 49);
    m_molecule = new QLineEdit(frame);
    m_molecule->setObjectName(QStringLiteral("molecule"));
    m_molecule->setGeometry(10, 8, kPictureWidth - 20, 30);
    m_molecule->setPlaceholderText(QStringLiteral("éthanoate de méthyle, ou COC(C)=O"));
    setWhiteField(*m_molecule);
    layout->addWidget(frame);

    // The drill shows its picture white on white; the teacher sees where it ends.
    auto* pictureFrame = new QFrame(this);
    pictureFrame->setFrameShape(QFrame::Box);
    pictureFrame->setFixedSize(kPictureWidth + 2, kPictureHeight + 2);
    QPalette grey = pictureFrame->palette();
    grey.setColor(QPalette::WindowText, QColor(170, 170, 170));
    pictureFrame->setPalette(grey);
    m_picture = new PictureBox(pictureFrame);
    m_picture->setObjectName(QStringLiteral("apercu"));
    m_picture->setGeometry(1, 1, kPictureWidth, kPictureHeight);
    m_picture->setPicture(blankPicture(devicePixelRatioF()));
    layout->addWidget(pictureFrame);

    m_computed = new QLabel(this);
    m_computed->setObjectName(QStringLiteral("nomCalcule"));
    m_computed->setTextFormat(Qt::PlainText);
    m_computed->setWordWrap(true);
    layout->addWidget(m_computed);
    m_families = new QLabel(this);
    m_families->setObjectName(QStringLiteral("familles"));
    m_families->setTextFormat(Qt::PlainText);
    m_families->setWordWrap(true);
    m_families->setFont(arialFont(13));
    layout->addWidget(m_families);

    auto* nameLabel = new QLabel(QStringLiteral("Nom écrit dans la banque :"), this);
    nameLabel->setFont(arialFont(13));
    layout->addWidget(nameLabel);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("nomBanque"));
    m_name->setPlaceholderText(QStringLiteral("le nom calculé"));
    m_name->setFixedWidth(kPictureWidth);
    setWhiteField(*m_name);
    nameLabel->setBuddy(m_name);
    layout->addWidget(m_name);

    m_add = new QPushButton(QStringLiteral("Ajouter"), this);
    m_add->setObjectName(QStringLiteral("ajouter"));
    m_add->setEnabled(false);
    m_add->setFixedWidth(120);
    layout->addWidget(m_add);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    m_message->setFixedWidth(kPictureWidth);
    m_message->setFont(arialFont(13));
    layout->addWidget(m_message);
    layout->addStretch(1);

    m_pause = new QTimer(this);
    m_pause->setSingleShot(true);
    m_pause->setInterval(kPauseMilliseconds);
    connect(m_pause, &QTimer::timeout, this, &AddPanel::proposeNow);
    connect(m_molecule, &QLineEdit::textChanged, m_pause, qOverload<>(&QTimer::start));
    connect(m_molecule, &QLineEdit::returnPressed, this, [this] {
        proposeNow();
        if (m_add->isEnabled()) {
            add();
        }
    });
    connect(m_add, &QPushButton::clicked, this, &AddPanel::add);
}

void AddPanel::setBank(const std::filesystem::path& folder, const QuestionBank* bank) {
    m_folder = folder;
    m_bank = bank;
    proposeNow();
}

void AddPanel::proposeNow() {
    m_pause->stop();
    const QString text = m_molecule->text();
    if (text.trimmed().isEmpty()) {
        m_proposal = {};
        m_picture->setPicture(blankPicture(devicePixelRatioF()));
        m_computed->clear();
        m_families->clear();
        m_add->setEnabled(false);
        return;
    }
    m_proposal = teacher::proposeFromText(text.toStdString());
    if (!m_proposal.accepted()) {
        m_picture->setPicture(blankPicture(devicePixelRatioF()));
        m_computed->clear();
        m_families->clear();
        m_add->setEnabled(false);
        say(QStringLiteral("%1\n%2").arg(QString::fromStdString(m_proposal.refusal),
                                          advice(m_proposal.kind)),
            true);
        return;
    }
    m_picture->setPicture(formulaPicture(m_proposal.code, devicePixelRatioF()));
    m_computed->setText(QStringLiteral("Nom calculé : %1")
                            .arg(QString::fromStdString(m_proposal.generatedName)));
    QStringList labels;
    if (m_bank != nullptr) {
        for (const std::size_t family : teacher::familiesOfCode(*m_bank, m_proposal.code)) {
            labels << fromWindows1252(m_bank->familyLabels[family]);
        }
    }
    m_families->setText(labels.isEmpty()
                            ? QStringLiteral("Dans aucune famille de famille.txt : "
                                             "aucune série ne la posera.")
                            : (labels.size() > 1 ? QStringLiteral("Familles : %1")
                                                 : QStringLiteral("Famille : %1"))
                                  .arg(labels.join(QStringLiteral(", "))));
    m_add->setEnabled(!m_folder.empty());
    m_message->clear();
}

void AddPanel::add() {
    const teacher::AddOutcome outcome =
        teacher::addToBank(m_folder, m_proposal, m_name->text().trimmed().toStdString());
    if (outcome.duplicateLine != 0) {
        say(QStringLiteral("Déjà dans la banque : « %1 », ligne %2 de formule.txt (elle est "
                           "montrée dans la liste).")
                .arg(QString::fromStdString(outcome.duplicateName))
                .arg(outcome.duplicateLine),
            true);
        emit duplicateFound(outcome.duplicateLine);
        return;
    }
    if (!outcome.added) {
        say(QString::fromStdString(outcome.message), true);
        return;
    }
    say(QStringLiteral("Ajouté à la ligne %1 de formule.txt : %2")
            .arg(outcome.lineNumber)
            .arg(fromWindows1252(outcome.line)),
        false);
    m_molecule->clear();
    m_name->clear();
    m_proposal = {};
    m_pause->stop();
    m_add->setEnabled(false);
    emit added(outcome.lineNumber, outcome.lineAbove, outcome.line);
}

void AddPanel::say(const QString& text, bool refusal) {
    QPalette colours = m_message->palette();
    colours.setColor(QPalette::WindowText, refusal ? refusalRed() : QColor(0, 0, 128));
    m_message->setPalette(colours);
    m_message->setText(text);
}

} // namespace velinor::prof
