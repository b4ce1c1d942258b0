#include "ui/review_window.h"

#include "core/drawing/formula_renderer.h"
#include "core/text/velinor_error.h"
#include "paint/qt_drawing_surface.h"
#include "paint/text_codec.h"
#include "ui/picture_box.h"
#include "ui/window_fonts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// At the screen's pixel ratio, as the main window draws; kept in shades of grey, a quarter
// of the colour image, since a series may miss many molecules.
QImage formulaPicture(const std::string& code) {
    velinor::QtDrawingSurface surface(velinor::kPictureWidth, velinor::kPictureHeight,
                                      qGuiApp->devicePixelRatio());
    velinor::FormulaRenderer renderer(surface);
    surface.setFontSize(velinor::kFormulaFontPoints);
    try {
        velinor::drawFormulaPicture(renderer, surface, code);
    } catch (const velinor::VelinorError&) {
        // What could be drawn stays: the main window reported the same code already.
    }
    QImage picture = surface.image().convertToFormat(QImage::Format_Grayscale8);
    picture.setDevicePixelRatio(surface.image().devicePixelRatio());
    return picture;
}

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

ReviewWindow::ReviewWindow(QWidget* parent, std::function<void()> review) : QDialog(parent) {
    setObjectName(QStringLiteral("ReviewWindow"));
    setWindowTitle(QStringLiteral("Molécules à revoir"));
    setFont(velinor::arialFont(16));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        plainLabel(QStringLiteral("Les molécules manquées dans cette série :"), this));

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    m_list = new QWidget;
    m_rows = new QVBoxLayout(m_list);
    scroll->setWidget(m_list);
    layout->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    auto* reviewButton = new QPushButton(QStringLiteral("Réviser ces molécules"), this);
    reviewButton->setObjectName(QStringLiteral("ReviewButton"));
    reviewButton->setDefault(true);
    // The series first, which brings the main window forward, then this one away: hidden
    // first, it would hand the keyboard to whichever window lay below it.
    connect(reviewButton, &QPushButton::clicked, this, [this, review = std::move(review)] {
        review();
        hide();
    });
    auto* closeButton = new QPushButton(QStringLiteral("Fermer"), this);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::hide);
    buttons->addStretch(1);
    buttons->addWidget(reviewButton);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    resize(720, 560);
}

void ReviewWindow::showMissed(const std::vector<velinor::MissedQuestion>& missed) {
    while (QLayoutItem* item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const velinor::MissedQuestion& question : missed) {
        auto* row = new QWidget(m_list);
        row->setObjectName(QStringLiteral("MissedRow"));
        auto* rowLayout = new QHBoxLayout(row);
        auto* picture = new PictureBox(row);
        picture->setPicture(formulaPicture(question.code));
        picture->setFixedSize(velinor::kPictureWidth, velinor::kPictureHeight);
        rowLayout->addWidget(picture);
        auto* texts = new QVBoxLayout;
        auto* name = plainLabel(velinor::fromWindows1252(question.name), row);
        name->setObjectName(QStringLiteral("MissedName"));
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        auto* typed =
            plainLabel(QStringLiteral("Tu as écrit : ") +
                           (question.typed.empty() ? QStringLiteral("(rien)")
                                                   : velinor::fromWindows1252(question.typed)),
                       row);
        typed->setObjectName(QStringLiteral("MissedTyped"));
        texts->addWidget(name);
        texts->addWidget(typed);
        texts->addStretch(1);
        rowLayout->addLayout(texts, 1);
        m_rows->addWidget(row);
    }
    m_rows->addStretch(1);
    show();
    raise();
    activateWindow();
}
